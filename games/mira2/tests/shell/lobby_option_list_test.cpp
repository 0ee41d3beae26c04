// The module's options list in the wireless lobby: the two selectors' rule
// (the screen size never stays at 2 while the display mode is 0 or 1, moving
// on in the press's direction, or to 0 from the display mode's row), and the
// module's form running in the shell's panel: its display mode row changes.
#include <gtest/gtest.h>

#include "games/mira2/shell/lobby_option_list.h"
#include "shell/graphics/windows/tests/window_test_support.h"
#include "shell/platform/controller.h"
#include "shell/save/system_data.h"
#include "shell/wireless/lobby_option_panel.h"
#include "shell/wireless/lobby_panel.h"

namespace {

using mira2::LobbySelectors;
using mira2::lobby_selectors_step;

struct SelectorCase {
    LobbySelectors from;
    bool on_b;
    int32_t direction;
    LobbySelectors to;
};

TEST(Mira2LobbyOptionList, TheSelectorsStepModulo3AndTheScreenSizeLeaves2OffTheRotatedDisplay) {
    const SelectorCase cases[] = {
        // Selector A (the screen size): + 1 forward, + 2 backward.
        {{2, 0}, false, 1, {2, 1}},
        {{2, 1}, false, 1, {2, 2}},  // the rotated display takes 2
        {{2, 0}, false, -1, {2, 2}},
        {{0, 1}, false, 1, {0, 0}},  // 2 on display 0 moves on forward to 0
        {{1, 0}, false, -1, {1, 1}},  // backward past 2 to 1
        {{3, 1}, false, 1, {3, 2}},   // the game's own display keeps 2
        // Selector B (the display mode): A at 2 goes to 0 when B becomes 0 or 1.
        {{2, 2}, true, 1, {0, 0}},
        {{2, 2}, true, -1, {1, 0}},
        {{0, 1}, true, 1, {1, 1}},
        {{1, 2}, true, 1, {2, 2}},
    };
    for (const SelectorCase& c : cases) {
        const LobbySelectors s = lobby_selectors_step(c.from, c.on_b, c.direction);
        EXPECT_EQ(s.b, c.to.b) << c.from.b << "," << c.from.a << " " << c.on_b << " " << c.direction;
        EXPECT_EQ(s.a, c.to.a) << c.from.b << "," << c.from.a << " " << c.on_b << " " << c.direction;
    }
}

void press(CLobbyOptionPanel& panel, int32_t key) {
    key_states[0].pressed = key;
    panel.Update();
    key_states[0].pressed = 0;
}

TEST(Mira2LobbyOptionList, ThePanelRunsTheModulesFormAndItsDisplayRowChanges) {
    window_test::with_windows(0, [](CWindowMng&) {
        CLobbyOptionPanel panel;
        panel.Setup();
        panel.Prepare(true);
        panel.Open();
        key_states[0].pressed = key_states[0].repeat = 0;
        for (int i = 0; i < 10; ++i) panel.Update();
        ASSERT_EQ(panel.IsReady(), 1);
        int32_t display_row = -1;
        for (size_t k = 0; k < panel.Rows().size(); ++k)
            if (panel.Rows()[k].kind == LobbyOptionRow::DisplayMode) display_row = static_cast<int32_t>(k);
        ASSERT_GE(display_row, 0);
        for (int32_t k = 0; k < display_row; ++k) press(panel, kLobbyDown);
        ASSERT_EQ(panel.cursor, display_row);
        panel.screen_size = 2;
        panel.display_mode = 2;
        press(panel, kLobbyRight);  // 2 -> 0, the full screen given up
        EXPECT_EQ(panel.display_mode, 0);
        EXPECT_EQ(panel.screen_size, 0);
        press(panel, kLobbyLeft);  // 0 -> 2
        EXPECT_EQ(panel.display_mode, 2);
        press(panel, kLobbyDown);  // the screen size's row
        press(panel, kLobbyLeft);  // 0 -> 2 on the rotated display
        EXPECT_EQ(panel.screen_size, 2);
        panel.Release();
        key_states[0].pressed = 0;
    });
}

}  // namespace
