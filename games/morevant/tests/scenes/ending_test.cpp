// The ending: twelve segments, each followed by its interlude (the task
// parameter, screen and picture of its segment, the eight extra map words
// only after segment 8, the renderer's segment flags), the recorder told of
// the score and the game's end once, the save and event 5 on every call,
// then the final sequence; a sub-state above 3 starts the ending again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/morevant/port/machine/morevant_main.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/scenes/ending.h"
#include "games/morevant/tests/objects/runtime_fixture.h"
#include "games/morevant/tests/support/routine_log.h"
#include "games/morevant/tests/tasks/task_fixture.h"

namespace morevant::test {
namespace {

struct ShellSeen {
    int saves = 0, events = 0, other_events = 0, game_ends = 0;
    std::vector<int32_t> scores;
};
ShellSeen& shell_seen() {
    static ShellSeen s;
    return s;
}

// One record per interlude, filled in two stages: the picture program appends it, then the fade-in
// program completes it.
struct Interlude {
    uint8_t segment, parameter, screen;
    bool extra_words;
    uint8_t flag8, flag1;
};
std::vector<Interlude>& interludes() {
    static std::vector<Interlude> v;
    return v;
}

class EndingTest : public TaskRunTest {
protected:
    void SetUp() override {
        TaskRunTest::SetUp();
        saved_ = ending_shell;
        ending_shell = {[] { ++shell_seen().saves; },
                        [](int32_t event, int32_t value) {
                            // Events are split by both arguments, so a wrong value with event 5
                            // counts as a stray event and fails the test just as a wrong number
                            // does.
                            if (event == 5 && value == 1)
                                ++shell_seen().events;
                            else
                                ++shell_seen().other_events;
                        },
                        [](int32_t player) { shell_seen().scores.push_back(player); },
                        [] { ++shell_seen().game_ends; }};
        shell_seen() = {};
        interludes().clear();
        routine_log_clear();
        routine_log_keep(true);
        // Cleared beforehand because the test reads 1 as proof that the final sequence got to its
        // end; a leftover 1 would pass without it.
        ending_exit_ready = 0;
    }
    void TearDown() override {
        ending_shell = saved_;
        routine_log_keep(false);
        routine_log_clear();
        ending_exit_ready = 0;
        // These flags live in the global video state, so one left at 1 would carry over into later
        // tests.
        video.ending_segment8_flag = video.ending_segment1_flag = 0;
        TaskRunTest::TearDown();
    }
    EndingShellCalls saved_{};
};

// The tables get separate value ranges, so an index error or a read from the wrong table shows in
// the result: for segment 8 the parameter is 0x48 and the screen 0x18.
void ending_rom() {
    for (uint32_t n = 0; n < 12; ++n) {
        rom_byte(0, kInterludeParameters + n, static_cast<uint8_t>(0x40 + n));
        rom_byte(0, kInterludeScreens + n, static_cast<uint8_t>(0x10 + n));
        rom_byte(0, kInterludePictures + n, static_cast<uint8_t>(24 + n));
    }
}

// Task 0 as the game modes run mode 11; a segment's play (modes 3 and 4)
// ends at once as the play frame ends it.
void modes() {
    cells::b(0x0278) = 11;
    cells::b(0x0279) = 0;
    int calls = 0;
    for (;;) {
        if (cells::b(0x0278) == 11) {
            ++calls;
            xr_ending_mode();
        } else if (cells::b(0x0278) == 3) {
            note("segment " + std::to_string(cells::b(0x1FC7)));
            // Going back to mode 11 with sub-state 2 makes the next call run the interlude of the
            // segment just ended, since $1FC7 still holds its number.
            cells::b(0x0278) = 11;
            cells::b(0x0279) = 2;
        }
        note("calls " + std::to_string(calls));
        system_task_wait(1, 1);
    }
}

TEST_F(EndingTest, TwelveSegmentsAndInterludesThenTheFinalSequence) {
    test_program().arm = [] { system_task_start(0, 0, 0); };
    test_program().bodies[0] = modes;
    // Bodies are indexed by task entry / 4, so entry 104 is body 26.
    test_program().bodies[104 / 4] = [] {  // the interlude's picture program: noted
        const uint8_t segment = cells::b(0x1FC7);
        interludes().push_back({segment, cells::b(kSystemTaskSlots + 0x90 + kTaskParameter), *direct_cell(0x4E), false,
                                video.ending_segment8_flag, video.ending_segment1_flag});
        system_task_wait(1, 2);
    };
    test_program().bodies[108 / 4] = [] {  // the colour fade-in: the map words seen
        // Completes the newest record, so the picture program must have run first in the same
        // interlude. Checking the first and the eighth word (7 words x 2 = 14 bytes on) covers
        // both ends of the block.
        interludes().back().extra_words = rd16(wram7f(0x9614)) == kSegment8Words[0] &&
                                          rd16(wram7f(0x9614 + 14)) == kSegment8Words[7];
        // Replaces the value sampled by the picture program; the screen checked later is the one
        // set when the fade-in starts.
        interludes().back().screen = *direct_cell(0x4E);
        system_task_wait(1, 2);
    };
    run(30000, ending_rom);
    // Stops the test here on a wrong count, as the loop below indexes the records.
    ASSERT_EQ(interludes().size(), 12u);
    for (uint8_t n = 0; n < 12; ++n) {
        const Interlude& i = interludes()[n];
        EXPECT_EQ(i.segment, n);
        EXPECT_EQ(i.parameter, 0x40 + n) << int{n};
        EXPECT_EQ(i.screen, 0x10 + n) << int{n};
        EXPECT_EQ(i.extra_words, n == 8) << int{n};
        EXPECT_EQ(i.flag8, n == 8 ? 1 : 0) << int{n};
        EXPECT_EQ(i.flag1, n == 1 ? 1 : 0) << int{n};
    }
    EXPECT_EQ(shell_seen().scores, (std::vector<int32_t>{0})) << "the score once, at the start";
    EXPECT_EQ(shell_seen().game_ends, 1);
    EXPECT_EQ(shell_seen().other_events, 0);
    // Every call asks for the save and tells event 5: 1 start + 12 x
    // (interlude, advance) + 11 segment starts.
    EXPECT_EQ(shell_seen().saves, 1 + 12 * 2 + 11);
    EXPECT_EQ(shell_seen().events, shell_seen().saves);
    std::vector<std::string> segments;
    // Keeps the entries beginning with "segment " and drops the "calls" notes that modes() logs on
    // every pass.
    for (const std::string& t : task_log())
        if (t.rfind("segment ", 0) == 0) segments.push_back(t);
    ASSERT_EQ(segments.size(), 12u);
    for (size_t n = 0; n < 12; ++n) EXPECT_EQ(segments[n], "segment " + std::to_string(n));
    EXPECT_EQ(ending_exit_ready, 1) << "the final sequence ran to its idle";
    EXPECT_EQ(cells::b(0x1FC7), 12) << "the thirteenth advance ran the final sequence";
}

// Calls the ending directly, without tasks, so each case shows the effect of exactly one call. The
// recorders are cleared per case in the test, not in SetUp.
class EndingStartTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        saved_ = ending_shell;
        ending_shell = {[] { ++shell_seen().saves; }, [](int32_t, int32_t) { ++shell_seen().events; },
                        [](int32_t player) { shell_seen().scores.push_back(player); },
                        [] { ++shell_seen().game_ends; }};
        routine_log_keep(true);
    }
    void TearDown() override {
        ending_shell = saved_;
        routine_log_keep(false);
        routine_log_clear();
        RuntimeTest::TearDown();
    }
    EndingShellCalls saved_{};
};

