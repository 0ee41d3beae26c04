// Shared pieces of the pause-menu and play-mode tests: a console run with the
// shell's pack, the sound banks and the fake game's picture, in which the
// menus open through the scene manager and run their modal frames.
//
// The menus under test (pause menu, play mode, message box) are the real
// scenes wrapped in a script: before each update the pad 0 key states are set
// from a queue of presses, one press taken each time the scene named by the
// queue's front is waiting for input. After each update what a player would
// see or hear is noted (the window, the items, the selected one, the menu
// sounds started). Scenes the tests do not drive (the settings screens, the
// questions answered by table, the save scene) are stand-ins that close on
// their first update.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "console/kernel/run.h"
#include "console/utility/savedata_testhooks.h"
#include "shell/graphics/menus/message_box_scene.h"
#include "shell/graphics/menus/pause_menu_scene.h"
#include "shell/graphics/menus/play_mode_scene.h"
#include "shell/graphics/menus/shell_play_words.h"
#include "shell/graphics/menus/tests/scene_rows_kept.h"
#include "shell/graphics/menus/tests/settings_scene_probe.h"
#include "shell/graphics/scenes/scene_table.h"
#include "shell/graphics/windows/item_list.h"
#include "shell/graphics/windows/popup_frame.h"
#include "shell/graphics/windows/title_plate.h"
#include "shell/graphics/windows/window_frame.h"
#include "shell/graphics/windows/window_mng.h"
#include "shell/platform/startup/exits.h"
#include "shell/save/checkpoint_file.h"
#include "shell/save/play_recorder.h"
#include "shell/save/save_content.h"
#include "shell/save/system_update.h"

namespace menu_script {

struct Press {
    int32_t scene;  // the id of the scene that takes it
    int32_t keys;   // key-state bits pressed in that update
};

struct Pass {
    int32_t id = -1;
    bool input = false;  // the scene read this update's press
    int32_t keys = 0;
    uint8_t phase = 0, step = 0;
    int32_t cursor = -1, selected = -1, count = 0;
    std::vector<int32_t> messages;  // the items' texts
    int32_t frame[4] = {};          // the window's rectangle (0s without a window)
    bool window = false;
    // The title plate: its caption and width, and whether the window
    // manager draws it.
    int32_t title = -1, title_width = 0;
    bool title_registered = false;
    std::vector<int32_t> sounds;
};

inline std::deque<Press> g_presses;
inline std::vector<Pass> g_passes;
inline std::vector<int32_t> g_opened;  // every scene constructed, in order
// Stand-in answers by question id, in order: 1 yes, 0 no (none left: no).
inline std::map<int32_t, std::deque<int32_t>> g_answers;
// The save scene's stand-in: what it found when it opened.
inline int32_t g_quit_at_save = -1;
inline int32_t g_updates = 0;
// Called after every update of a scripted scene (the scene, its pass).
inline std::function<void(CScene&, const Pass&)> g_after;
constexpr int32_t kMaxUpdates = 3000;
// The game's pad buffers.
inline PsxPadBuffer g_pads[2];

// The game's button word of a pad (a set bit reads released).
inline uint16_t game_pad_word(int32_t pad) {
    return static_cast<uint16_t>(g_pads[pad].buttons[0] << 8 | g_pads[pad].buttons[1]);
}

inline bool at_input(const CPauseMenuScene& s) {
    return s.phase == kPausePhaseRunning && (s.step == kPauseStepBuild || s.step == kPauseStepInput);
}
inline bool at_input(const CPlayModeScene& s) {
    return s.phase == kPlayModePhaseRunning && (s.step == kPlayModeStepBuild || s.step == kPlayModeStepInput);
}
inline bool at_input(const CMessageBoxScene& s) { return s.step == 3; }

template <typename F>
void note_frame(const F* frame, Pass& p) {
    if (frame == nullptr) return;
    p.window = true;
    frame->GetRect(&p.frame[0], &p.frame[1], &p.frame[2], &p.frame[3]);
}
inline void note_list(const CItemList* list, Pass& p) {
    if (list == nullptr) return;
    p.count = list->count;
    for (int32_t i = 0; i < list->count; ++i) {
        p.messages.push_back(list->items[i].message);
        if (list->items[i].state == kItemSelected) p.selected = i;
    }
}
inline void note_title(const CTitlePlate* title, Pass& p) {
    if (title == nullptr) return;
    p.title = title->title, p.title_width = title->width;
    CSharedRef<CWindowMng> wm;
    for (int32_t i = 0; i < kWindowEntries; ++i)
        if (wm->Entry(i).widget == title) p.title_registered = true;
}
inline void note(const CPauseMenuScene& s, Pass& p) {
    p.phase = s.phase, p.step = s.step, p.cursor = s.cursor;
    note_frame(s.frame, p);
    note_list(s.list, p);
    note_title(s.title, p);
}
inline void note(const CPlayModeScene& s, Pass& p) {
    p.phase = s.phase, p.step = s.step, p.cursor = s.cursor;
    note_frame(s.frame, p);
    note_list(s.list, p);
    note_title(s.title, p);
}
inline void note(const CMessageBoxScene& s, Pass& p) {
    p.step = static_cast<uint8_t>(s.step), p.cursor = s.cursor;
    note_frame(s.frame, p);
    note_list(s.buttons, p);
}

template <typename Scene>
class CScripted : public Scene {
public:
    template <typename... Args>
    explicit CScripted(int32_t id, Args... args) : Scene(args...), id_(id) {}

