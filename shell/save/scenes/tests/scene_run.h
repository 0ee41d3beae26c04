// What the save scenes' tests share: the module running frame after frame on
// the test disc as a game would (the drawing, the scene manager, the pads,
// the save-data utility), and a player at the pad who answers each prompt the
// scenes show once the band is fully open, noting the messages in order.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "console/graphics/display.h"
#include "console/host/headless/headless_testhooks.h"
#include "console/input/pad.h"
#include "console/kernel/kernel_testhooks.h"
#include "console/utility/savedata_testhooks.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/dialogs/system_dialogs.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/psx/pad.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/save_content.h"
#include "shell/save/save_flow.h"
#include "shell/save/save_slots.h"
#include "shell/save/savedata/savedata_utility.h"
#include "shell/save/scenes/ms_scene.h"
#include "shell/save/scenes/result_save_scene.h"
#include "shell/save/scenes/save_scene.h"
#include "shell/save/system_data.h"
#include "shell/shell_reset.h"
#include "testing/fake_game/fake_game.h"
#include "testing/fake_game/fake_picture.h"
#include "testing/harness/run_console.h"
#include "testing/shell_harness/pack_run.h"

namespace scenes_test {

namespace ctrl = console::ctrl;

// A prompt as the player sees it.
struct Prompt {
    int32_t id = -1;       // scene id
    int32_t state = -1;
    int32_t message = -1;
    bool yes_no = false;
    int32_t cursor = 0;
};

// The prompt the top scene shows and takes an answer for now, if any.
inline bool prompt_now(Prompt* p) {
    CSceneManager* m = scene_manager();
    if (m == nullptr || m->Top() < 0) return false;
    const CSceneManager::StackEntry& e = m->Stack(m->Top());
    p->id = e.id;
    if (e.id == kSceneMs) {
        const auto* s = static_cast<const CMsScene*>(e.scene);
        if (s->started != -1 || !s->BandOpen() || !CMsScene::Prompts(s->state) || s->choice.Pending()) return false;
        *p = {e.id, s->state, CMsScene::MessageOf(s->state), CMsScene::AsksYesNo(s->state), s->choice.cursor};
        return true;
    }
    if (e.id == kSceneResultSave) {
        const auto* s = static_cast<const CResultSaveScene*>(e.scene);
        if (s->delay > 0 || !s->BandOpen() || !CResultSaveScene::Prompts(s->state) || s->choice.Pending()) return false;
        *p = {e.id, s->state, CResultSaveScene::MessageOf(s->state), CResultSaveScene::AsksYesNo(s->state),
              s->choice.cursor};
        return true;
    }
    if (e.id == kSceneSaveFirst) {
        const auto* s = static_cast<const CSaveScene*>(e.scene);
        if (s->flow == nullptr || !s->BandOpen() || s->choice == nullptr || s->choice->Pending()) return false;
        const int32_t kind = s->flow->PromptKind();
        if (kind != kPromptQuestion && kind != kPromptTell) return false;
        int32_t file = 0, message = -1;
        s->flow->Message(&file, &message);
        *p = {e.id, s->flow->state, message, kind == kPromptQuestion, s->choice->cursor};
        return true;
    }
    return false;
}

// The player: answers yes (0) or no (1) to a question by its message (no
// when the message is not in `answers`), acknowledges every message.
struct Player {
    std::map<int32_t, int32_t> answers;
    std::vector<int32_t> messages;   // in the order shown
    std::vector<int32_t> opened;     // the top scene's id, each time it changed
    int32_t content_result_at_ms = -99;  // the save content's result when scene 17 came up
    bool running = false;
    int32_t generation = 0;
    // Called with each message as it is first shown (the stick put back, ...).
    std::function<void(int32_t)> on_message;

