// The window effects: the sweep waits for a slot for its rider, then grows
// window 1 a line in 15 frames of 16, its first count passing to the second
// entry at 0x57 and its last step writing 0x71; the follower's steps by the
// table, its dead band of 8 and the counter's wraps; the gate's edges and
// its end at a route index with bit 15.
#include <gtest/gtest.h>

#include <vector>

#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/scenery/window_effects.h"
#include "games/morevant/tests/objects/runtime_fixture.h"
#include "games/morevant/tests/tasks/task_fixture.h"

namespace morevant::test {
namespace {

struct SweepFrame {
    uint8_t lines, first, second;
};
std::vector<SweepFrame>& sweep() {
    static std::vector<SweepFrame> s;
    return s;
}

class WindowSweepTest : public TaskRunTest {
protected:
    void SetUp() override {
        TaskRunTest::SetUp();
        sweep().clear();
        test_program().bodies[0] = [] {
            for (;;) system_task_wait(1, 1);
        };
        test_program().frame_end = [] {
            sweep().push_back({cells::b(0x00CE), *wram7f(0x9800), *wram7f(0x9803)});
            test_frame_end();
        };
    }
    void TearDown() override {
        video.hdma_window = nullptr;
        TaskRunTest::TearDown();
    }
};

TEST_F(WindowSweepTest, TheSweepGrowsTheWindowAndItsLastStepWrites0x71) {
    test_program().arm = [] {
        xr_init_object_slots();
        cells::set_w(0x15DD, 0x1400);
        system_task_start(68, 0, 48);
    };
    run(260);
    const uint32_t rider = obj::slot(19);  // the general list's top
    EXPECT_EQ(obj::at(rider, obj::kType), kSweepRiderType);
    EXPECT_EQ(obj::at(rider, obj::kState), kObjFirstStart);
    EXPECT_EQ(obj::at_w(rider, obj::kX), 0x15B0);
    EXPECT_EQ(obj::at_w(rider, obj::kY), 0x228);
    EXPECT_EQ(video.hdma_window, wram7e(rider + obj::kY));
    EXPECT_EQ(*wram7f(0x9801), 0x90) << "0x1490 - 0x1400";
    EXPECT_EQ(*wram7f(0x9802), 0xD0);
    EXPECT_EQ(*dma_reg(0x4351), 0x26);
    EXPECT_EQ(*dma_reg(0x4354), 0x7F);
    EXPECT_EQ(*direct_cell(0x69) & 0x20, 0x20);
    EXPECT_EQ(*direct_cell(0x5F), 2);
    EXPECT_EQ(cells::b(0x1F9F), 1);
    EXPECT_EQ(*system_task_slot(2), kTaskFree);
    EXPECT_EQ(sweep().back().second, 0x71) << "the step from 0xC7 to 0xC8";
    EXPECT_EQ(sweep().back().first, 0x56);
    EXPECT_EQ(*wram7f(0x9804), 0x90);
    EXPECT_EQ(*wram7f(0x9805), 0xD0);
    for (const SweepFrame& f : sweep())
        if (f.lines > 0 && f.lines <= 0x56 && f.second == 1) { EXPECT_LE(f.first, f.lines); }
}

TEST_F(WindowSweepTest, WithoutAFreeSlotTheSweepWaitsBeforeAnythingElse) {
    test_program().arm = [] {
        xr_init_object_slots();
        uint16_t slot = 0;
        for (int i = 0; i < 31; ++i) xr_alloc_object_slot(slot);
        system_task_start(68, 0, 48);
    };
    run(10);
    EXPECT_EQ(cells::b(0x00CE), 1);
    EXPECT_EQ(*wram7f(0x9803), 0);
    EXPECT_EQ(video.hdma_window, nullptr);
    EXPECT_NE(*system_task_slot(2), kTaskFree);
}

class ScrollFollowerTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        rom_words(0, 0xAB3E, {0x0008, 0xFFF8});
        rom_bytes(0, 0xAB42, {1, 0, 0xFF});  // by Y = 0 or 2
    }
};