TEST_F(EndingStartTest, SubStateZeroOrAboveThreeStartsTheEndingFromSegmentZero) {
    // 4 is the first value past the valid sub-states and 0xFF the largest a byte can hold.
    for (const uint8_t sub_state : {0, 4, 7, 0xFF}) {
        shell_seen() = {};
        cells::b(0x0279) = sub_state;
        // This and the next cells are given values other than the expected ones, so a start that
        // skips one of them is noticed.
        cells::b(0x1FC7) = 5;
        cells::b(0x0276) = 0;
        cells::b(0x027B) = cells::b(0x027C) = 3;
        cells::b(0x0291) = 2;
        xr_ending_mode();
        EXPECT_EQ(shell_seen().scores, (std::vector<int32_t>{0})) << int{sub_state};
        EXPECT_EQ(shell_seen().game_ends, 1) << int{sub_state};
        EXPECT_EQ(cells::b(0x1FC7), 0) << int{sub_state};
        EXPECT_EQ(cells::b(0x0276), 0x80);
        EXPECT_EQ(cells::b(0x027B), 1);
        EXPECT_EQ(cells::b(0x027C), 1);
        EXPECT_EQ(cells::b(0x0291), 0);
        // Mode 3 after a single call shows that the start runs straight on into the first
        // segment's set-up.
        EXPECT_EQ(cells::b(0x0278), 3) << "the segment's stage set-up";
    }
}

}  // namespace
}  // namespace morevant::test
