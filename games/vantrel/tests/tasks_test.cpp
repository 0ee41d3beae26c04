// The task scheduler: round robin in slot order on vertical blanks, the
// wake-up counts, suspension, kills and replacements, and a long run of
// eighteen tasks that keeps its stacks level.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console/kernel/contexts_testhooks.h"
#include "games/vantrel/tests/task_fixture.h"

namespace {

using namespace vantrel;
using vantrel_test::g_log;
using vantrel_test::note;
using vantrel_test::run_tasks;
using vantrel_test::every_frame;
using Log = std::vector<std::string>;

// Each entry of expected is a noted name and the count of blanks at that moment, so a run of 3
// frames ends with entries at @2. setup is a plain function pointer: its lambdas, and the tasks
// they create, can capture nothing.
struct OrderCase {
    const char* what;
    int frames;
    void (*setup)();
    Log expected;
};

const OrderCase kOrderCases[] = {
    {"slots 6 and 16 sleeping a frame at a time run 6 then 16 at every blank", 3,
     [] {
         // Created in the opposite order to show that the slot number, not the order of creation,
         // decides who runs first.
         task_create(16, [] { every_frame("16"); });
         task_create(6, [] { every_frame("6"); });
     },
     {"6@0", "16@0", "6@1", "16@1", "6@2", "16@2"}},
    {"a sleep of 0 yields; the scan goes on after the slot that ran last", 5,
     [] {
         task_create(3, [] {
             for (;;) {
                 note("3");
                 // Slot 3 still gets one turn a blank. At blank 2 slot 4 comes first, because slot
                 // 3 was the last to run, at blank 1, and the scan goes on from there.
                 task_sleep(0);
             }
         });
         task_create(4, [] {
             for (;;) {
                 note("4");
                 task_sleep(2);
             }
         });
     },
     {"3@0", "4@0", "3@1", "4@2", "3@2", "3@3", "4@4", "3@4"}},
    {"a new task runs at its creator's switch, after the runnable slots the scan meets first", 2,
     [] {
         task_create(8, [] {
             note("8");
             // Slot 8 ran last, so the scan reaches 12 first and has to wrap round to find 2,
             // although 2 was created earlier.
             task_create(2, [] { every_frame("2"); });
             task_create(12, [] { every_frame("12"); });
             for (;;) task_sleep(1);
         });
     },
     {"8@0", "12@0", "2@0", "12@1", "2@1"}},
    {"a sleep of 3 with two frames counted and not applied wakes three blanks later", 7,
     [] {
         task_create(5, [] {
             // Waiting here holds the scheduler back while the blanks go on being counted. The
             // sleep then starts at blank 2 and must end at 2 + 3 = 5; charging the two waiting
             // frames to it would end it at 3.
             console::WaitForInterrupt();  // two blanks counted, the scheduler not yet run
             console::WaitForInterrupt();
             note("5 sleeps");
             task_sleep(3);
             note("5 wakes");
             for (;;) task_sleep(100);
         });
     },
     {"5 sleeps@2", "5 wakes@5"}},
    {"a suspended task keeps its count and waits only the frames it still had", 15,
     [] {
         task_create(4, [] {
             note("4 sleeps");
             task_sleep(10);
             note("4 wakes");
             for (;;) task_sleep(100);
         });
         task_create(5, [] {
             task_sleep(3);
             // By blank 3 slot 4 has used three of its ten frames. The remaining seven run from
             // the resume at blank 6, so it wakes at 13.
             task_suspend(4);
             note("suspend 4");
             task_sleep(3);
             task_resume(4);
             note("resume 4");
             for (;;) task_sleep(100);
         });
     },
     {"4 sleeps@0", "suspend 4@3", "resume 4@6", "4 wakes@13"}},
    {"killing a task's creator leaves the task running; the killed task never runs again", 4,
     [] {
         task_create(9, [] {
             task_create(10, [] { every_frame("10"); });
             every_frame("9");
         });
         task_create(11, [] {
             task_sleep(1);
             // Slot 9 has already had its turn at blank 1, being lower than 11, so "9@1" still
             // appears before the kill.
             task_kill(9);
             note("kill 9");
             for (;;) task_sleep(1);
         });
     },
     {"9@0", "10@0", "9@1", "10@1", "kill 9@1", "10@2", "10@3"}},
    {"a replaced task starts over at its new entry, the old code left for good", 3,
     [] {
         task_create(7, [] {
             note("first");
             // The new entry runs within the same blank, hence "second@0". A replacement can
             // itself be replaced, and control does not come back to the line after the call.
             task_replace([] {
                 note("second");
                 task_sleep(1);
                 task_replace([] { every_frame("third"); });
             });
             note("first goes on");
         });
     },
     {"first@0", "second@0", "third@1", "third@2"}},
    {"an exited task's slot is free and takes a new task", 3,
     [] {
         task_create(2, [] {
             note("2 exits");
             task_exit();
         });
         task_create(3, [] {
             task_sleep(1);
             note(task_is_alive(2) ? "2 alive" : "2 free");
             // Slot 3 creates the task during blank 1 and the scan still reaches slot 2 before
             // that blank is over, hence "new 2@1".
             task_create(2, [] { every_frame("new 2"); });
             for (;;) task_sleep(1);
         });
     },
     {"2 exits@0", "2 free@1", "new 2@1", "new 2@2"}},
};

TEST(TaskScheduler, RunsTheTasksInSlotOrderOnTheVerticalBlanks) {
    for (const OrderCase& c : kOrderCases) {
        const console::RunResult r = run_tasks(c.frames, c.setup);
        // FramesDone shows that the run used up its frames and did not stop for another reason;
        // the message tells which.
        EXPECT_EQ(r.end, console::RunEnd::FramesDone) << c.what << ": " << r.message;
        EXPECT_EQ(g_log, c.expected) << c.what;
    }
}

// An accepted call returns its slot and a refused one returns -1. The log shows that the refused
// entries did not run and that the first task in slot 7 was left as it was.
TEST(TaskScheduler, CreateRefusesSlotsOutsideTheTableAndSlotsInUse) {
    int results[4] = {};
    run_tasks(2, [&] {
        results[0] = task_create(18, [] { note("18"); });
        results[1] = task_create(-1, [] { note("-1"); });
        results[2] = task_create(7, [] { every_frame("first 7"); });
        results[3] = task_create(7, [] { every_frame("second 7"); });
    });
    EXPECT_EQ(results[0], -1);
    EXPECT_EQ(results[1], -1);
    EXPECT_EQ(results[2], 7);
    EXPECT_EQ(results[3], -1);
    EXPECT_EQ(g_log, (Log{"first 7@0", "first 7@1"}));
}

TEST(TaskScheduler, SleepsWhileFramesAreNotCountedReturnAtOnce) {
    run_tasks(2, [] {
        task_create(1, [] {
            frame_counting = 0;
            task_sleep(1);  // no switch: slot 2 waits
            note("1 goes on");
            // Counting must be on again before every_frame: with sleeps that return at once its
            // endless loop would not give slot 2 a turn.
            frame_counting = 1;
            every_frame("1");
        });
        task_create(2, [] { every_frame("2"); });
    });
    EXPECT_EQ(g_log, (Log{"1 goes on@0", "1@0", "2@0", "1@1", "2@1"}));
}

TEST(TaskScheduler, KillAllFreesEverySlotAndStopsTheCount) {
    run_tasks(3, [] {
        for (int s = 0; s < 6; ++s) task_create(s, [] { every_frame("t"); });
        // Slot 17 comes after the six others in each blank, so they have noted twice, 6 * 2 = 12
        // entries, before it kills them. That puts its own two notes at indexes 12 and 13.
        task_create(17, [] {
            task_sleep(1);
            task_kill_all();
            int alive = 0;
            // The caller's own slot is counted as free too, though its code goes on running until
            // task_exit.
            for (int s = 0; s < kTaskSlots; ++s) alive += task_is_alive(s);
            note("alive " + std::to_string(alive) + ", counting " + std::to_string(frame_counting));
            note("live contexts " + std::to_string(console::test::live_contexts()));
            // task_kill_all leaves the counting off, and the new task's sleeps switch and wake
            // only with it on.
            frame_counting = 1;
            task_create(0, [] { every_frame("after"); });
            task_exit();
        });
    });
    ASSERT_GE(g_log.size(), 14u);  // six tasks at blanks 0 and 1, then slot 17
    EXPECT_EQ(g_log[12], "alive 0, counting 0@1");
    EXPECT_EQ(g_log[13], "live contexts 1@1") << "only the caller's own context is left running";
    EXPECT_EQ(g_log.back(), "after@2");
}

// Eighteen tasks created, replaced, exited and killed for 3000 frames: the
// live contexts are the slots in use, the pool keeps its level, and no stack
// grows.
struct LongRun {
    size_t pool_early = 0, pool_late = 0;
    int live_late = -1, alive_late = -1;
    uint32_t deepest = 0;
    int replaces = 0, kills = 0, exits = 0;
} g_run;

void worker();

void worker_other() {
    // Twice the array of worker, so the deepest stack must pass 2048 bytes. volatile keeps the
    // array in the code, and its first byte has to survive the sleep.
    volatile char frame[2048];
    frame[0] = 1;
    task_sleep(1);
    if (frame[0] == 1) task_replace(worker);
}

void worker() {
    for (int turn = 0;; ++turn) {
        volatile char frame[1024];
        frame[turn % 1024] = 1;
        task_sleep(1 + task_current % 3 + frame[0] * 0);
        // On its fifth turn a worker becomes worker_other, which turns back into worker with turn
        // at 0 again. Slots 0, 5, 10 and 15 do not get here, as they exit on their third turn.
        if (turn == 4) {
            ++g_run.replaces;
            task_replace(worker_other);
        }
        if (turn == 2 && task_current % 5 == 0) {
            ++g_run.exits;
            task_exit();
        }
    }
}

void driver() {
    for (int frame = 1;; ++frame) {
        // 7 and 17 have no common factor, so the victims go round slots 0 to 16; the driver's own
        // slot 17 is out of reach. Frame 3 gives 21 % 17 = 4.
        const int victim = (frame * 7) % 17;
        if (frame % 3 == 0 && task_is_alive(victim)) {
            task_kill(victim);
            ++g_run.kills;
        }
        // Slots freed by a kill or an exit are filled again before the driver sleeps, so the
        // measurements below find the same number of slots in use.
        for (int s = 0; s < 17; ++s)
            if (!task_is_alive(s)) task_create(s, worker);
        if (frame % 11 == 0) task_suspend((frame / 11) % 17);
        // Undoes the suspension of five frames earlier: frame 11 suspends slot 1, and frame 16
        // gives (16 - 5) / 11 = 1.
        if (frame % 11 == 5) task_resume(((frame - 5) / 11) % 17);
        if (frame == 20) g_run.pool_early = console::test::stack_pool_bytes_in_use();
        // Late enough for thousands of frames of changes, yet inside the 3000 the run lasts.
        if (frame == 2990) {
            g_run.pool_late = console::test::stack_pool_bytes_in_use();
            g_run.live_late = console::test::live_contexts();
            g_run.alive_late = 0;
            for (int s = 0; s < kTaskSlots; ++s) g_run.alive_late += task_is_alive(s);
            for (const auto& c : console::test::contexts()) g_run.deepest = std::max(g_run.deepest, c.high_water);
        }
        task_sleep(1);
    }
}

TEST(TaskScheduler, ALongRunOfEighteenTasksKeepsItsStacksLevel) {
    g_run = {};
    const console::RunResult r = run_tasks(3000, [] {
        for (int s = 0; s < 17; ++s) task_create(s, worker);
        task_create(17, driver);
    });
    EXPECT_EQ(r.end, console::RunEnd::FramesDone) << r.message;
    // These minimums prove that the run really replaced, killed and exited tasks; without them
    // level stacks would mean little.
    EXPECT_GT(g_run.replaces, 1000);
    EXPECT_GT(g_run.kills, 500);
    EXPECT_GT(g_run.exits, 100);
    EXPECT_NE(g_run.pool_early, 0u);
    EXPECT_EQ(g_run.pool_late, g_run.pool_early) << "the pool keeps its level";
    EXPECT_EQ(g_run.live_late, g_run.alive_late) << "a context lives for each slot in use, no more";
    EXPECT_GT(g_run.deepest, 2048u);
    EXPECT_LT(g_run.deepest, 32u * 1024) << "replacements do not pile frames up";
}

}  // namespace
