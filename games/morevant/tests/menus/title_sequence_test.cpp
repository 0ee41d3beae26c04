// The title sequence's steps with scripted presses: START while it waits
// queues the shell's play-mode menu (scene 5) and runs the hidden-mode check;
// the menu's result 0 (or 6) makes it return 1 after clearing the menu's area
// and locking the pause-menu button, and the next call begins with its menu;
// the menu's cursor moves its marker words in the tile map and gives
// $7E:1FB3; "game start" and "option" return 1.
#include "games/morevant/port/menus/title_sequence.h"

#include <gtest/gtest.h>

#include "games/morevant/interfaces/hidden_mode.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/menus/key_assignment.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/port/video/vram/data_port.h"
#include "shell/graphics/menus/shell_play_words.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/graphics/scenes/scene_table.h"
#include "testing/harness/run_console.h"

namespace {

using namespace morevant;

// Both tests work on globals, so each calls this before its first step and again after its last.
// The first call matters most: an ASSERT that fails inside the lambda leaves it at once and skips
// the closing reset.
void title_as_loaded() {
    title_cells = TitleCells{};
    title_active = 0;
    hidden_mode = {};
    play_mode_request = kPlayRequestNone;
    video.progress_flag = 0;
    emu_memory_clear();
}

TEST(TitleSequence, StartQueuesThePlayModeMenuAndItsNewGameReturnsOne) {
    harness::run_console([] {
        title_as_loaded();
        EXPECT_EQ(title_step(0, 0), -1);
        EXPECT_EQ(title_active, 0);
        // An ASSERT rather than an EXPECT, since the request read below exists only if this press
        // was taken.
        ASSERT_EQ(title_step(kPadStart, kPadStart), -1);
        ASSERT_NE(scene_manager(), nullptr);
        EXPECT_EQ(scene_manager()->Request(0), kScenePlayModeFirst + 1) << "scene 5 queued";
        EXPECT_EQ(hidden_mode.previous, kPadStart) << "the hidden-mode check saw the buttons";
        // The test plays the menu's part itself: it drops the queued scene and then writes the
        // result straight into play_mode_request.
        scene_manager()->PopRequest();

        play_mode_request = kPlayRequestNewGame;  // the menu's result 0
        // The result takes two calls. This one consumes the request and restarts the countdown but
        // still returns -1; only the next call clears the map and returns 1.
        EXPECT_EQ(title_step(0, 0), -1);
        EXPECT_EQ(play_mode_request, kPlayRequestNone) << "the result taken";
        EXPECT_EQ(title_cells.countdown, kTitleFrames);
        EXPECT_EQ(title_step(0, 0), 1) << "the title returns 1";
        EXPECT_EQ(vram_word(0x1A09), 0x45);
        EXPECT_EQ(vram_word(0x1BFF), 0x45);
        EXPECT_EQ(vram_word(0x032C), 0);
        EXPECT_EQ(video.progress_flag, 1);
        EXPECT_EQ(title_cells.state, kTitlePictures);
        EXPECT_EQ(title_cells.menu_next, 1) << "the next call shows the menu";
        // title_as_loaded does not touch the pause-menu lock that the return of 1 set, so it is
        // released here by hand.
        scene_set_menu_lock(0, 0);
        title_as_loaded();
    });
}

TEST(TitleSequence, TheMenusCursorMovesItsMarkerAndChooses) {
    harness::run_console([] {
        title_as_loaded();
        // Starting in the pictures state skips the wait for START: the first call only changes the
        // state, and the marker is checked after the second.
        title_cells.state = kTitlePictures;
        EXPECT_EQ(title_step(0, 0), -1);
        EXPECT_EQ(title_cells.state, kTitleMenu);
        EXPECT_EQ(title_step(0, 0), -1);
        EXPECT_EQ(title_active, 1);
        // A marker is two neighbouring words of the tile map, and both must match.
        auto marker_at = [](int entry) {
            return vram_word(kTitleMarkerWords[entry]) == kTitleMarkerPair[0] &&
                   vram_word(kTitleMarkerWords[entry] + 1) == kTitleMarkerPair[1];
        };
        EXPECT_TRUE(marker_at(0));
        EXPECT_EQ(vram_word(kTitleMarkerWords[1]), kTitleBlankPair[0]);
        EXPECT_EQ(*wram7e(kTitleChoiceCell), 0);
        // Any value other than kTitleFrames would do; it makes the restart visible.
        title_cells.countdown = 5;
        EXPECT_EQ(title_step(kPadUp, 0), -1);
        EXPECT_EQ(title_cells.cursor, 2) << "0 wraps to 2";
        EXPECT_EQ(title_cells.countdown, kTitleFrames) << "a move restarts the count";
        EXPECT_TRUE(marker_at(2));
        EXPECT_FALSE(marker_at(0));
        // The cell does not hold the cursor itself: entries 2 and 1 both give 1, entry 0 gives 0.
        EXPECT_EQ(*wram7e(kTitleChoiceCell), 1);
        // Two presses down go from 2 to 0 and then to 1, so the cursor wraps this way too.
        EXPECT_EQ(title_step(kPadDown, 0), -1);
        EXPECT_EQ(title_step(kPadDown, 0), -1);
        EXPECT_EQ(title_cells.cursor, 1);
        EXPECT_EQ(title_step(kPadCross, 0), 1) << "\"option\"";
        EXPECT_EQ(*wram7e(kTitleChoiceCell), 1);
        EXPECT_EQ(title_step(kPadUp, 0), -1);
        // Cleared so that the 1 expected below comes from this choice and not from an earlier
        // step.
        video.progress_flag = 0;
        EXPECT_EQ(title_step(kPadStart, 0), 1) << "\"game start\" with START";
        EXPECT_EQ(*wram7e(kTitleChoiceCell), 0);
        EXPECT_EQ(video.progress_flag, 1);
        title_as_loaded();
    });
}

}  // namespace
