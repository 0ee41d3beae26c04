// Shared pieces of the settings screens' tests: a console run with the shell's
// pack, the sound banks and the fake game's picture, in which a screen is
// opened by request and runs its modal frames through the scene manager.
//
// The screen's row of the scene table is a probe: the real scene, which after
// every update notes what a player would see or hear (values, gauges, the
// sound API's volumes, the menu sounds started) and sets the pad for the next
// frame from a script counted in input frames (the frames in which the
// screen's input step runs).
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "console/graphics/display.h"
#include "console/host/headless/headless_testhooks.h"
#include "shell/graphics/menus/display_scene.h"
#include "shell/graphics/menus/tests/scene_rows_kept.h"
#include "shell/graphics/menus/sound_scene.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/graphics/sound/menu_se.h"
#include "shell/graphics/windows/tests/window_test_support.h"
#include "shell/graphics/windows/window_mng.h"
#include "shell/platform/disc/asset_pack.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/psx/pad.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/sound/bgm.h"
#include "shell/platform/sound/se_mixer.h"
#include "shell/platform/sound/sound_api.h"
#include "shell/platform/sound/tests/sound_test_files.h"
#include "shell/platform/static_areas.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/system_data.h"
#include "testing/fake_game/fake_game.h"
#include "testing/fake_game/fake_picture.h"
#include "testing/fake_game/fake_sound_tables.h"
#include "testing/shell_harness/pack_run.h"
#include "tools/testdisc/pack_writer.h"
#include "tools/testdisc/test_disc.h"