TEST_F(ScrollFollowerTest, StepsByTheTableOutsideADeadBandOfEight) {
    struct Case {
        uint16_t scroll, follower;
        uint8_t frame, enable;
        uint16_t want_follower;
        uint8_t want_frame, want_direction;
        uint16_t want_steps;
    } const cases[] = {
        {0x107, 0x100, 5, 1, 0x100, 5, 0, 0},    // 7 ahead: nothing
        {0x108, 0x100, 5, 1, 0x108, 6, 0, 1},    // 8 ahead: forward
        {0x0F8, 0x100, 5, 1, 0x0F8, 4, 1, 1},    // 8 behind: the second entries
        {0x0F9, 0x100, 5, 1, 0x100, 5, 0, 0},    // 7 behind: nothing
        {0x108, 0x100, 13, 1, 0x108, 0, 0, 1},   // 14 wraps to 0
        {0x0F8, 0x100, 0, 1, 0x0F8, 13, 1, 1},   // 0xFF wraps to 13
        {0x108, 0x100, 5, 0, 0x108, 5, 0, 0},    // cycling off
    };
    for (const Case& c : cases) {
        fresh();
        SetUp();
        cells::set_w(0x15DD, c.scroll);
        cells::set_w(0x00B5, c.follower);
        cells::b(0x00B7) = c.frame;
        cells::set_w(0x1F9B, c.enable);
        xr_scroll_follow_step();
        EXPECT_EQ(cells::w(0x00B5), c.want_follower) << c.scroll;
        EXPECT_EQ(cells::b(0x00B7), c.want_frame) << c.scroll;
        EXPECT_EQ(cells::b(0x1F9A), c.want_direction) << c.scroll;
        EXPECT_EQ(cells::b(0x1F99), c.want_steps) << c.scroll;  // the count's low byte (its word takes $1F9A)
        if (c.want_steps != 0) { EXPECT_EQ(cells::b(0x031C), c.want_frame + 1); }
    }
}

class WindowGateTest : public RuntimeTest {};

// Route 0: edge range from 0x100, 0x200 wide; the gate at 0x180.
TEST_F(WindowGateTest, TheEdgesLieOnScreenInsideTheRouteOrAreOff) {
    rom_words(0, 0xAB2A, {0x0100});
    rom_words(0, 0xAB34, {0x0200});
    rom_words(0, 0xAB16, {0x0400});
    *reg_d = 0x1E00;
    cells::set_w(0x1E00 + 0x0B, 0x180);
    cells::set_w(0x15DD, 0x1A0);
    regs(0x80, 0, 0);  // below 0x100: the gate stays
    xr_window_gate_step();
    EXPECT_EQ(cells::w(0x19C5), static_cast<uint16_t>(0x1A0 - 0x180));
    EXPECT_EQ(*direct_cell(0x5B), 0x1A8 - 0x1A0);
    EXPECT_EQ(*direct_cell(0x5C), 0x258 - 0x1A0);
    cells::set_w(0x15DD, 0x150);
    xr_window_gate_step();
    EXPECT_EQ(*direct_cell(0x5C), 0xFF) << "0x108 from the scroll: off the screen";
    EXPECT_EQ(cells::w(0x1F9B), 0);
    // Followed: the gate moves to the scroll; its right edge passes the range.
    cells::set_w(0x15DD, 0x250);
    regs(0x200, 0, 0);
    xr_window_gate_step();
    EXPECT_EQ(cells::w(0x1E0B), 0x250);
    EXPECT_EQ(cells::w(0x1F9B), 1);
    EXPECT_EQ(cells::w(0x19C5), 0);
    EXPECT_EQ(*direct_cell(0x5B), 0x28);
    EXPECT_EQ(*direct_cell(0x5C), 0xFF) << "0x328 lies past the route's range";
}

TEST_F(WindowSweepTest, TheGateEndsAtARouteIndexWithBit15) {
    test_program().arm = [] {
        cells::set_w(0x15DD, 0x300);
        system_task_start(76, 0, 48);
    };
    run(5, [] {
        rom_words(0, 0xAAE4, {0x0123});
        rom_words(0, 0xAB0C, {0x0300});
        rom_words(0, 0xAADA, {0x8000});
    });
    EXPECT_EQ(*system_task_slot(2), kTaskFree);
    EXPECT_EQ(cells::w(kSystemTaskSlots + 48 + 0x0B), 0x0123);
    EXPECT_EQ(*direct_cell(0x5B), 0);
    EXPECT_EQ(*direct_cell(0x5C), 0xFF);
}

}  // namespace
}  // namespace morevant::test
