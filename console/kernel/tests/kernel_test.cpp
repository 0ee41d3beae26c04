// The kernel's run order, wake-up counts, semaphores, callbacks, delays and
// the vertical blank, on the virtual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/graphics/display.h"
#include "console/kernel/contexts_testhooks.h"
#include "console/kernel/kernel.h"
#include "console/kernel/kernel_testhooks.h"
#include "testing/harness/run_console.h"

namespace {

// Threads and tests append to this one log. Console threads are fibres on one host thread, so the
// order of entries is the order in which the threads ran. A test that compares the log clears it
// first, since it outlives the run.
std::vector<std::string> g_log;
// Carries an id from the thread that creates an object to the one that uses it: a semaphore for
// sema_waiter, but a callback in callback_owner.
int g_sema = 0;

// The tag is built from len bytes, not up to a terminator: a start with length 1 and "a" gives the
// tag "a". The 7 is what a later WaitThreadEnd returns.
int log_thread(uint32_t len, void* args) {
    std::string tag(static_cast<const char*>(args), len);
    g_log.push_back(tag + " start");
    console::SleepThread();
    g_log.push_back(tag + " woke");
    return 7;
}

// The started thread runs up to its sleep before StartThread returns, and to its end before
// WakeupThread returns. The wait therefore finds a thread that has already ended and still gets
// its 7, because the thread was not deleted.
TEST(Kernel, HigherPriorityThreadPreemptsAtStartAndWake) {
    g_log.clear();
    auto r = harness::run_console([] {
        const int id = console::CreateThread("task", log_thread, 20, 0x1000);
        ASSERT_GT(id, 0);
        console::StartThread(id, 1, "a");  // priority 20 outranks user_main (32): runs at once
        g_log.push_back("main after start");
        console::WakeupThread(id);
        g_log.push_back("main after wake");
        EXPECT_EQ(console::WaitThreadEnd(id), 7);
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a start", "main after start", "a woke", "main after wake"}));
}

// With priority 50 below user_main's 32, neither the start nor the wake switches threads. The low
// thread gets its turns only while main is in a delay.
TEST(Kernel, LowerPriorityThreadWaitsUntilMainBlocks) {
    g_log.clear();
    harness::run_console([] {
        const int id = console::CreateThread("low", log_thread, 50, 0x1000);
        console::StartThread(id, 1, "b");
        g_log.push_back("main goes on");
        console::DelayThread(1000);
        g_log.push_back("main after delay");
        console::WakeupThread(id);
        // Without this second delay the entry would return, and the run end, before "b woke" is
        // logged.
        console::DelayThread(1000);
    });
    EXPECT_EQ(g_log, (std::vector<std::string>{"main goes on", "b start", "main after delay", "b woke"}));
}

int counting_sleeper(uint32_t, void*) {
    for (int i = 0; i < 3; ++i) {
        console::SleepThread();
        g_log.push_back("slept " + std::to_string(i));
    }
    return 0;
}

TEST(Kernel, WakeupBeforeSleepIsKept) {
    g_log.clear();
    harness::run_console([] {
        const int id = console::CreateThread("sleeper", counting_sleeper, 50, 0);
        // Wake-ups sent before the start must survive it: two are counted here, so the first two
        // of the three sleeps return at once.
        console::WakeupThread(id);  // dormant: counted
        console::WakeupThread(id);
        console::StartThread(id);
        console::DelayThread(100);  // it runs: two sleeps return at once, the third blocks
        EXPECT_EQ(g_log.size(), 2u);
        // The two counted wake-ups are spent and the thread is blocked in its third sleep. The
        // next wake ends that sleep instead of being counted, which brings the log to 3 entries.
        EXPECT_EQ(console::CancelWakeupThread(id), 0);
        console::WakeupThread(id);
        console::DelayThread(100);
        EXPECT_EQ(g_log.size(), 3u);
    });
}

// The second delay is a single microsecond, so rounding, or time charged for the calls between,
// would show up in the sums.
TEST(Kernel, DelaysAdvanceTheVirtualClockExactly) {
    harness::run_console([] {
        const uint64_t t0 = console::now_us();
        console::DelayThread(10000);
        EXPECT_EQ(console::now_us() - t0, 10000u);
        console::DelayThread(1);
        EXPECT_EQ(console::now_us() - t0, 10001u);
    });
}

int sema_waiter(uint32_t len, void* args) {
    std::string tag(static_cast<const char*>(args), len);
    const int r = console::WaitSema(g_sema, 1);
    g_log.push_back(tag + (r == 0 ? " got" : " error"));
    return 0;
}

TEST(Kernel, SemaphoreIsFifoAndSignalBeyondMaximumFails) {
    g_log.clear();
    harness::run_console([] {
        // The last two arguments are the starting count and the maximum: this semaphore starts
        // empty and holds at most 1, while the other starts full.
        g_sema = console::CreateSema("CALLBACK_SEMA", 0, 0, 1);
        const int other = console::CreateSema("CALLBACK_SEMA", 0, 1, 1);
        EXPECT_NE(g_sema, other);  // same name, distinct objects
        for (const char* tag : {"x", "y"}) {
            const int id = console::CreateThread("w", sema_waiter, 40, 0);
            console::StartThread(id, 1, tag);
        }
        // Both waiters rank below main and have not run yet. This delay lets them queue up, x
        // before y, so that the signals below show the order of the queue.
        console::DelayThread(10);  // both wait now, in order
        console::SignalSema(g_sema, 1);
        console::DelayThread(10);
        EXPECT_EQ(g_log, std::vector<std::string>{"x got"});
        console::SignalSema(g_sema, 1);
        console::DelayThread(10);
        EXPECT_EQ(g_log, (std::vector<std::string>{"x got", "y got"}));
        // The refused signal must leave the count alone: 1 of 1 stays 1, so one poll succeeds and
        // the next fails.
        EXPECT_EQ(console::SignalSema(other, 1), console::kErrorSemaOverflow);
        EXPECT_EQ(console::PollSema(other, 1), 0);  // the count stayed at 1
        EXPECT_LT(console::PollSema(other, 1), 0);  // and now it is empty
    });
}

// A waiter must not stay blocked on a semaphore that is gone: its wait returns a nonzero result,
// which sema_waiter logs as "error".
TEST(Kernel, DeleteSemaWakesWaitersWithAnError) {
    g_log.clear();
    harness::run_console([] {
        g_sema = console::CreateSema("s", 0, 0, 1);
        console::StartThread(console::CreateThread("w", sema_waiter, 40, 0), 1, "z");
        console::DelayThread(10);
        console::DeleteSema(g_sema);
        console::DelayThread(10);
    });
    EXPECT_EQ(g_log, std::vector<std::string>{"z error"});
}

int g_cb_runs = 0;
// Adds the value given to NotifyCallback, not 1, so a single run after a notify with 3 leaves
// g_cb_runs at 3.
int count_cb(int, int arg, void*) {
    g_cb_runs += arg;
    return 0;
}

int callback_owner(uint32_t, void*) {
    const int cb = console::CreateCallback("cb", count_cb, nullptr);
    g_sema = cb;
    console::DelayThread(5000);       // a notify meanwhile is only queued
    g_log.push_back("plain delay runs " + std::to_string(g_cb_runs));
    console::DelayThreadCB(5000);     // runs it
    g_log.push_back("cb delay runs " + std::to_string(g_cb_runs));
    return 0;
}

// The owner ranks below main, so the first delay lets it create its callback and enter the plain
// delay. The notify at 1000 us falls inside that delay of 5000, which ends with 0 runs; the
// servicing delay then delivers it. Main's last delay of 20000 outlasts both.
TEST(Kernel, CallbacksRunOnlyInServicingWaitsOnTheirThread) {
    g_log.clear();
    g_cb_runs = 0;
    harness::run_console([] {
        console::test::keep_logs(true);
        console::StartThread(console::CreateThread("owner", callback_owner, 40, 0));
        console::DelayThread(1000);
        console::NotifyCallback(g_sema, 3);
        console::DelayThread(20000);
    });
    EXPECT_EQ(g_log, (std::vector<std::string>{"plain delay runs 0", "cb delay runs 3"}));
    auto runs = console::test::callback_runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].thread, "owner");
}

int g_vblank_calls = 0;
bool g_handler_saw_interrupt = false;
void on_vblank(int, void*) {
    ++g_vblank_calls;
    // Each blank overwrites the flag, so the test sees the last call's answer. Both parts must
    // hold: the handler counts as an interrupt, and a blocking call from it is refused.
    g_handler_saw_interrupt = console::InInterrupt() && console::DelayThread(10) == console::kErrorIllegalContext;
}

TEST(Kernel, VblankHandlerRunsOncePerFrameOutsideThreads) {
    g_vblank_calls = 0;
    auto r = harness::run_console([] {
        console::RegisterSubIntrHandler(console::kVblankInterrupt, 0, on_vblank, nullptr);
        console::EnableSubIntr(console::kVblankInterrupt, 0);
        for (int i = 0; i < 60; ++i) console::display::WaitVblankStart();
        // Sixty blanks take exactly one second. Frames cut to whole microseconds would drift: 60
        // times 16666 is only 999960.
        EXPECT_EQ(console::now_us(), 1000000u);
    });
    EXPECT_EQ(g_vblank_calls, 60);
    EXPECT_TRUE(g_handler_saw_interrupt);
    EXPECT_EQ(r.vblanks, 60u);
}

int parked(uint32_t, void*) {
    console::SleepThread();  // for good
    return 0;
}

TEST(Kernel, RunEndsByFrameBudgetAndReleasesParkedThreads) {
    auto c = harness::test_config();
    c.frames = 5;
    auto r = harness::run_console(c, [] {
        console::StartThread(console::CreateThread("parked", parked, 50, 0));
        // The entry never returns, so only the budget of 5 frames can end this run, with one
        // thread still asleep.
        for (;;) console::display::WaitVblankStart();
    });
    EXPECT_EQ(r.end, console::RunEnd::FramesDone);
    EXPECT_EQ(r.vblanks, 5u);
}

// The only thread sleeps and nothing is left to wake it. The run must end with the stall code and
// a message that names the blocked thread.
TEST(Kernel, StallEndsTheRunWithAThreadDump) {
    auto c = harness::test_config();
    c.stall_seconds = 2;
    auto r = harness::run_console(c, [] { console::SleepThread(); });
    EXPECT_EQ(r.end, console::RunEnd::Stall);
    EXPECT_EQ(r.exit_code, console::kExitStall);
    EXPECT_NE(r.message.find("user_main"), std::string::npos);
}

int stays_in_yield(uint32_t, void*) {
    g_log.push_back("task runs");
    console::DelayThread(1000000);
    g_log.push_back("task resumed");  // never: it is terminated first
    return 0;
}

// Priority 20 lets the task log its first line and enter its delay of 1000000 us before it is
// terminated. Main then waits 2000000, past the moment that delay would have ended, so a task
// still alive would log its second line.
TEST(Kernel, TerminateDeleteUnwindsTheTargetWhichNeverRunsAgain) {
    g_log.clear();
    harness::run_console([] {
        const int id = console::CreateThread("task", stays_in_yield, 20, 0);
        console::StartThread(id);
        EXPECT_EQ(console::TerminateDeleteThread(id), 0);
        // The id went with the thread, so waiting on it is an error and yields no exit status.
        EXPECT_EQ(console::WaitThreadEnd(id), console::kErrorIllegalThreadId);
        console::DelayThread(2000000);
    });
    EXPECT_EQ(g_log, std::vector<std::string>{"task runs"});
}

// The loop never blocks, so console time stands still and cannot end the run. The watchdog ends
// the whole process, which is why the run sits inside EXPECT_EXIT.
TEST(KernelDeathTest, WatchdogStopsAThreadThatNeverBlocks) {
    auto c = harness::test_config();
    c.watchdog_seconds = 2;
    EXPECT_EXIT(harness::run_console(c, [] {
        volatile uint64_t sink = 0;
        for (;;) sink = sink + console::now_us();  // the clock cannot move on
    }), ::testing::ExitedWithCode(console::kExitStall), "watchdog: thread \"user_main\"");
}

int exits_deleted(uint32_t, void*) { console::ExitDeleteThread(3); }

// A thread that deletes itself as it ends gives its stack back as soon as it
// has left it, as a music thread started and ended once a track does: a long
// run of tracks keeps the pool level for the other threads and the contexts.
TEST(Kernel, AThreadThatDeletesItselfAsItEndsGivesItsStackBackAtOnce) {
    harness::run_console([] {
        // Taken inside the run, so the stack of user_main is already part of the figure and only
        // the tracks' stacks could change it.
        const size_t before = console::test::stack_pool_bytes_in_use();
        for (int track = 0; track < 8; ++track) {
            const int id = console::CreateThread("bgm_thread", exits_deleted, 21, 0x5000);
            ASSERT_GT(id, 0);
            ASSERT_EQ(console::StartThread(id), 0);  // it runs at once (a higher priority) and ends
            // The thread deleted itself before StartThread returned, so its status 3 can no longer
            // be fetched.
            EXPECT_EQ(console::WaitThreadEnd(id), console::kErrorIllegalThreadId) << "track " << track;
            EXPECT_EQ(console::test::stack_pool_bytes_in_use(), before) << "after track " << track;
        }
    });
}

// The failure is tied to the name: a thread with the same entry, priority and stack size but
// another name is still created and runs.
TEST(Kernel, ThreadCreationFailureCanBeInjectedByName) {
    harness::run_console([] {
        console::test::fail_create_thread("bgm_thread");
        EXPECT_LT(console::CreateThread("bgm_thread", exits_deleted, 21, 0x5000), 0);
        const int id = console::CreateThread("other", exits_deleted, 21, 0x5000);
        EXPECT_GT(id, 0);
        console::StartThread(id);
        EXPECT_EQ(console::WaitThreadEnd(id), console::kErrorIllegalThreadId);
    });
}

}  // namespace
