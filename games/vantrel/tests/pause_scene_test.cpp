// The shell's pause menu over a pass of the game, driven by the pad: while
// it is open the game's status display is asked to blank and the title
// request is cleared; ending the play from it sets the game's two reset
// requests and the shell's save request, the status display is redrawn when
// it closes, and the frame task's soft reset takes the game back to its title.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/graphics/display.h"
#include "console/host/headless/headless_testhooks.h"
#include "console/input/pad.h"
#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/program/frame/frame_task.h"
#include "games/vantrel/program/frame/layers.h"
#include "games/vantrel/program/frame/text.h"
#include "games/vantrel/tests/pass_fixture.h"
#include "shell/save/system_update.h"
#include "shell/save/system_data.h"

namespace {

using namespace vantrel;
using Log = std::vector<std::string>;

Log g_changes;
int32_t g_last[3];
bool g_timed_out = false;

// The game's three words, noted when they change.
void watch_words(int) {
    const int32_t now[3] = {menu_reset_request, shell_reset_request, status_request};
    const char* const names[3] = {"menu", "shell", "status"};
    for (int i = 0; i < 3; ++i)
        if (now[i] != g_last[i]) {
            g_changes.push_back(std::string(names[i]) + " " + std::to_string(now[i]));
            g_last[i] = now[i];
        }
}

TEST(PauseScene, EndingThePlayFromTheShellsMenuTakesTheGameBackToItsTitle) {
    g_changes.clear();
    g_last[0] = 0, g_last[1] = 0, g_last[2] = -1;
    g_timed_out = false;
    const console::RunResult r = vantrel_test::run_pass(
        [] {
            vantrel_test::attract_stop();
            // A game is played, as the play-mode scene leaves it for one
            // on this console.
            play_flags = 0x80;
            SystemDataRef sd;
            sd->playMode = 0;
            menu_reset_request = 1;
            text_codes[4 * kLineStep] = kBlankCode;
            // START opens the menu (past the scene manager's 30 frames of
            // pad block); once its window has grown, down four times to "end
            // the play" and decide; once the question is up, right to "yes"
            // and decide.
            const uint32_t at = console::display::GetVcount() + 40;
            namespace ctrl = console::ctrl;
            const struct {
                uint32_t frame, keys;
            } presses[] = {{0, ctrl::kStart},  {40, ctrl::kDown},  {50, ctrl::kDown},   {60, ctrl::kDown},
                           {70, ctrl::kDown},  {80, ctrl::kCross}, {120, ctrl::kRight}, {135, ctrl::kCross}};
            for (const auto& p : presses) console::test::pad_press(p.keys, at + p.frame, 2);
            task_sleep(600);
            g_timed_out = true;
            vantrel_test::end_pass();
        },
        watch_words);
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    EXPECT_FALSE(g_timed_out) << "the frame task's soft reset ended the pass";
    // Open: the title request cleared and the status display blanked;
    // ending the play: both reset requests; closed: the redraw asked for.
    EXPECT_EQ(g_changes, (Log{"menu 1", "menu 0", "status 0", "menu 1", "shell 1", "status 1"}));
    EXPECT_EQ(status_request, -1) << "the frame task carried the redraw out";
    EXPECT_EQ(shell_reset_request, 0) << "and then reset";
    EXPECT_EQ(menu_reset_request, 0) << "to the title";
    EXPECT_EQ(shell_save_requested(), 1);
    EXPECT_EQ(text_codes[4 * kLineStep], 1) << "the status line redrawn when the menu closed";
}

}  // namespace
