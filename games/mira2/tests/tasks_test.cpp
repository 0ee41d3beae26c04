// The task scheduler: the dispatch of each frame in slot order from a table
// of task scripts, sleeps with their byte count, suspension, replacement,
// kills, the two ways a cycle ends, the end-of-frame test, slot numbers out
// of range and the guarded stacks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "console/kernel/contexts_testhooks.h"
#include "games/mira2/framework/tasks/waits.h"
#include "games/mira2/tests/task_fixture.h"
#include "shell/graphics/menus/shell_play_words.h"
#include "testing/harness/stack_overrun.h"

namespace {

using namespace mira2;
using mira2_test::every_frame;
using mira2_test::g_frame;
using mira2_test::g_log;
using mira2_test::note;
using mira2_test::run_cycle;
using Log = std::vector<std::string>;

// Keeps a task's slot in use to the end of the cycle. A script that let its entry return instead
// would end the task and free the slot. The loop matters in long scripts, since one sleep of 100
// runs out well before 600 frames.
[[noreturn]] void sleep_for_ever() {
    for (;;) task_sleep(100);
}

// `setup` runs before the scheduler starts, so tasks it creates can run in frame 0. `expected` is
// compared with the whole log, so one note too many or out of order fails the case.
struct ScriptCase {
    const char* name;
    int frames;
    void (*setup)();
    Log expected;
};

// With a budget of n, frames 0 to n-1 run in full; in frame n the clock task sets the leave flag
// from slot 0, before a later slot can note anything. The lambdas capture nothing, as `setup` is a
// plain function pointer, so tasks report only through globals.
const ScriptCase kScripts[] = {
    {"a task made from a lower slot runs the same frame, from a higher slot the next", 3,
     [] {
         // Slot 5 runs while the pass of frame 0 is under way: slot 9 is still ahead of it and
         // gets its turn in this pass, slot 2 is already behind and waits for frame 1.
         task_create(5, [] {
             note("5");
             task_create(9, [] {
                 note("9");
                 sleep_for_ever();
             });
             task_create(2, [] {
                 note("2");
                 sleep_for_ever();
             });
             sleep_for_ever();
         });
     },
     {"5@0", "9@0", "2@1"}},
    {"a sleep of 1 resumes the next frame, of 0 and of 256 after 256 frames", 600,
     [] {
         // The count is one byte, so 256 is stored as 0, and a count of 0 takes a full 256 frames
         // to run out: 1 + 256 = 257, then 257 + 256 = 513. The budget of 600 leaves room for the
         // last wake.
         task_create(4, [] {
             note("a");
             task_sleep(1);
             note("b");
             task_sleep(0);
             note("c");
             task_sleep(256);
             note("d");
             sleep_for_ever();
         });
     },
     {"a@0", "b@1", "c@257", "d@513"}},
    {"tasks run in slot order after the frame routine, each once a frame", 2,
     [] {
         // Created out of order on purpose: the log must follow the slot numbers, not the order of
         // creation.
         task_create(12, [] { every_frame("12"); });
         task_create(3, [] { every_frame("3"); });
         task_create(7, [] { every_frame("7"); });
     },
     {"3@0", "7@0", "12@0", "3@1", "7@1", "12@1"}},
    {"a suspended sleeper keeps its count and needs the rest of it once resumed", 30,
     [] {
         // The count of 10 drops to 7 at the ends of frames 0 to 2. Slot 6 suspends the sleeper in
         // frame 3 before that frame's countdown and resumes it in frame 8, whose end counts
         // again, so the 7 left run out at 8 + 7 = 15 instead of at 10.
         task_create(4, [] {
             note("4 sleeps");
             task_sleep(10);
             note("4 wakes");
             sleep_for_ever();
         });
         task_create(6, [] {
             task_sleep(3);
             note("6 suspends 4");
             task_suspend(4);
             task_sleep(5);
             note("6 resumes 4");
             task_resume(4);
             sleep_for_ever();
         });
     },
     {"4 sleeps@0", "6 suspends 4@3", "6 resumes 4@8", "4 wakes@15"}},
    {"a task that replaces its own slot ends its turn and starts over the next frame", 3,
     [] {
         task_create(7, [] {
             note("7 first");
             task_replace(7, [] {
                 note("7 second");
                 sleep_for_ever();
             });
         });
     },
     {"7 first@0", "7 second@1"}},
    {"a task that replaces a later slot ends its turn, the new task runs at once, the caller never again", 3,
     [] {
         // Slot 10 is still ahead in the pass, so its new task runs in frame 0. The caller's turn
         // ends inside task_replace, and "8" is never noted again.
         task_create(8, [] {
             note("8");
             task_replace(10, [] { every_frame("10"); });
         });
     },
     {"8@0", "10@0", "10@1", "10@2"}},
    {"a killed task runs no more", 5,
     [] {
         // Slot 3 comes before slot 9, so it has already had its turn in frame 2 when the kill
         // happens; frame 3 is the first without it.
         task_create(3, [] { every_frame("3"); });
         task_create(9, [] {
             task_sleep(2);
             note("9 kills 3");
             task_kill(3);
             sleep_for_ever();
         });
     },
     {"3@0", "3@1", "3@2", "9 kills 3@2"}},
    {"a task that ends frees its slot; a task made there later starts afresh", 4,
     [] {
         task_create(5, [] {
             note("5 ends");
             task_exit();
         });
         // Slot 5 is already behind slot 6 in the pass of frame 2, so the task made there first
         // runs in frame 3.
         task_create(6, [] {
             task_sleep(2);
             task_create(5, [] {
                 note("5 again");
                 sleep_for_ever();
             });
             sleep_for_ever();
         });
     },
     {"5 ends@0", "5 again@3"}},
    {"a task whose entry returns ends as by task_exit", 3,
     [] {
         task_create(11, [] { note("11 returns"); });
         task_create(13, [] {
             task_sleep(1);
             note(task_slot(11)->state == kTaskFree ? "11 free" : "11 used");
             sleep_for_ever();
         });
     },
     {"11 returns@0", "11 free@1"}},
    {"the leave flag from slot 3 ends the cycle at once: no later slot runs that frame", 10,
     [] {
         // The budget of 10 is far off, so the missing "5@2" can come only from this flag.
         task_create(3, [] {
             task_sleep(2);
             note("3 leaves");
             game_state.leave_flag = 1;
             sleep_for_ever();
         });
         task_create(5, [] { every_frame("5"); });
     },
     {"5@0", "5@1", "3 leaves@2"}},
    {"the shell's leave request waits while the busy flag is set, then ends the cycle at that frame's end", 20,
     [] {
         // Set here because run_cycle clears the game state before it calls `setup`. The request
         // made in frame 1 is held over the ends of frames 1 and 2. Once the flag drops in frame
         // 3, slot 12 still gets its turn, because a request is tested at the end of the frame,
         // unlike the leave flag.
         game_state.busy_flag = 1;
         task_create(2, [] {
             task_sleep(1);
             note("request");
             shell_end_play_requests = 1;
             task_sleep(2);
             note("not busy");
             game_state.busy_flag = 0;
             sleep_for_ever();
         });
         task_create(12, [] { every_frame("12"); });
     },
     {"12@0", "request@1", "12@1", "12@2", "not busy@3", "12@3"}},
};

class TaskScripts : public testing::TestWithParam<ScriptCase> {};

TEST_P(TaskScripts, GiveTheDispatchLogFrameByFrame) {
    const ScriptCase& c = GetParam();
    run_cycle(c.frames, c.setup);
    EXPECT_EQ(g_log, c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Scheduler, TaskScripts, testing::ValuesIn(kScripts));

TEST(TaskScheduler, TheLeaveFlagSkipsTheCountdownOfItsFrame) {
    int sleeper_count = -1;
    run_cycle(
        10,
        [] {
            task_create(6, [] {
                task_sleep(10);
                sleep_for_ever();
            });
            task_create(3, [] {
                task_sleep(2);
                game_state.leave_flag = 1;
                sleep_for_ever();
            });
        },
        [&] { sleeper_count = task_slot(6)->sleep; });
    // Counted down at the end of frames 0 and 1; frame 2 ends on the flag.
    EXPECT_EQ(sleeper_count, 8);
    // The clock task had already numbered frame 2 from slot 0 when slot 3 set the flag.
    EXPECT_EQ(g_frame, 2);
}

TEST(TaskScheduler, ALeaveRequestEndsTheCycleAndIsTakenOnce) {
    // Each starting value differs from the one expected below, so the test fails if the closing
    // callback is never called.
    int quit = 0, requests = -1, leave = 0;
    run_cycle(
        20,
        [] {
            task_create(4, [] {
                task_sleep(3);
                // Two requests at once: taking them sets the count to 0 rather than lowering it by
                // one.
                shell_end_play_requests = 2;
                sleep_for_ever();
            });
        },
        [&] {
            // Read in the closing callback, because run_cycle resets the boot block and the leave
            // flag right after it.
            quit = boot_block->words[kBootQuitState];
            requests = shell_end_play_requests;
            leave = game_state.leave_flag;
        });
    EXPECT_EQ(g_frame, 3);
    EXPECT_EQ(quit, -1);
    EXPECT_EQ(requests, 0);
    EXPECT_NE(leave, 0);
}

struct EndCheckCase {
    const char* name;
    uint8_t busy;
    int32_t quit_before;
    int32_t requests_before;
    int expected;
    int32_t quit_after;
    int32_t requests_after;
};

// A quit state of -1 records that a cycle has already ended on a request. While it stands, a
// request still pending is neither acted on nor cleared; only a check that finds no request puts
// the state back to 0, after which a new request can end a cycle.
const EndCheckCase kEndChecks[] = {
    {"nothing asked", 0, 0, 0, 0, 0, 0},
    {"a request ends the cycle", 0, 0, 1, 1, -1, 0},
    {"busy: the request waits", 1, 0, 1, 0, 0, 1},
    {"a request still pending after a cycle ended on it ends no other", 0, -1, 1, 0, -1, 1},
    {"the request gone: the quit state returns to 0", 0, -1, 0, 0, 0, 0},
};

TEST(TaskScheduler, TheEndOfFrameTestFollowsBusyFlagQuitStateAndRequest) {
    for (const EndCheckCase& c : kEndChecks) {
        game_state.busy_flag = c.busy;
        boot_block->words[kBootQuitState] = c.quit_before;
        shell_end_play_requests = c.requests_before;
        EXPECT_EQ(round_end_check(), c.expected) << c.name;
        EXPECT_EQ(boot_block->words[kBootQuitState], c.quit_after) << c.name;
        EXPECT_EQ(shell_end_play_requests, c.requests_after) << c.name;
    }
    // These globals outlive the test. The present last row already leaves them at 0; the reset
    // keeps later tests independent of the order of the rows.
    game_state.busy_flag = 0;
    boot_block->words[kBootQuitState] = 0;
    shell_end_play_requests = 0;
}

TEST(TaskScheduler, SuspensionMarksUsedSlotsOnlyAndSparesSlotZero) {
    game_state_clear();
    task_create(0, sleep_for_ever);
    task_create(5, sleep_for_ever);
    // No scheduler runs here, so the sleeping state is set by hand. Suspension adds its bit on top
    // of the state, which is how resuming can give back exactly what was there.
    game_state.slots[5].state = kTaskSleeping;
    task_suspend_others();
    EXPECT_EQ(task_slot(0)->state, kTaskNew);
    EXPECT_EQ(task_slot(5)->state, kTaskSleeping | kTaskSuspendedBit);
    EXPECT_EQ(task_slot(6)->state, kTaskFree);  // a free slot stays free
    task_resume_others();
    EXPECT_EQ(task_slot(5)->state, kTaskSleeping);
    game_state_clear();
}

TEST(TaskScheduler, SlotNumbersOutsideTheTableAreRefused) {
    game_state_clear();
    // task_create, task_suspend and task_resume are called without a result to check, so a refusal
    // shows only in the game state staying the same byte for byte.
    const GameState before = game_state;
    for (const int16_t slot : {int16_t{-1}, int16_t{16}, int16_t{-32768}, int16_t{32767}}) {
        EXPECT_EQ(task_slot(slot), nullptr) << slot;
        EXPECT_EQ(task_kill(slot), nullptr) << slot;
        task_create(slot, sleep_for_ever);
        task_suspend(slot);
        task_resume(slot);
    }
    EXPECT_EQ(std::memcmp(&before, &game_state, sizeof game_state), 0);
    EXPECT_EQ(task_slot(15), &game_state.slots[15]);
}

TEST(TaskScheduler, OutsideATaskASleepReturnsAtOnce) {
    harness::run_console([] {
        game_state_clear();
        task_sleep(5);
        wait_frames(3);
        EXPECT_EQ(game_state.slots[0].state, kTaskFree);
    });
}

TEST(TaskScheduler, NoTaskIsLeftLiveOnceTheNextCycleStarts) {
    int live_in_cycle = 0, live_after = -1;
    run_cycle(
        4,
        [] {
            for (int16_t slot = 1; slot < kTaskSlotCount; ++slot) task_create(slot, sleep_for_ever);
        },
        [&] {
            // The scheduler has returned, but the abandoned tasks still hold their contexts: slots
            // 1 to 15 and the clock task in slot 0. task_stacks_init is what gives them up.
            live_in_cycle = console::test::live_contexts();
            task_stacks_init();
            live_after = console::test::live_contexts();
        });
    EXPECT_GE(live_in_cycle, kTaskSlotCount);
    EXPECT_EQ(live_after, 0);
}

TEST(TaskScheduler, CyclesAfterCyclesKeepTheStackPoolLevel) {
    size_t early = 0, late = 0;
    // All the cycles share one console run and so one stack pool, which is why run_cycle is not
    // used. Slot 0 holds an ordinary task here, so there is no clock task and no frame budget.
    harness::run_console([&] {
        for (int cycle = 0; cycle < 30; ++cycle) {
            game_state.leave_flag = 0;
            game_state_clear();
            task_stacks_init();
            for (int16_t slot = 0; slot < kTaskSlotCount; ++slot)
                task_create(slot, [] {
                    // Every slot replaces itself in frame 0, so each cycle uses two tasks a slot.
                    // The new ones sleep in frame 1, and in frame 2 slot 0 wakes first and ends
                    // the cycle.
                    task_replace(game_state.current_slot_number, [] {
                        task_sleep(1);
                        game_state.leave_flag = 1;
                        sleep_for_ever();
                    });
                });
            task_scheduler();
            // By now the pool has had a few cycles to reach its working size. Both readings are
            // taken just after the scheduler returns and before the stacks are set again, so they
            // compare like with like.
            if (cycle == 5) early = console::test::stack_pool_bytes_in_use();
        }
        late = console::test::stack_pool_bytes_in_use();
        game_state.leave_flag = 0;
        game_state_clear();
        task_stacks_init();
    });
    EXPECT_EQ(early, late);
}

// A task that runs past its stack stops the program, naming its slot.
TEST(TaskSchedulerDeathTest, ATaskRunningPastItsStackStopsTheProgramNamingItsSlot) {
    // This style runs the death test in a freshly started process instead of a bare fork, which
    // matters when the program has threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(run_cycle(2, [] { task_create(4, [] { harness::overrun_stack(); }); }),
                 "stack overflow: fibre \"mira2 task 4\" of thread \"user_main\"");
}

}  // namespace