    // Internal.
    const void* acted_scene = nullptr;
    int32_t acted_state = -1, acted_cursor = -1;
    uint32_t quiet_until = 0;
    int32_t last_top = -2;
};

inline Player& player() {
    static Player p;
    return p;
}

inline void player_tick(int32_t generation) {
    Player& pl = player();
    if (!pl.running || generation != pl.generation) return;
    const uint32_t now = console::display::GetVcount();
    console::test::at_vblank(now + 1, [generation] { player_tick(generation); });
    CSceneManager* m = scene_manager();
    const int32_t top = m != nullptr && m->Top() >= 0 ? m->Stack(m->Top()).id : -1;
    if (top != pl.last_top) {
        if (top != -1) pl.opened.push_back(top);
        if (top == kSceneMs && pl.content_result_at_ms == -99) {
            CSharedRef<CSaveContent> c;
            pl.content_result_at_ms = c->result;
        }
        pl.last_top = top;
    }
    Prompt p;
    if (now < pl.quiet_until || !prompt_now(&p)) return;
    const void* scene = m->Stack(m->Top()).scene;
    if (scene == pl.acted_scene && p.state == pl.acted_state && p.cursor == pl.acted_cursor) return;
    if (scene != pl.acted_scene || p.state != pl.acted_state) {
        pl.messages.push_back(p.message);
        if (pl.on_message) pl.on_message(p.message);
    }
    pl.acted_scene = scene;
    pl.acted_state = p.state;
    pl.acted_cursor = p.cursor;
    int32_t want = p.cursor;
    if (p.yes_no) {
        auto it = pl.answers.find(p.message);
        want = it != pl.answers.end() ? it->second : 1;
    }
    // Either direction moves between the two answers.
    console::test::pad_press(want != p.cursor ? ctrl::kLeft : ctrl::kCross, now + 1, 2);
    pl.quiet_until = now + 6;
}

inline void player_start(std::map<int32_t, int32_t> answers) {
    Player& pl = player();
    const int32_t generation = pl.generation + 1;
    pl = Player{};
    pl.generation = generation;
    pl.answers = std::move(answers);
    pl.running = true;
    console::test::at_vblank(console::display::GetVcount() + 1, [generation] { player_tick(generation); });
}

inline void player_stop() { player().running = false; }

// Game frames until the condition holds (at most `max`); false when it never did.
inline bool game_frames_until(const std::function<bool()>& done, int max = 600) {
    for (int i = 0; i < max; ++i) {
        if (done()) return true;
        fake_game::frame_step(0);
    }
    return done();
}

inline bool no_scene() {
    CSceneManager* m = scene_manager();
    return m == nullptr || (m->Top() == -1 && m->Request(0) == -1);
}

// The stick's file of a slot, nullopt when absent.
inline std::optional<std::vector<uint8_t>> stored(const char* slot) {
    return console::test::savedata_read_stored(kSaveProductCode, slot, kSaveFileName);
}

// A run of the module on the test disc with a fresh stick folder (or the
// given one), the window resources loaded and the scene manager started.
inline console::RunResult run_module(const std::function<void()>& body, console::RunConfig config = harness::test_config()) {
    config.disc_dir = harness::test_disc_dir();
    config.frames = 20000;  // a dialogue that never ends stops the run
    return harness::run_console(config, [&] {
        harness::pack_open_fresh();
        system_dialogs_reset();
        savedata_init();
        fake_game::reset();
        game_interface_attach();
        settings_reset_defaults();
        settings_set_display_mode(3);
        settings_set_screen_size(2);
        settings_set_wallpaper_set(0);
        save_content_reset();
        save_content_set_scene_request(scene_request);
        {
            SystemDataRef sd;
            *sd = CSystemData();
            sd->playMode = 0;
            sd->localPlayer = 0;
            for (int32_t& s : sd->playerState) s = 1;
        }
        psx_gpu_reset(3);
        fake_game::picture_init();
        static PsxPadBuffer pads[2];
        psx_pad_init_buffers(&pads[0], &pads[1]);
        scene_manager_start();
        scene_release_pad();
        body();
        player_stop();
    });
}

}  // namespace scenes_test