namespace menu_test {

namespace ctrl = console::ctrl;

// What one update of the screen left behind.
struct Pass {
    int32_t input = -1;  // which input frame this was (0 the first), -1 for none
    uint8_t step = 0, phase = 0;
    int32_t cursor = 0;
    int32_t selected = -1;  // the list's selected row
    uint32_t vcount = 0;
    std::vector<int32_t> sounds;  // menu sounds started
    // Sound settings.
    float bgm = 0, se = 0;
    int32_t gauge[2] = {-1, -1};
    double bgm_master = 0, se_master = 0;
    int se_out = 0;
    float bgm_out = 0;
    // Display settings.
    int32_t mode = 0, size = 0;
    int32_t text[2] = {-1, -1};  // the rows' messages as this pass drew them
    // The window: the frame's rectangle and the title's caption and width.
    int32_t frame[4] = {};
    int32_t title = -1, title_width = 0;
};

inline std::vector<Pass> g_passes;
// Console buttons held in input frame n (n counts from 0); none after the
// script's end.
inline std::function<uint32_t(int32_t)> g_script;
// The colours of the text records each Draw wrote (font pages 0 and 1).
inline std::vector<std::vector<uint32_t>> g_text_colours;
constexpr int32_t kMaxPasses = 400;

// The menu sounds the rotation started between two voices.
inline std::vector<int32_t> sounds_between(int32_t from, int32_t to) {
    std::vector<int32_t> out;
    for (int32_t v = from; v != to; v = (v + 1) % 20 + kMenuSeFirstVoice) out.push_back(se_voice(v).effect);
    return out;
}

inline void note(const CSoundScene& s, Pass& p) {
    p.bgm = s.bgm_volume;
    p.se = s.se_volume;
    if (s.gauges != nullptr)
        for (int i = 0; i < 2; ++i) p.gauge[i] = s.gauges->gauges[i].value;
}
inline void note(const CDisplayScene&, Pass&) {}
// The texts a Draw set.
inline void note_texts(const CSettingsWindowScene& s, Pass& p) {
    if (s.list != nullptr)
        for (int i = 0; i < 2; ++i) p.text[i] = s.list->items[i].message;
}

template <typename Scene>
class CProbe : public Scene {
public:
    int32_t Update() override {
        CSharedRef<CMenuSe> se;
        const int32_t voice = se->next_voice;
        const bool input = this->phase == kSettingsPhaseRunning &&
                           (this->step == kSettingsStepBuild || this->step == kSettingsStepInput);
        Pass p;
        p.vcount = console::display::GetVcount();
        const int32_t r = Scene::Update();
        if (input) p.input = inputs_++;
        p.step = this->step;
        p.phase = this->phase;
        p.cursor = this->cursor;
        if (this->list != nullptr)
            for (int i = 0; i < this->list->count; ++i)
                if (this->list->items[i].state == kItemSelected) p.selected = i;
        p.sounds = sounds_between(voice, se->next_voice);
        p.bgm_master = sound_api_bgm_master_volume();
        p.se_master = sound_api_se_master_volume();
        p.se_out = se_output_volume();
        p.bgm_out = bgm_output_volume();
        if (this->frame != nullptr) this->frame->GetRect(&p.frame[0], &p.frame[1], &p.frame[2], &p.frame[3]);
        if (this->title != nullptr) p.title = this->title->title, p.title_width = this->title->width;
        p.mode = settings_display_mode();
        p.size = settings_screen_size();
        note(*this, p);
        g_passes.push_back(p);

        // The pad the next update reads: the script's frame when the next
        // update runs the input step, else nothing.
        console::test::pad_release_all();
        const bool next_input = this->phase == kSettingsPhaseRunning &&
                                (this->step == kSettingsStepBuild || this->step == kSettingsStepInput);
        if (next_input && g_script) {
            const uint32_t buttons = g_script(inputs_);
            if (buttons != 0) console::test::pad_hold(buttons);
        }
        if (static_cast<int32_t>(g_passes.size()) >= kMaxPasses) {
            ADD_FAILURE() << "the screen never closed";
            return kSceneFinished;
        }
        return r;
    }
    void Draw() override {
        const auto recs = window_test::records_of([&] { Scene::Draw(); });
        std::vector<uint32_t> colours;
        for (const SprPrimHeader* h : recs)
            if (h->type == kSprRectTex && (h->texture == kTexFont0 || h->texture == kTexFont1))
                colours.push_back(window_test::tex(h).color);
        g_text_colours.push_back(colours);
        if (!g_passes.empty()) note_texts(*this, g_passes.back());
    }

private:
    int32_t inputs_ = 0;
};

template <typename Scene>
CScene* make_probe(int32_t) {
    return new CProbe<Scene>;
}

// The passes in which the input step ran, in order.
inline std::vector<Pass> input_passes() {
    std::vector<Pass> out;
    for (const Pass& p : g_passes)
        if (p.input >= 0) out.push_back(p);
    return out;
}

// All menu sounds started, in order.
inline std::vector<int32_t> all_sounds() {
    std::vector<int32_t> out;
    for (const Pass& p : g_passes) out.insert(out.end(), p.sounds.begin(), p.sounds.end());
    return out;
}

// A console run with the shell's pack, both sound banks and the fake game's
// picture; the sound is started, the window resources loaded and both
// settings rows are probes.
inline void run_menus(const std::function<void()>& body) {
    console::RunConfig config = sound_test::sound_disc(fake_game::sound_tables());
    const std::vector<uint8_t> pack = testdisc::build_pack(testdisc::shell_pack_members()).bytes;
    harness::write_file(config.disc_dir + "/DATA.DPC", pack.data(), pack.size());
    static PsxPadBuffer pads[2];
    const console::RunResult r = harness::run_console(config, [&] {
        g_passes.clear();
        g_text_colours.clear();
        g_script = nullptr;
        fake_game::reset();
        fake_game::frames_reset();
        sound_test::start_sound();
        harness::pack_open_fresh();
        ASSERT_TRUE(pack_is_open());
        game_interface_attach();
        SystemDataRef sd;
        sd->playMode = 0;
        sd->localPlayer = 0;
        sd->gameSharing = 0;
        sd->exitRequested = 0;
        settings_set_display_mode(0);
        settings_set_screen_size(1);
        settings_set_wallpaper_set(0);
        psx_gpu_reset(3);
        fake_game::picture_init();
        psx_pad_init_buffers(&pads[0], &pads[1]);
        scene_manager_start();
        scene_release_pad();
        const SceneRowsKept rows;
        scene_factory_set(kSceneSound, make_probe<CSoundScene>);
        scene_factory_set(kSceneDisplay, make_probe<CDisplayScene>);
        body();
        game_interface_detach();
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
}

// Opens the screen by request in the next game frame, which returns when the
// screen has closed.
inline void open_screen(int32_t id, std::function<uint32_t(int32_t)> script) {
    g_passes.clear();
    g_text_colours.clear();
    g_script = std::move(script);
    fake_game::request_scene_at(fake_game::frames_run() + 1, id);
    fake_game::frame_step(0);
    ASSERT_EQ(scene_manager()->Top(), -1);
}

// Script helpers: `buttons` in the frames [from, to), nothing elsewhere.
inline std::function<uint32_t(int32_t)> hold(uint32_t buttons, int32_t from, int32_t to,
                                             std::function<uint32_t(int32_t)> then = nullptr) {
    return [=](int32_t n) -> uint32_t {
        if (n >= from && n < to) return buttons;
        return then ? then(n) : 0;
    };
}

}  // namespace menu_test
