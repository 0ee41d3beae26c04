// The fake module's way into the shell's settings scenes: its own buttons
// request them when newly pressed, and while one is open the module's frame
// stands still while the scene's frames are presented one a vertical blank;
// the module goes on with its next frame once the scene has closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "console/graphics/display.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/graphics/scenes/tests/test_scene.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/psx/pad.h"
#include "shell/platform/settings_store.h"
#include "shell/save/system_data.h"
#include "testing/fake_game/fake_game.h"
#include "testing/fake_game/fake_picture.h"
#include "testing/harness/run_console.h"

namespace {

using namespace scene_test;

// A console run with the fake game's picture; the settings rows open the
// test scene, which closes on its fourth update.
void with_module(const std::function<void()>& body) {
    const console::RunResult r = harness::run_console([&] {
        fake_game::reset();
        game_interface_attach();
        settings_set_display_mode(3);
        settings_set_screen_size(2);
        settings_set_wallpaper_set(0);
        SystemDataRef sd;
        sd->playMode = 0;
        psx_gpu_reset(3);
        fake_game::picture_init();
        PsxPadBuffer pads[2] = {};
        psx_pad_init_buffers(&pads[0], &pads[1]);
        use_test_scenes({kSceneKeyConfig, kSceneSound, kSceneDisplay});
        for (int32_t id : {kSceneKeyConfig, kSceneSound, kSceneDisplay}) g_behaviour[id].updates = 4;
        body();
        game_interface_detach();
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
}

std::vector<int32_t> opened() {
    std::vector<int32_t> ids;
    for (const Pass& p : g_passes)
        if (std::find(ids.begin(), ids.end(), p.id) == ids.end()) ids.push_back(p.id);
    return ids;
}

TEST(FakeModuleMenus, ItsButtonsOpenTheSettingsScenesWhenNewlyPressed) {
    const struct {
        uint16_t button;
        int32_t scene;
    } cases[] = {{kPsxL, kSceneKeyConfig}, {kPsxR, kSceneSound}, {kPsxTriangle, kSceneDisplay}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        with_module([&] {
            fake_game::frame_step(c.button);
            EXPECT_EQ(opened(), std::vector<int32_t>{c.scene});
            g_passes.clear();
            fake_game::frame_step(c.button);  // still held: nothing new
            fake_game::frame_step(0);
            EXPECT_TRUE(opened().empty());
            fake_game::frame_step(c.button);  // pressed again
            EXPECT_EQ(opened(), std::vector<int32_t>{c.scene});
        });
    }
    // The game's other buttons open nothing.
    with_module([] {
        for (uint16_t b : {kPsxCross, kPsxCircle, kPsxSquare, kPsxUp, kPsxLeft})
            fake_game::frame_step(b), fake_game::frame_step(0);
        EXPECT_TRUE(opened().empty());
    });
}

TEST(FakeModuleMenus, WhileASceneIsOpenTheGameFrameStandsStill) {
    with_module([] {
        std::vector<uint32_t> frame_start;  // the blank at which each game frame began
        for (int frame = 1; frame <= 6; ++frame) {
            frame_start.push_back(console::display::GetVcount());
            fake_game::frame_step(frame == 3 ? kPsxR : 0);
        }
        const uint32_t end = console::display::GetVcount();
        // The scene's four updates ran in game frame 3, each on the next blank;
        // the fourth closed it, so three frames were presented.
        ASSERT_EQ(g_passes.size(), 4u);
        for (size_t i = 0; i < g_passes.size(); ++i) {
            EXPECT_EQ(g_passes[i].game_frame, 3) << i;
            if (i > 0) {
                EXPECT_EQ(g_passes[i].vcount, g_passes[i - 1].vcount + 1) << i;
            }
        }
        // One blank a game frame, three more in frame 3; frame 4 follows at once.
        const std::vector<uint32_t> gaps = {frame_start[1] - frame_start[0], frame_start[2] - frame_start[1],
                                            frame_start[3] - frame_start[2], frame_start[4] - frame_start[3],
                                            frame_start[5] - frame_start[4], end - frame_start[5]};
        EXPECT_EQ(gaps, (std::vector<uint32_t>{1, 1, 1 + 3, 1, 1, 1}));
        EXPECT_EQ(fake_game::frames_run(), 6);
    });
}

}  // namespace
