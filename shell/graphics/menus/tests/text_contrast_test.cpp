// The menus' texts can be read on the test disc's windows: each screen made
// by its row of the scene table and updated until its texts are up, then in
// one frame every pixel of text is 80 or more of 255 brighter or darker than
// what lies behind it, grey texts of rows that cannot be chosen included, on
// the normal display and on the rotated one.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "shell/graphics/scenes/scene.h"
#include "shell/graphics/scenes/scene_table.h"
#include "shell/graphics/windows/tests/text_contrast.h"
#include "shell/platform/controller.h"
#include "shell/save/system_data.h"

namespace {

TEST(TextContrast, EveryMenuTextStandsOutFromItsWindow) {
    struct Case {
        const char* what;
        CScene* (*make)(int32_t);
        int32_t id;
        int32_t display_mode;
    } cases[] = {
        {"pause menu", scene_make_pause_menu, kScenePause, 0},
        {"pause menu, rotated", scene_make_pause_menu, kScenePause, 2},
        {"play mode", scene_make_play_mode, kScenePlayModeFirst, 0},
        {"play mode, rotated", scene_make_play_mode, kScenePlayModeFirst + 1, 2},
        {"question 22", scene_make_message_box, 22, 0},
        {"question 24, rotated", scene_make_message_box, 24, 2},
        {"question 21", scene_make_message_box, 21, 1},
        {"controls", scene_make_key_config, kSceneKeyConfig, 0},
        {"controls, rotated", scene_make_key_config, kSceneKeyConfig, 2},
        {"sound", scene_make_sound, kSceneSound, 0},
        {"display", scene_make_display, kSceneDisplay, 0},
        {"display, the mode row greyed", scene_make_display, kSceneDisplay, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window_test::with_windows(c.display_mode, [&](CWindowMng& wm) {
            SystemDataRef sd;
            sd->playMode = 0;
            sd->gameSharing = 0;
            CSharedRef<CSpriteMng> sm;
            sm->ResetTags();
            for (KeyState& k : key_states) k = KeyState{};
            std::unique_ptr<CScene> scene(c.make(c.id));
            // Opened, its texts up, waiting for the pad.
            for (int i = 0; i < 30; ++i) {
                ASSERT_EQ(scene->Update(), kSceneDraw);
                scene->Draw();
                wm.DrawAll();
                sm->ResetTags();
            }
            ASSERT_EQ(scene->Update(), kSceneDraw);
            scene->Draw();
            wm.DrawAll();
            window_test::expect_readable_texts(c.what, 100);
            window_test::draw_picture((std::string("text_contrast_") + std::to_string(c.id) + "_" +
                                       std::to_string(c.display_mode)).c_str());
            scene.reset();
            sm->ResetTags();
        });
    }
}

}  // namespace
