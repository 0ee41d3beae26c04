// The module's display steps: the display-switch button's table of (mode,
// sub-mode) pairs with the texture pages' reload request on entering or
// leaving display mode 1, through the scene manager's own update too; the
// stick's directions on the rotated display; the display-settings scene's
// close, which compares with the mode the scene opened with.
#include <gtest/gtest.h>

#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/shell/display_switch.h"
#include "games/mira2/tests/shell/interfaces_fixture.h"
#include "shell/graphics/menus/display_scene.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/graphics/windows/window_mng.h"
#include "shell/platform/controller.h"
#include "shell/platform/util/singleton.h"

namespace {

using namespace mira2;

class Mira2DisplaySwitch : public mira2_test::InterfacesTest {
protected:
    void SetUp() override {
        InterfacesTest::SetUp();
        saved_frame_ = frame_state;
        frame_state.cache_reset_request = kNoRequest;
    }
    void TearDown() override {
        key_states[0].pressed = 0;
        key_config_select_directions(0);
        frame_state = saved_frame_;
        InterfacesTest::TearDown();
    }
    static constexpr int32_t kNoRequest = -1;
    FrameState saved_frame_{};
};

struct SwitchCase {
    int32_t mode, sub_mode;
    int32_t new_mode, new_sub_mode;
    int32_t reload;  // the texture pages' request, -1 none
};

// The table of the switch, each row once, with the reloads of mode 1.
const SwitchCase kSwitchCases[] = {
    {3, 0, 3, 1, -1}, {3, 2, 3, 0, -1},  // 3: the sub-mode moves on
    {1, 0, 0, 0, 0},  {1, 2, 0, 2, 0},   // 1 -> 0: leaving mode 1 reloads with 0
    {2, 1, 1, 0, 1},                     // 2, s = 1 -> 1: entering mode 1 reloads with 1
    {2, 0, 2, 1, -1}, {2, 2, 2, 0, -1},  // 2, s other: the sub-mode moves on
    {0, 1, 2, 2, -1},                    // 0, s = 1 -> 2, 2: no reload
    {0, 0, 1, 1, 1},  {0, 2, 1, 1, 1},   // 0, s other -> 1, 1: reload with 1
    {5, 1, 5, 1, -1},                    // a mode of no row keeps its pair
};

TEST_F(Mira2DisplaySwitch, TheButtonMovesThePairByTheTableAndReloadsAroundMode1) {
    for (const SwitchCase& c : kSwitchCases) {
        settings_set_display_mode(c.mode);
        settings_set_screen_size(c.sub_mode);
        frame_state.cache_reset_request = kNoRequest;
        key_states[0].pressed = 0x8000;
        display_mode_switch();
        EXPECT_EQ(settings_display_mode(), c.new_mode) << c.mode << "/" << c.sub_mode;
        EXPECT_EQ(settings_screen_size(), c.new_sub_mode) << c.mode << "/" << c.sub_mode;
        EXPECT_EQ(frame_state.cache_reset_request, c.reload) << c.mode << "/" << c.sub_mode;
    }
}

TEST_F(Mira2DisplaySwitch, NothingHappensWithoutThePressOrInAWirelessGame) {
    struct Case {
        uint32_t pressed;
        int32_t play_mode;
    } cases[] = {{0, 0}, {0x4000, 0}, {0x8000, 1}};
    for (const Case& c : cases) {
        settings_set_display_mode(0);
        settings_set_screen_size(0);
        sd->playMode = c.play_mode;
        key_states[0].pressed = c.pressed;
        display_mode_switch();
        EXPECT_EQ(settings_display_mode(), 0) << c.pressed << "/" << c.play_mode;
        EXPECT_EQ(settings_screen_size(), 0);
        EXPECT_EQ(frame_state.cache_reset_request, kNoRequest);
    }
}

// The shell's scene manager runs the module's step: its frame update makes
// the reload request.
TEST_F(Mira2DisplaySwitch, TheSceneManagersUpdateRunsTheModulesStep) {
    settings_set_display_mode(0);
    settings_set_screen_size(0);
    key_states[0].pressed = 0x8000;
    scene_update();
    EXPECT_EQ(settings_display_mode(), 1);
    EXPECT_EQ(frame_state.cache_reset_request, 1);
}

TEST_F(Mira2DisplaySwitch, TheRotatedDisplayTakesTheLocalPlayersStickOption) {
    struct Case {
        int32_t mode, sub_mode, stick;
        bool stick_bits;  // the stick drives its own bits, not the directions
    } cases[] = {{2, 2, 1, true}, {2, 2, 0, false}, {0, 1, 1, true}, {2, 1, 1, false}};
    for (const Case& c : cases) {
        settings().Player(0)[GameSettings::kStickDirection] = c.stick;
        settings_set_display_mode(c.mode);
        settings_set_screen_size(c.sub_mode);
        key_config_select_directions(c.stick_bits ? 0 : 1);
        key_states[0].pressed = 0x8000;
        display_mode_switch();
        EXPECT_EQ(controller()->mapping[0][kInputStickUp], c.stick_bits ? kKeyStickUp : kKeyUp)
            << c.mode << "/" << c.sub_mode << "/" << c.stick;
    }
}

// The display-settings scene from its closing step: once the frame has
// closed, the reload follows the change from the mode it opened with.
TEST_F(Mira2DisplaySwitch, TheSettingsSceneComparesWithTheModeItOpenedWith) {
    struct Case {
        int32_t opened, left;
        int32_t reload;
        int32_t rotated;
    } cases[] = {{1, 1, -1, 0}, {0, 0, -1, 0}, {0, 1, 1, 0}, {1, 2, 0, 1}, {2, 0, -1, 0}};
    CSharedRef<CWindowMng> wm;  // the window manager lives through the test
    for (const Case& c : cases) {
        CDisplayScene scene;
        scene.phase = kSettingsPhaseRunning;
        scene.step = kSettingsStepClose;
        scene.opening_mode = c.opened;
        scene.frame = new CWindowFrame;
        settings_set_display_mode(c.left);
        frame_state.cache_reset_request = kNoRequest;
        for (int i = 0; i < 40 && scene.phase != kSettingsPhaseFinished; ++i) {
            EXPECT_EQ(frame_state.cache_reset_request, kNoRequest) << "before the frame has closed";
            display_scene_update(scene);
        }
        ASSERT_EQ(scene.phase, kSettingsPhaseFinished);
        EXPECT_EQ(frame_state.cache_reset_request, c.reload) << c.opened << "->" << c.left;
        EXPECT_EQ(*wm->RotatedFlag(), c.rotated);
        *wm->RotatedFlag() = 0;
    }
}

}  // namespace
