// Modes 1, 5 and 6 in runs of the program (task 0 runs the routine, the
// flow's shell calls logged in order, the game screens run whole): the new
// game's cells, masks and lives; a pending checkpoint restored once and
// cleared; a life lost with lives left, the game over without credits, and
// the continue screen's two outcomes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "games/morevant/interfaces/game_area.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/run_abort.h"
#include "games/morevant/program/flow/flow_routines.h"
#include "games/morevant/program/flow/new_game_lives.h"
#include "games/morevant/program/flow/shell_calls.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/screens/game_screens.h"
#include "games/morevant/tests/scroll/stage_fixture.h"
#include "games/morevant/tests/tasks/task_fixture.h"
#include "games/morevant/tests/support/sound_command_observer.h"
#include "shell/save/save_content.h"

namespace morevant::test {
namespace {

using cells::b;
using cells::w;

std::vector<std::string> g_calls;
std::vector<std::string> g_shown;  // the screens' texts and music, in their order
constexpr int kGameOverMusic = 17, kContinueMusic = 19;
void (*g_body)() = nullptr;

class NewGameLivesTest : public TaskRunTest {
protected:
    void SetUp() override {
        TaskRunTest::SetUp();
        sound_command_observer = [](int32_t c) {
            if ((c & 0xFF) == kGameOverMusic) g_shown.push_back("game over");
            if ((c & 0xFF) == kContinueMusic) g_shown.push_back("continue");
        };
        g_calls.clear();
        saved_area_ = game_area();
        flow_shell.note_miss = [] { g_calls.push_back("miss"); };
        flow_shell.note_score = [](int32_t p) { g_calls.push_back("score " + std::to_string(p)); };
        flow_shell.note_continue = [](int32_t p) { g_calls.push_back("continue " + std::to_string(p)); };
        flow_shell.request_save = [] { g_calls.push_back("save"); };
        for (const int place : {1, 4, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 24, 25, 28})
            test_program().bodies[place] = [] {};
        test_program().bodies[0] = [] {
            g_body();
            abort_game();
        };
    }
    void TearDown() override {
        sound_command_observer = nullptr;
        flow_shell_reset();
        test_program().frame_work = nullptr;
        game_area() = saved_area_;
        save_content_clear();
        TaskRunTest::TearDown();
    }
    GameArea saved_area_{};
};

// The new game: the 34 per-game cells cleared (the cells around them kept),
// the carried form 1, the two video words, the seed $01C3, $029E = 2, the
// frame counter 0, the lives from the option ($1FDB / 2), the masks from the
// key configuration, the next mode.
TEST_F(NewGameLivesTest, ANewGameClearsItsCellsAndSetsLivesAndMasks) {
    static std::vector<uint8_t> cleared;
    const uint8_t keys[8] = {2, 1, 3, 1, 0, 0, 0, 0};
    for (int k = 0; k < 8; ++k) game_area().layout[k] = keys[k];
    g_body = [] {
        for (uint32_t c = 0x0292; c <= 0x02B5; ++c) b(c) = 0xEE;
        b(0x02C3) = 0x55;
        b(kLivesOption) = 7;
        b(0x0278) = 1;
        xr_new_game_init();
        cleared.clear();
        for (uint32_t c = 0x0292; c <= 0x02B5; ++c) cleared.push_back(b(c));
    };
    run(10);
    std::vector<uint8_t> expected(0x02B5 - 0x0292 + 1, 0);
    expected.front() = 0xEE;                 // $0292
    expected.back() = 0xEE;                  // $02B5
    expected[0x029E - 0x0292] = 2;
    expected[0x02A4 - 0x0292] = 3;           // 7 >> 1
    expected[0x02AE - 0x0292] = 1;
    EXPECT_EQ(cleared, expected);
    EXPECT_EQ(w(0x0318), 0x5F00);
    EXPECT_EQ(w(0x031A), 0x0200);
    EXPECT_EQ(w(0x0289), 0x01C3);
    EXPECT_EQ(b(0x02C3), 0);
    EXPECT_EQ(w(0x027D), 0x8040) << "shot: positions 1 (0x8000) and 3 (0x0040)";
    EXPECT_EQ(w(0x027F), 0x0080) << "jump: position 0; the 3 adds nothing";
    EXPECT_EQ(b(0x0278), 2);
}

// A pending checkpoint: the start of a game puts the saved cells (lives,
// stage, weapon) over the fresh ones and clears the checkpoint, so a second
// start takes the lives from the option again.
TEST_F(NewGameLivesTest, APendingCheckpointIsRestoredOnceAndCleared) {
    static std::vector<int> seen;
    seen.clear();
    g_body = [] {
        b(kLives) = 7;
        b(0x028D) = 6;
        b(kWeaponCode) = 5;
        save_content_block_query();  // the checkpoint's block: these cells
        save_content_process();      // and it pending
        seen.push_back(save_content_is_dirty());
        b(kLives) = 0;
        b(0x028D) = 0;
        b(kWeaponCode) = 0;
        b(kLivesOption) = 4;
        xr_new_game_init();
        seen.insert(seen.end(), {b(kLives), b(0x028D), b(kWeaponCode), save_content_is_dirty()});
        b(0x028D) = 1;
        xr_new_game_init();
        seen.insert(seen.end(), {b(kLives), b(0x028D), b(kWeaponCode), save_content_is_dirty()});
    };
    run(10);
    EXPECT_EQ(seen, (std::vector<int>{1, 7, 6, 5, 0, 2, 1, 0, 0}));
}

// A life lost in mode 5 or 6 by the lives and credits left and the continue
// screen's choice, the screens run whole (the time-up and game-over screens
// their 240 frames between the text windows; the continue screen until the
// choice, given 100 frames into its wait as the choice cursor reports it):
// the shell's calls in order, the screens shown in their order, the restart
// stage (stage 5 restarts at 3), the lives, the credits, the continue count,
// the weapon, the mode. The screens are told apart by what they show and
// play: both the time-up and the game-over screens show the player's line of
// text 77 ("PLAYER 1" at row 18, column 12 of the map buffer), the game-over
// one then its music (command 17) before any other screen; the continue
// screen plays its music (command 19).
bool map_shows(uint32_t row, uint32_t column, const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i)
        if (rd16(wram7f(0x9000 + 64 * row + 2 * (column + static_cast<uint32_t>(i)))) !=
            0x2180 + static_cast<uint8_t>(text[i]))
            return false;
    return true;
}

// Each frame: the player's line noted when drawn, its first cell then marked
// (a word the font never gives) so that the next screen's drawing is seen.
void watch_screens() {
    if (!map_shows(18, 12, "PLAYER 1")) return;
    g_shown.push_back("text 77");
    wr16(wram7f(0x9000 + 64 * 18 + 2 * 12), 0xFFFF);
}

// The screens from the notes in order.
std::vector<std::string> screens_shown() {
    std::vector<std::string> shown;
    for (size_t i = 0; i < g_shown.size(); ++i) {
        if (g_shown[i] != "text 77") shown.push_back(g_shown[i]);
        else if (i + 1 == g_shown.size() || g_shown[i + 1] != "game over") shown.push_back("time up");
    }
    return shown;
}

TEST_F(NewGameLivesTest, ALifeLostRestartsOrEndsOrContinuesTheGame) {
    struct Case {
        const char* what;
        uint8_t mode, lives, credits, choice;
        std::vector<std::string> calls, screens;
        uint8_t stage_after, lives_after, credits_after, screens_shown, mode_after;
    } const cases[] = {
        {"one life left", 5, 1, 0, 0, {"miss"}, {}, 3, 0, 0, 0, 2},
        {"time up, two left", 6, 2, 0, 0, {"miss"}, {"time up"}, 3, 1, 0, 0, 2},
        {"none left, no credits", 5, 0, 0, 0, {"miss", "save"}, {"game over"}, 5, 0xFF, 0, 0, 0},
        {"time up, none left, no credits", 6, 0, 0, 0, {"miss", "save"}, {"time up", "game over"}, 5, 0xFF, 0, 0, 0},
        {"none left, continued", 5, 0, 3, 4, {"miss", "score 0", "continue 0"}, {"game over", "continue"}, 3, 2, 2, 1,
         2},
        {"none left, not continued", 5, 0, 3, 0, {"miss", "score 0", "save"}, {"game over", "continue"}, 5, 0xFF, 3, 1,
         0},
    };
    static const Case* now = nullptr;
    static int waited = 0;
    static bool done = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        now = &c;
        g_calls.clear();
        g_shown.clear();
        frames_run() = 0;
        waited = 0;
        done = false;
        g_body = [] {
            b(0x0278) = now->mode;
            b(0x028D) = 5;
            b(0x028F) = 0;
            b(kLives) = now->lives;
            b(kCreditsCell) = now->credits;
            b(kLivesOption) = 5;
            b(kWeaponCode) = 9;
            b(0x0293) = 0x44;  // a score digit
            b(kContinuesCounter) = 0;
            b(kContinueChosen) = 0xEE;
            (now->mode == 5 ? xr_mode_miss : xr_mode_miss_time_up)();
            done = true;
        };
        // The continue screen's wait starts once the game over has counted
        // the screen ($1FB5) and cleared the choice ($1FB4).
        test_program().frame_work = [] {
            watch_screens();
            if (b(kContinuesCounter) == 0 || b(kChoiceFinished) != 0) return;
            if (++waited == 100) {
                b(kContinueChosen) = now->choice;
                b(kChoiceFinished) = 1;
            }
        };
        run(2000, load_our_program_image);  // our text entries among its tables
        ASSERT_TRUE(done) << "the screens ended within the run";
        EXPECT_EQ(g_calls, c.calls);
        EXPECT_EQ(screens_shown(), c.screens);
        EXPECT_EQ(b(0x028D), c.stage_after) << "the restart stage";
        EXPECT_EQ(b(kLives), c.lives_after);
        EXPECT_EQ(b(kCreditsCell), c.credits_after);
        EXPECT_EQ(b(kContinuesCounter), c.screens_shown);
        EXPECT_EQ(b(0x0278), c.mode_after);
        EXPECT_EQ(b(kWeaponCode), 9) << "the weapon kept";
        const bool continued = c.choice != 0 && c.credits != 0;
        EXPECT_EQ(b(0x0293), continued ? 0 : 0x44) << "a continue clears the other per-game cells";
    }
}

}  // namespace
}  // namespace morevant::test
