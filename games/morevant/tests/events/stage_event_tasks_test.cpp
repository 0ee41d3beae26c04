// The stage event tasks in runs of the program: the flash-and-switch task
// flashes BG designation bit 1 for 63 frames once the scroll reaches 0x400,
// or switches at once when started past 256; the camera-limit task's short
// form and its full course down to the window of 16; the event driver runs
// its record's swings until the completion byte and ends.
#include <gtest/gtest.h>

#include <vector>

#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/program/events/stage_event_tasks.h"
#include "games/morevant/tests/objects/runtime_fixture.h"
#include "games/morevant/tests/tasks/task_fixture.h"

namespace morevant::test {
namespace {

struct Frame {
    uint8_t bg_bit, screens, state;
    uint16_t lower, half, height;
    uint8_t frozen, left_flag;
};
std::vector<Frame>& frames() {
    static std::vector<Frame> f;
    return f;
}
void record_frame() {
    frames().push_back({static_cast<uint8_t>(*direct_cell(0x50) & 2), *direct_cell(0x4E), *system_task_slot(2),
                        cells::w(0x19E8), cells::b(0x1EF0), cells::b(0x1EF2), cells::b(0x19EB), cells::b(0x1A7F)});
    test_frame_end();
}
void idle_task0() {
    for (;;) system_task_wait(1, 1);
}
uint16_t g_scroll_x = 0, g_scroll_y = 0;
int g_step = 0;

class StageEventTasksTest : public TaskRunTest {
protected:
    void SetUp() override {
        TaskRunTest::SetUp();
        frames().clear();
        g_scroll_x = g_scroll_y = 0;
        g_step = 0;
        test_program().bodies[0] = idle_task0;
        test_program().frame_end = record_frame;
    }
    static void start(uint8_t entry) {
        static uint8_t s_entry = 0;
        s_entry = entry;
        test_program().arm = [] {
            cells::set_w(0x15DD, g_scroll_x);
            cells::set_w(0x15E1, g_scroll_y);
            system_task_start(s_entry, 0, 48);
        };
    }
};

TEST_F(StageEventTasksTest, TheFlashWaitsForTheScrollThenSwitchesTheBackground) {
    start(96);
    test_program().frame_work = [] {
        if (frames_run() == 5) cells::set_w(0x15DD, 0x400);
    };
    run(80);
    int flashes = 0;
    for (size_t k = 1; k < frames().size(); ++k) flashes += frames()[k].bg_bit != frames()[k - 1].bg_bit ? 1 : 0;
    EXPECT_GE(flashes, 62);
    EXPECT_EQ(frames().back().screens, 0x15);
    EXPECT_EQ(frames().back().state, kTaskFree);
    EXPECT_EQ(*direct_cell(0x52) & 0x20, 0x20);
    EXPECT_EQ(*direct_cell(0x56) & 3, 1);
    EXPECT_EQ(cells::b(0x19DF), 0xFF);
    EXPECT_EQ(cells::b(0x19E3), 0xFF);
    EXPECT_EQ(frames()[4].screens, 0) << "nothing before the scroll reaches 0x400";
}

TEST_F(StageEventTasksTest, StartedPastTwoHundredFiftySixTheSwitchComesAtOnce) {
    g_scroll_x = 0x180;
    start(96);
    run(4);
    for (const Frame& f : frames()) EXPECT_EQ(f.bg_bit, 0) << "no flashing: $50 = 0x15 at once";
    EXPECT_EQ(frames()[0].screens, 0x15);
    EXPECT_EQ(frames()[2].state, kTaskFree);
}

TEST_F(StageEventTasksTest, TheCameraLimitsShortFormOnlyMovesTheLowerLimit) {
    start(84);
    test_program().arm = [] {
        cells::b(0x028F) = 1;
        cells::b(0x1A7F) = 1;
        cells::set_w(0x15E1, 0x700);
        system_task_start(84, 0, 48);
    };
    run(2);
    EXPECT_EQ(frames()[0].lower, 0x580);
    EXPECT_EQ(frames()[0].left_flag, 0);
    EXPECT_EQ(frames()[0].state, kTaskFree) << "ended in the frame it started";
    EXPECT_EQ(frames()[0].frozen, 0);
}

TEST_F(StageEventTasksTest, TheCameraLimitsFullCourseNarrowsTheWindowFrom96To16) {
    g_scroll_y = 0x600;
    start(84);
    test_program().arm = [] {
        cells::set_w(0x15E1, 0x600);
        cells::b(0x1A7F) = 1;
        system_task_start(84, 0, 48);
    };
    test_program().frame_work = [] {
        if (frames_run() == 3) cells::set_w(0x15E1, 0x4FF);
        if (frames_run() == 6) cells::set_w(0x15DD, 0x180);
        if (frames_run() == 9) cells::set_w(0x15DD, 0x700);
    };
    run(100);
    EXPECT_EQ(frames()[2].lower, 0);
    EXPECT_EQ(frames()[4].lower, 0x500);
    EXPECT_EQ(frames()[4].frozen, 1);
    EXPECT_EQ(frames()[4].left_flag, 1);
    EXPECT_EQ(frames()[7].left_flag, 0);
    EXPECT_EQ(frames()[10].lower, 0x500) << "high byte 5 over 0x500";
    EXPECT_EQ(frames()[10].frozen, 0);
    int shrinking = 0;
    for (const Frame& f : frames()) {
        if (f.half > 16 && f.half < 96) {
            ++shrinking;
            EXPECT_EQ(f.height, static_cast<uint8_t>(2 * f.half));
        }
    }
    EXPECT_EQ(shrinking, 79);
    EXPECT_EQ(frames().back().half, 16);
    EXPECT_EQ(frames().back().height, 32);
    EXPECT_EQ(frames().back().state, kTaskFree);
}

// The driver's form w non-zero (ROM 00:$AB6A + 2p): it waits for the scroll
// to reach 0xB00, then runs swings until $1ED7 is set. Parameter 1: record
// $1E00, start word 0x1234, task byte 7.
TEST_F(StageEventTasksTest, TheEventDriverSetsUpItsRecordAndRunsUntilTheCompletionByte) {
    test_program().arm = [] {
        cells::set_w(0x15DD, 0x0B00);
        system_task_start(4, 1, 48);
    };
    test_program().frame_work = [] {
        if (frames_run() == 1) {
            EXPECT_EQ(cells::w(0x1E09), 0x1234);
            EXPECT_EQ(cells::w(0x1E0B), 0x1234);
            EXPECT_EQ(cells::b(0x0063 + 48), 7);
            EXPECT_EQ(cells::b(0x00AC), 1);
        }
        if (frames_run() == 40) cells::b(0x1ED7) = 1;
    };
    run(200, [] {
        rom_words(0, 0xAB62 + 2, {0x1E00});
        rom_words(0, 0xAB66 + 2, {0x1234});
        rom_words(0, 0xAB6A + 2, {0x0004});
        rom_bytes(0, 0xAB6E + 1, {7});
        // Swings whose first step reaches the limit (0xFFFFFFFF, step 1) and
        // whose next brings the velocity back to 0: two frames each.
        rom_bytes(0, 0xAB80, {0xFF, 0xFF, 0xFF, 1});
    });
    EXPECT_EQ(frames().back().state, kTaskFree) << "ended once $1ED7 was set";
    EXPECT_EQ(cells::w(0x1E0D), 0);
}

}  // namespace
}  // namespace morevant::test
