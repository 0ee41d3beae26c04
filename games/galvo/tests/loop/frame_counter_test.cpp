// The engine's frame counter through the frame loop: each frame that runs the
// game tasks closes one game frame after them (a task sees the count of the
// frames before its own), a frame that ends the cycle before the tasks closes
// none, and a wireless game that begins counts from 0 on both consoles.
#include "games/galvo/tests/loop/loop_fixture.h"

#include <vector>

namespace galvo {
namespace {

std::vector<uint32_t>* g_seen = nullptr;

[[noreturn]] void counter_watcher() {
    for (;;) {
        g_seen->push_back(frame_counter);
        task_sleep(1);
    }
}

TEST_F(LoopTest, EachFrameOfTheTasksClosesOneGameFrame) {
    static std::vector<uint32_t> seen;
    static uint32_t first, after_five, after_end;
    static FrameOutcome end;
    seen.clear();
    g_seen = &seen;
    run_on_disc([] {
        engine_cycle_begin();
        game_thread_set(2, counter_watcher);
        first = frame_counter;
        for (int i = 0; i < 5; ++i) engine_frame();
        after_five = frame_counter;
        quit_request = 1;
        end = engine_frame();
        after_end = frame_counter;
    });
    g_seen = nullptr;
    EXPECT_EQ(after_five, first + 5);
    ASSERT_EQ(seen.size(), 5u);
    for (uint32_t i = 0; i < 5; ++i) EXPECT_EQ(seen[i], first + i) << "the task of frame " << i;
    EXPECT_EQ(end, FrameOutcome::CycleEnd);
    EXPECT_EQ(after_end, after_five) << "the cycle ended before the tasks ran";
}

TEST_F(LoopTest, AWirelessGameThatBeginsCountsItsFramesFromZero) {
    static uint32_t before, after;
    run_on_disc([] {
        engine_cycle_begin();
        for (int i = 0; i < 3; ++i) engine_frame();
        before = frame_counter;
        net_result_word = 1;
        net_lobby().received_session_number = 0x1234;
        engine_frame();
        after = frame_counter;
    });
    EXPECT_GE(before, 3u);
    EXPECT_EQ(after, 1u) << "cleared as the game begins, then this frame closed";
}

}  // namespace
}  // namespace galvo
