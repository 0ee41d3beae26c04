// The hand-over of a scheduler on "user_main" (priority 32) and its task
// threads ranked below it (111): the scheduler wakes a task and sleeps; the
// task wakes the scheduler, is preempted at that call and sleeps only when it
// runs again, so the scheduler's next wake is counted and that sleep returns
// at once. A task ends by waking the scheduler and deleting itself; a task
// still inside its hand-over can be terminated and never runs again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/kernel/kernel.h"
#include "testing/harness/run_console.h"

namespace {

std::vector<std::string> g_log;
int g_scheduler = 0;

int handing_task(uint32_t, void*) {
    for (int round = 1;; ++round) {
        g_log.push_back("task runs " + std::to_string(round));
        console::WakeupThread(g_scheduler);
        g_log.push_back("task after its wake " + std::to_string(round));
        if (round == 3) console::ExitDeleteThread(0);
        console::SleepThread();
    }
}

int yielding_task(uint32_t, void*) {
    g_log.push_back("second task runs");
    console::WakeupThread(g_scheduler);
    g_log.push_back("second task after its wake");
    console::SleepThread();
    return 0;
}

TEST(KernelHandOver, SchedulerAndTasksBelowIt) {
    g_log.clear();
    const console::RunResult r = harness::run_console([] {
        g_scheduler = console::GetThreadId();
        const int task = console::CreateThread("TaskThread[00] 0x00000000", handing_task, 111, 0x2000);
        ASSERT_GT(task, 0);
        console::StartThread(task);  // ranks below: does not run yet
        g_log.push_back("scheduler started it");
        for (int round = 1; round <= 3; ++round) {
            if (round > 1) console::WakeupThread(task);  // the task has not slept yet: counted
            console::SleepThread();
            g_log.push_back("scheduler back " + std::to_string(round));
        }
        console::DelayThread(100);  // the task runs on and ends itself
        EXPECT_LT(console::WakeupThread(task), 0) << "the ended task is deleted";

        const int second = console::CreateThread("TaskThread[01] 0x00000000", yielding_task, 111, 0x2000);
        console::StartThread(second);
        console::SleepThread();
        g_log.push_back("scheduler back from the second");
        EXPECT_GE(console::TerminateDeleteThread(second), 0);  // inside its hand-over
        console::DelayThread(100);
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    const std::vector<std::string> want = {
        "scheduler started it",
        "task runs 1",           "scheduler back 1",
        "task after its wake 1", "task runs 2",      "scheduler back 2",
        "task after its wake 2", "task runs 3",      "scheduler back 3",
        "task after its wake 3",
        "second task runs",      "scheduler back from the second",
    };
    EXPECT_EQ(g_log, want);
}

}  // namespace
