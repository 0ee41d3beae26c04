// The menus' texts can be read on the test disc's windows: each screen opened
// through the scene manager over the fake game's picture, and in one frame
// once its texts are up, every pixel of text is 80 or more of 255 brighter or
// darker than what lies behind it, grey texts of rows that cannot be chosen
// included, on the normal display and on the rotated one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/graphics/menus/tests/settings_scene_probe.h"
#include "shell/graphics/windows/tests/text_contrast.h"

namespace {

using namespace menu_test;

constexpr int kLeast = 80;

window_test::TextContrast g_seen;
uint32_t g_measure_at = 0;
bool g_measured = false;

// The scene frame, measured once from the chosen blank on.
void present_measured() {
    if (!g_measured && console::display::GetVcount() >= g_measure_at) {
        g_seen = window_test::text_contrast();
        g_measured = true;
    }
    psx_scene_frame_present();
}

TEST(TextContrast, EveryMenuTextStandsOutFromItsWindow) {
    struct Case {
        const char* what;
        int32_t scene;
        int32_t display_mode;
    } cases[] = {
        {"pause menu", kScenePause, 0},
        {"pause menu, rotated", kScenePause, 2},
        {"question 22", 22, 0},
        {"question 24, rotated", 24, 2},
        {"question 21", 21, 1},
        {"controls", kSceneKeyConfig, 0},
        {"controls, rotated", kSceneKeyConfig, 2},
        {"sound", kSceneSound, 0},
        {"display", kSceneDisplay, 0},
        {"display, the mode row greyed", kSceneDisplay, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        run_menus([&] {
            settings_set_display_mode(c.display_mode);
            CSharedRef<CWindowMng> wm;
            *wm->RotatedFlag() = c.display_mode == 2 ? 1 : 0;
            const uint32_t v0 = console::display::GetVcount();
            g_measure_at = v0 + 30;
            g_measured = false;
            g_seen = {};
            scene_manager_set_frame_present(present_measured);
            // Back, then decide: every one of these screens has closed after them.
            for (uint32_t at : {45u, 55u, 65u}) console::test::pad_press(ctrl::kCircle, v0 + at);
            for (uint32_t at : {75u, 85u, 95u}) console::test::pad_press(ctrl::kCross, v0 + at);
            open_screen(c.scene, hold(ctrl::kCross, 25, 26));
            scene_manager_set_frame_present(psx_scene_frame_present);
            ASSERT_TRUE(g_measured);
            EXPECT_GT(g_seen.pixels, 100);
            EXPECT_GE(g_seen.weakest, kLeast) << "at " << g_seen.x << ", " << g_seen.y << " in colour " << std::hex
                                              << g_seen.colour;
        });
    }
}

}  // namespace