    int32_t Update() override {
        if (++g_updates > kMaxUpdates) {
            ADD_FAILURE() << "scene " << id_ << " never closed";
            return kSceneFinished;
        }
        Pass p;
        p.id = id_;
        KeyState keys{};
        if (at_input(*this) && !g_presses.empty() && g_presses.front().scene == id_) {
            keys.pressed = keys.held = g_presses.front().keys;
            g_presses.pop_front();
        }
        p.input = at_input(*this);
        p.keys = keys.pressed;
        key_states[0] = keys;
        CSharedRef<CMenuSe> se;
        const int32_t voice = se->next_voice;
        const int32_t r = Scene::Update();
        p.sounds = menu_test::sounds_between(voice, se->next_voice);
        note(*this, p);
        g_passes.push_back(p);
        if (g_after) g_after(*this, p);
        return r;
    }

private:
    int32_t id_;
};

// A scene that closes on its first update; as a question it answers from
// g_answers.
class CStandIn : public CScene {
public:
    explicit CStandIn(int32_t id) : id_(id) {
        std::deque<int32_t>& a = g_answers[id];
        if (!a.empty()) yes_ = a.front() == 1, a.pop_front();
    }
    int32_t Update() override {
        Pass p;
        p.id = id_;
        g_passes.push_back(p);
        return kSceneFinished;
    }
    void Draw() override {}
    int32_t Answer() const override { return yes_ ? 0 : 1; }

private:
    int32_t id_;
    bool yes_ = false;
};

// The save scene's part in leaving: once it has saved while the quit is asked
// for, the module leaves for the front end.
class CSaveStandIn : public CScene {
public:
    int32_t Update() override {
        SystemDataRef sd;
        g_quit_at_save = sd->quitRequested;
        if (sd->quitRequested != 0) return_to_frontend();
        return kSceneFinished;
    }
    void Draw() override {}
};

inline CScene* make_pause(int32_t id) {
    g_opened.push_back(id);
    return new CScripted<CPauseMenuScene>(id);
}
inline CScene* make_play_mode(int32_t id) {
    g_opened.push_back(id);
    return new CScripted<CPlayModeScene>(id, id - kScenePlayModeFirst);
}
inline CScene* make_box(int32_t id) {
    g_opened.push_back(id);
    auto* box = new CScripted<CMessageBoxScene>(id);
    box->Init(id);
    return box;
}
inline CScene* make_stand_in(int32_t id) {
    g_opened.push_back(id);
    return new CStandIn(id);
}
inline CScene* make_save_stand_in(int32_t id) {
    g_opened.push_back(id);
    return new CSaveStandIn;
}

// The passes of one scene id in which it read input.
inline std::vector<Pass> input_passes(int32_t id) {
    std::vector<Pass> out;
    for (const Pass& p : g_passes)
        if (p.id == id && p.input) out.push_back(p);
    return out;
}
inline std::vector<int32_t> sounds_of(int32_t id) {
    std::vector<int32_t> out;
    for (const Pass& p : g_passes)
        if (p.id == id) out.insert(out.end(), p.sounds.begin(), p.sounds.end());
    return out;
}

// This title's checkpoint record in or out of use.
inline void set_title_slot(bool used) {
    CSharedRef<CSaveContent> content;
    CheckpointRecord r = checkpoint_record(content->header, fake_game::kTitleIndex);
    r.used = used ? 1 : 0;
    checkpoint_set_record(content->header, fake_game::kTitleIndex, r);
}

// A console run of the fake module with the menus: the pause menu, the
// play-mode menu and the message boxes scripted, the settings screens and the
// save scene stand-ins, auto-save on, a local play. Returns how the run ended.
inline console::RunResult run_module(const std::function<void()>& body) {
    console::RunConfig config = sound_test::sound_disc(fake_game::sound_tables());
    config.frames = 5000;  // a menu that never closes ends the run
    const std::vector<uint8_t> pack = testdisc::build_pack(testdisc::shell_pack_members()).bytes;
    harness::write_file(config.disc_dir + "/DATA.DPC", pack.data(), pack.size());
    return harness::run_console(config, [&] {
        g_presses.clear();
        g_passes.clear();
        g_opened.clear();
        g_answers.clear();
        g_quit_at_save = -1;
        g_updates = 0;
        g_after = nullptr;
        fake_game::reset();
        fake_game::frames_reset();
        sound_test::start_sound();
        harness::pack_open_fresh();
        ASSERT_TRUE(pack_is_open());
        game_interface_attach();
        // The module's shared services live for the whole run, as the
        // start-up keeps them.
        SystemDataRef sd;
        CSharedRef<CSaveContent> content;
        PlayRecorderRef recorder;
        content.get();
        recorder.get();
        sd->playMode = 0;
        sd->localPlayer = 0;
        sd->gameSharing = 0;
        sd->exitRequested = 0;
        sd->quitRequested = 0;
        settings_set_display_mode(3);
        settings_set_screen_size(1);
        settings_set_wallpaper_set(0);
        settings_set_auto_save(1);
        psx_gpu_reset(3);
        fake_game::picture_init();
        g_pads[0] = g_pads[1] = PsxPadBuffer{};
        psx_pad_init_buffers(&g_pads[0], &g_pads[1]);
        scene_manager_start();
        scene_release_pad();
        const SceneRowsKept rows;
        scene_factory_set(kScenePause, make_pause);
        for (int32_t id = kScenePlayModeFirst; id <= kScenePlayModeLast; ++id) scene_factory_set(id, make_play_mode);
        for (int32_t id = kSceneMessageBoxFirst; id <= kSceneMessageBoxLast; ++id) scene_factory_set(id, make_box);
        for (int32_t id : {kSceneKeyConfig, kSceneSound, kSceneDisplay}) scene_factory_set(id, make_stand_in);
        scene_factory_set(kSceneSaveFirst, make_save_stand_in);
        body();
        game_interface_detach();
    });
}

// Questions answered by table in place of the message box.
inline void answer_questions(std::initializer_list<std::pair<int32_t, std::deque<int32_t>>> answers) {
    for (const auto& [id, a] : answers) {
        scene_factory_set(id, make_stand_in);
        g_answers[id] = a;
    }
}

// Pad 0's START pressed in the next game frame (the scene manager's button).
inline void press_start_in_next_frame() {
    key_states[0] = KeyState{};
    key_states[0].pressed = key_states[0].held = kKeyStart;
    fake_game::frame_step(0);
}

// The ids in the order they opened.
inline std::vector<int32_t> opened() { return g_opened; }

}  // namespace menu_script
