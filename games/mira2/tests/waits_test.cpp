// The waits count whole frames of the scheduler (only the low byte of a count
// counts; repeated waits run n + 1 times), and the game-flags word's set and
// clear.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/mira2/framework/tasks/waits.h"
#include "games/mira2/tests/task_fixture.h"

namespace {

using namespace mira2;
using mira2_test::g_log;
using mira2_test::note;
using mira2_test::run_cycle;

// The wait is a plain function pointer, so an entry can be a function without arguments or a
// lambda that captures nothing, with the count written inside it.
struct WaitCase {
    const char* name;
    void (*wait)();
    int frames;  // the frames from the wait's start to its return
};

// wait_frames() uses count & 0xFF, and 0 stands for 256: 257 leaves 1, and 256 leaves 0 and so
// waits 256. The repeated waits run once more than asked, so 9 gives 10 * 6 = 60 frames, and a
// negative count still runs once.
const WaitCase kWaits[] = {
    {"wait_frames 0 waits 256 frames", [] { wait_frames(0); }, 256},
    {"wait_frames 256 waits 256 frames", [] { wait_frames(256); }, 256},
    {"wait_frames 257 waits 1 frame", [] { wait_frames(257); }, 1},
    {"wait_frames 200", [] { wait_frames(200); }, 200},
    {"wait_frame", wait_frame, 1},
    {"wait_frames_2", wait_frames_2, 2},
    {"wait_frames_3", wait_frames_3, 3},
    {"wait_frames_6", wait_frames_6, 6},
    {"wait_frames_12", wait_frames_12, 12},
    {"wait_frames_18", wait_frames_18, 18},
    {"wait_frames_24", wait_frames_24, 24},
    {"wait_frames_30", wait_frames_30, 30},
    {"wait_frames_60", wait_frames_60, 60},
    {"wait_frames_120", wait_frames_120, 120},
    {"wait_frames_180", wait_frames_180, 180},
    {"wait_frames_240", wait_frames_240, 240},
    {"wait_frames_300", wait_frames_300, 300},
    {"wait_frames_6_times 0 waits 6", [] { wait_frames_6_times(0); }, 6},
    {"wait_frames_6_times 9 waits 60", [] { wait_frames_6_times(9); }, 60},
    {"wait_frames_6_times -5 waits 6", [] { wait_frames_6_times(-5); }, 6},
    {"wait_frames_60_times 2 waits 180", [] { wait_frames_60_times(2); }, 180},
    {"wait_frames_60_times -1 waits 60", [] { wait_frames_60_times(-1); }, 60},
};

// The task's lambda captures nothing and cannot see the loop's case, so the wait reaches it
// through this global.
void (*g_wait)() = nullptr;

TEST(Waits, EachWaitsItsFrames) {
    for (const WaitCase& c : kWaits) {
        g_wait = c.wait;
        // 400 frames leave room for the longest case, which starts at frame 2 and ends at 302.
        run_cycle(400, [] {
            task_create(9, [] {
                task_sleep(2);
                note("start");
                g_wait();
                note("end");
                // The task stays asleep and notes nothing more, so the log holds just the two
                // entries.
                for (;;) task_sleep(100);
            });
        });
        const std::vector<std::string> expected = {"start@2", "end@" + std::to_string(2 + c.frames)};
        EXPECT_EQ(g_log, expected) << c.name;
    }
}

TEST(GameFlags, SetAndClearChangeOnlyTheirBits) {
    game_state_clear();
    // Bit 0x0008 is set in 0x12CE, so clearing it gives 0x12C6 and setting it again restores the
    // word.
    game_state.game_flags = 0x12CE;
    game_flags_clear(0x0008);  // plane B off
    EXPECT_EQ(game_state.game_flags, 0x12C6);
    game_flags_set(0x0008);
    EXPECT_EQ(game_state.game_flags, 0x12CE);
    // Two bits at once, at both ends of the word: 0x12CE | 0x8001 is 0x92CF.
    game_flags_set(0x8001);
    EXPECT_EQ(game_state.game_flags, 0x92CF);
    game_flags_clear(0xFFFF);
    EXPECT_EQ(game_state.game_flags, 0x0000);
    game_state_clear();
}

}  // namespace
