// The time-up, game-over and continue screens: their helpers on a fresh
// machine (the restart table, the progress record, the digits, the colours,
// the clear), and the screens run in a console run with the other
// subjects' stand-ins noting themselves.
#include "games/morevant/program/screens/game_screens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "games/morevant/port/files/data_parts.h"
#include "games/morevant/port/machine/morevant_main.h"
#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/video/vram_transfers.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/scenes/opening_title.h"
#include "games/morevant/program/screens/choice_cursor.h"
#include "games/morevant/tests/objects/runtime_fixture.h"
#include "games/morevant/tests/scroll/stage_fixture.h"
#include "games/morevant/tests/support/routine_log.h"
#include "games/morevant/tests/tasks/task_fixture.h"

namespace morevant::test {
namespace {

using ScreenHelpersTest = RuntimeTest;

// The table has two bytes for a stage, one for each section, so the index is stage x 2 + section:
// stage 5 section 1 reads byte 11 and restarts at 4. Stages 4 and 5 restart at 3 from section 0
// and at 4 from section 1.
TEST_F(ScreenHelpersTest, TheRestartStageFollowsTheTableByStageAndSection) {
    struct Case {
        uint8_t stage, section, restart;
    } const cases[] = {{0, 0, 0}, {1, 1, 1}, {2, 0, 2}, {3, 0, 3}, {3, 1, 4}, {4, 0, 3}, {4, 1, 4},
                       {5, 0, 3}, {5, 1, 4}, {6, 1, 6}, {7, 0, 7}, {8, 1, 8}, {9, 0, 9}, {9, 1, 9}};
    for (const Case& c : cases) {
        cells::b(0x028D) = c.stage;
        cells::b(0x028F) = c.section;
        xr_restart_stage_select();
        EXPECT_EQ(cells::b(0x028D), c.restart) << int{c.stage} << "/" << int{c.section};
    }
    // An index past the table's 20 bytes keeps the stage.
    cells::b(0x028D) = 10;
    cells::b(0x028F) = 0;
    xr_restart_stage_select();
    EXPECT_EQ(cells::b(0x028D), 10);
}

// The index is the adjusted stage x 2 + section: stage 5 section 1 gives 3 x 2 + 1 = 7, stage 7
// section 0 gives (7 - 2) x 2 = 10, and the second loop (8 - 2) x 2 + 1 = 13. Stage 2 section 1
// gives 5, below the best of 9, so both end at 9.
TEST_F(ScreenHelpersTest, TheGameOverRecordsTheProgressAndTheBestNeverFalls) {
    struct Case {
        uint8_t stage, section, second_loop;
        int16_t best_before, index, best;
    } const cases[] = {
        {5, 1, 0, 0, 7, 7},     // stages 4 and 5 count as 3
        {4, 0, 0, 0, 6, 6},
        {7, 0, 0, 0, 10, 10},   // from stage 6 on, two less
        {7, 1, 1, 0, 13, 13},   // the second loop counts as stage 8
        {2, 1, 0, 9, 9, 9},     // lower than the best: the index takes the best
        {3, 0, 0, 6, 6, 6},     // equal: both v
    };
    // These are plain variables, not cells, so the test saves them here and puts them back after
    // the loop; a failed EXPECT does not leave the loop, so the restore is still reached.
    const int16_t best = furthest_progress, run = furthest_progress_run;
    for (const Case& c : cases) {
        cells::b(0x028D) = c.stage;
        cells::b(0x028F) = c.section;
        cells::b(0x0291) = c.second_loop;
        furthest_progress = c.best_before;
        // -1 is not an index, so a call that recorded nothing would show.
        furthest_progress_run = -1;
        record_game_over_progress();
        EXPECT_EQ(furthest_progress_run, c.index) << int{c.stage};
        EXPECT_EQ(furthest_progress, c.best) << int{c.stage};
    }
    furthest_progress = best;
    furthest_progress_run = run;
}

// A digit is a map word, the tile number in the low byte and 4 in the high one. A value below 0x10
// puts its single digit in the first place: 0x09 gives 9,4 and leaves the second word alone, while
// 0x47 gives 4,4 and 7,4.
TEST_F(ScreenHelpersTest, DigitsDrawTheHighNibbleOnlyWhenItIsNotZero) {
    struct Case {
        uint8_t value;
        std::vector<uint8_t> bytes;  // from the offset, 6 bytes
    } const cases[] = {
        {0x00, {0, 4, 0, 0, 0, 0}},
        {0x09, {9, 4, 0, 0, 0, 0}},
        {0x10, {1, 4, 0, 4, 0, 0}},
        {0x47, {4, 4, 7, 4, 0, 0}},
    };
    for (const Case& c : cases) {
        // A one-digit value leaves the second place as it was, so on a used machine an older digit
        // could stay there and spoil the comparison.
        fresh();
        cells::b(kCreditsCell) = c.value;
        xr_draw_credits();
        std::vector<uint8_t> got(wram7f(kMapBuffer + kCreditsDigits), wram7f(kMapBuffer + kCreditsDigits) + 6);
        EXPECT_EQ(got, c.bytes) << int{c.value};
        EXPECT_EQ(cells::b(kMapBufferGo), 1);
    }
    fresh();
    cells::b(kLivesShownCell) = 0x23;
    xr_draw_lives();
    EXPECT_EQ(rd16(wram7f(kLivesLabel)), 70);
    EXPECT_EQ(rd16(wram7f(kMapBuffer + kLivesDigits)), 0x0402);
    EXPECT_EQ(rd16(wram7f(kMapBuffer + kLivesDigits + 2)), 0x0403);
    EXPECT_EQ(kLivesLabel, kMapBuffer + kLivesDigits - 2) << "the label stands just before the digits";
    cells::b(kCreditsCell) = 3;
    // The decrement draws as well: the first digit's tile becomes 2 with no call of
    // xr_draw_credits here.
    xr_credits_decrement();
    EXPECT_EQ(cells::b(kCreditsCell), 2);
    EXPECT_EQ(*wram7f(kMapBuffer + kCreditsDigits), 2);
}

TEST_F(ScreenHelpersTest, TheScreenColoursAndThePaletteAnimatorsClear) {
    rom_words(0x04, kScreenColours, {0x1234, 0x5678, 0x7FFF});
    // Seeds that tell the two cells' treatment apart: 4 becomes 5, so the first is counted up, and
    // 9 becomes 0, so the second is cleared.
    cells::b(0x0331) = 4;
    cells::b(0x0332) = 9;
    xr_load_screen_colours();
    EXPECT_EQ(cells::w(0xF582), 0x1234);
    EXPECT_EQ(cells::w(0xF584), 0x5678);
    EXPECT_EQ(cells::w(0xF586), 0x7FFF);
    EXPECT_EQ(cells::b(0x0331), 5);
    EXPECT_EQ(cells::b(0x0332), 0);
    // One byte on either side of 0x1501 to 0x1561 is filled too, so a clear that ran over an end
    // would show in 0x1500 or 0x1562.
    for (uint32_t a = 0x1500; a <= 0x1562; ++a) cells::b(a) = 0xAA;
    xr_clear_palette_anims();
    EXPECT_EQ(cells::b(0x1500), 0xAA);
    for (uint32_t a = 0x1501; a <= 0x1561; ++a) ASSERT_EQ(cells::b(a), 0) << a;
    EXPECT_EQ(cells::b(0x1562), 0xAA);
}

// ---- The screens in a run ----

class ScreenRunTest : public TaskRunTest {
protected:
    void SetUp() override {
        TaskRunTest::SetUp();
        routine_log_clear();
        routine_log_keep(true);
    }
    void TearDown() override {
        routine_log_keep(false);
        routine_log_clear();
        TaskRunTest::TearDown();
    }
    static int frame_of(const std::string& token) {
        // The frame count before the first `token` in the task log.
        int frames = 0;
        for (const std::string& t : task_log()) {
            if (t == token) return frames;
            if (t[0] == 'F') ++frames;
        }
        return -1;
    }
};

// The time-up screen: its set-up before any frame (the system tasks ended),
// then the text window A in slot 6 (entry 28), 240 frames of the text, the
// text window B (entry 32) and its 62 frames.
void note_slot6() {
    // Kept between frames, so an entry that stays is noted once; state 12 notes the entry even
    // when its number has not changed.
    static uint8_t last_entry = 0;
    const uint8_t entry = *wram7e(0x004E + kSlot6Offset + 6);
    const uint8_t state = *wram7e(0x004E + kSlot6Offset);
    if (state == 12 || (state != 0 && entry != last_entry)) note("slot 6 entry " + std::to_string(entry));
    last_entry = entry;
}

TEST_F(ScreenRunTest, TheTimeUpScreenShowsItsTextFor240FramesBetweenTheWindows) {
    test_program().arm = [] {
        cells::b(0x028D) = 3;
        cells::b(kContinuesCounter) = 5;
        // A task record is 24 bytes, counted from 0x004E, with the state first and the entry at
        // +6: slot 1 stands at 0x0066 and slot 2 at 0x007E. Those two states are the ones the
        // frame work looks at for the change from 1 to 0.
        for (uint32_t slot = 1; slot <= 6; ++slot) *wram7e(0x004E + 24 * slot) = 1;  // tasks asleep
        *wram7e(0x004E + kSlot6Offset + 6) = 0;
    };
    test_program().bodies[0] = [] {
        xr_time_up_screen();
        note("stage " + std::to_string(cells::b(0x028D)) + " $64 " + std::to_string(*direct_cell(0x64)) +
             " $1FB5 " + std::to_string(cells::b(kContinuesCounter)));
        // run(0) sets no frame limit, so the body has to end the run itself once the screen
        // returns.
        abort_game();
    };
    static bool ended_before_a_frame = false;
    ended_before_a_frame = false;
    test_program().frame_work = [] {
        if (frames_run() == 1) ended_before_a_frame = *wram7e(0x004E + 24) == 0 && *wram7e(0x004E + 48) == 0;
        note_slot6();
    };
    run(0);
    int a = -1, b = -1, frames = 0;
    // frames counts the "F" entries passed so far, which is the number of frames ended before the
    // entry; the tests for a negative a or b keep the first sight of each window.
    for (const std::string& t : task_log()) {
        if (t[0] == 'F') ++frames;
        if (a < 0 && t == "slot 6 entry 28") a = frames;
        if (b < 0 && t == "slot 6 entry 32") b = frames;
    }
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_TRUE(ended_before_a_frame) << "the other system tasks ended by the set-up";
    EXPECT_EQ(b - a, kScreenTextFrames);
    EXPECT_EQ(frames_run(), b + 62);
    EXPECT_EQ(task_log().back(), "back");
    EXPECT_EQ(task_log()[task_log().size() - 2], "stage 3 $64 48 $1FB5 0");
}

// On our program image: the stage-10 list's choice object finds $1FB5 = 0
// (the screen's set-up clears it) and makes sixteen displays on row 0x78.
TEST_F(ScreenRunTest, TheTimeUpScreensChoiceObjectMakesSixteenDisplaysOnItsRow) {
    test_program().types[kChoiceDisplayType].start = [] {
        note("display " + std::to_string(obj::f(obj::kParameter)) + " y " + std::to_string(obj::w(obj::kY)));
        for (;;) object_task_wait(0, 0);
    };
    test_program().arm = [] {
        xr_init_object_slots();
        // A 1 would give the cursor instead of the displays, so the sixteen displays also show
        // that the set-up cleared this cell.
        cells::b(kContinuesCounter) = 1;
    };
    test_program().bodies[0] = [] {
        xr_time_up_screen();
        abort_game();
    };
    run(0, load_our_program_image);
    std::vector<std::string> displays;
    for (const std::string& t : task_log())
        if (t.rfind("display ", 0) == 0) displays.push_back(t);
    std::vector<std::string> expected;
    // The row is noted in decimal, so 0x78 reads as "y 120".
    for (int i = 0; i < 16; ++i) expected.push_back("display " + std::to_string(i) + " y " + std::to_string(0x78));
    EXPECT_EQ(displays, expected);
}

// 4 and 0 are what the choice cursor reports for its upper and lower row: 4 continues and takes
// one of the three credits, 0 leaves them at 3.
TEST_F(ScreenRunTest, TheContinueScreenWaitsForTheChoiceAndTakesACreditWhenContinued) {
    struct Case {
        uint8_t chosen;
        uint8_t credits_after;
    } const cases[] = {{4, 2}, {0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.chosen});
        task_log().clear();
        frames_run() = 0;
        routine_log_clear();
        static uint8_t chosen;
        chosen = c.chosen;
        test_program().arm = [] {
            cells::b(kCreditsCell) = 3;
            cells::b(kChoiceFinished) = 0;
        };
        test_program().bodies[0] = [] {
            xr_continue_screen();
            note("returned");
            abort_game();
        };
        // The choice comes 100 frames in.
        test_program().frame_work = [] {
            // The frame work runs before its frame is counted, so 99 counted frames mean that this
            // is the hundredth.
            if (frames_run() == 100 - 1) {
                cells::b(kContinueChosen) = chosen;
                cells::b(kChoiceFinished) = 1;
            }
        };
        const int32_t part_before = current_data_part;
        const uint8_t extra_before = bank_numbers[2];
        // Both globals start with values other than the expected 12 and 11, so the checks show
        // that the screen sets them.
        current_data_part = 3;
        bank_numbers[2] = 0;
        run(0);
        // Copied out before the restore, so that the globals are back in place whatever the checks
        // find.
        const int32_t part_shown = current_data_part;
        const uint8_t extra_shown = bank_numbers[2];
        current_data_part = part_before;
        bank_numbers[2] = extra_before;
        EXPECT_EQ(cells::b(kCreditsCell), c.credits_after);
        EXPECT_EQ(frames_run(), 100 + 62) << "the fade-out's 62 frames after the choice";
        EXPECT_EQ(task_log()[task_log().size() - 2], "returned");
        EXPECT_EQ(part_shown, 12) << "the screen's data part";
        EXPECT_EQ(extra_shown, 11) << "the extra bank loaded, number 11";
        EXPECT_EQ(*direct_cell(0x4E), 21) << "the text screens' mode with its designation";
    }
}

}  // namespace
}  // namespace morevant::test
