// The task kernel on its console threads: which task runs in which scan of
// which frame (the frame work on every fifth pass, sleeps counted by the
// vertical blanks, wakes in the same pass when the woken slot comes later),
// registers kept across a switch, the restart on the reset word's pass and
// the free list, which never holds more than its 16 areas.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/tallowmere/tests/kernel_fixture.h"
#include "shell/graphics/menus/pause_menu_scene.h"

namespace tallowmere_test {
namespace {

std::vector<TaskRun> g_log;
std::vector<int> g_free;  // the free list's count at each logged run

void note() {
    g_log.push_back(current_run());
    g_free.push_back(g_task_kernel.free_count);
}

void create(uint8_t slot, M68kRoutine entry) {
    M68kRegs.D0 = slot;
    M68kRegs.A0 = m68k_address(reinterpret_cast<const void*>(entry));
    task_create();
}

void sleeper() {
    note();
    sleep_frames(3);
    note();
    task_exit();
}

void waiter() {
    note();
    sleep_frames(0);  // until woken
    note();
    M68kRegs.D0 = 0x00;
    M68kRegs.D1 = 0;
    task_wake();
    for (;;) sleep_frames(0);
}

void timing_boot() {
    note();
    create(0x10, sleeper);
    create(0x20, waiter);
    sleep_frames(1);
    note();
    M68kRegs.D0 = 0x20;
    M68kRegs.D1 = 0;
    task_wake();  // slot 0x20 comes later in this scan
    sleep_frames(1);  // woken by slot 0x20 before the frame is out
    for (;;) {
        note();
        sleep_frames(1);
    }
}

TEST(TaskKernel, ScansFramesSleepsAndWakes) {
    const ProgramState kept;
    g_log.clear(), g_free.clear();
    const console::RunResult r = run_kernel(timing_boot, 8);
    EXPECT_EQ(r.end, console::RunEnd::FramesDone) << r.message;
    std::vector<TaskRun> log;
    for (const TaskRun& run : g_log)
        if (run.frame <= 4) log.push_back(run);
    const std::vector<TaskRun> want = {
        {1, 1, 0x00}, {1, 1, 0x10}, {1, 1, 0x20},  // the first pass does the frame work
        {2, 1, 0x00}, {2, 1, 0x20},                // woken in the same scan
        {2, 2, 0x00},                              // woken by a later slot: the next pass
        {3, 1, 0x00},
        {4, 1, 0x00}, {4, 1, 0x10},                // after the third vblank_irq
    };
    EXPECT_EQ(log, want);
    // Areas: 16 less one a task alive at the moment of the run.
    ASSERT_GE(g_free.size(), 9u);
    EXPECT_EQ(g_free[0], 15);
    EXPECT_EQ(g_free[1], 13);  // boot, sleeper and waiter created
    EXPECT_EQ(g_free[2], 13);
    EXPECT_EQ(g_free.back(), 14);  // the sleeper has exited
}

// A task's data and address registers survive its sleep although other tasks
// and the scheduler change them.
int32_t g_d[8];
uint32_t g_a[7];
bool g_kept = false;

void scribbler() {
    for (;;) {
        for (int i = 0; i < 8; ++i) M68kRegs.d(i) = -1;
        for (int i = 0; i < 7; ++i) M68kRegs.a(i) = 0xDEAD0000u + static_cast<uint32_t>(i);
        sleep_frames(1);
    }
}

void keeper() {
    create(0x30, scribbler);
    for (int i = 0; i < 8; ++i) M68kRegs.d(i) = 0x11110000 + i;
    for (int i = 0; i < 7; ++i) M68kRegs.a(i) = 0x22220000u + static_cast<uint32_t>(i);
    M68kRegs.D0 = 0x11110002;  // a sleep of 2 frames, the high word kept
    task_sleep();
    g_kept = true;
    for (int i = 0; i < 8; ++i) g_d[i] = M68kRegs.d(i);
    for (int i = 0; i < 7; ++i) g_a[i] = M68kRegs.a(i);
    for (;;) sleep_frames(1);
}

TEST(TaskKernel, RegistersSurviveASwitch) {
    const ProgramState kept;
    g_kept = false;
    run_kernel(keeper, 6);
    ASSERT_TRUE(g_kept);
    EXPECT_EQ(g_d[0], 0x11110002);
    for (int i = 1; i < 8; ++i) EXPECT_EQ(g_d[i], 0x11110000 + i) << "D" << i;
    for (int i = 0; i < 7; ++i) EXPECT_EQ(g_a[i], 0x22220000u + static_cast<uint32_t>(i)) << "A" << i;
}

// The reset word raised in frame 2 restarts the program at the next frame
// work (frame 3), on that pass: slots 0x50 and 0xE0 are killed, 0x40 is not,
// and after the reset the free list holds every area but the new task 0x00's.
int g_restarts = 0;
std::vector<uint8_t> g_states_after;

void idle() {
    note();
    for (;;) sleep_frames(1);
}

void restart_boot() {
    note();
    if (g_restarts++ == 0) {
        create(0x40, idle);
        create(0x50, idle);
        create(0xE0, idle);
        sleep_frames(1);
        note();
        g_task_kernel.reset_word = 1;
        sleep_frames(1);
        ADD_FAILURE() << "ran again after the reset word";
    }
    for (const M68kTaskSlot& slot : g_task_kernel.slots) g_states_after.push_back(slot.state);
    for (;;) sleep_frames(1);
}

TEST(TaskKernel, ResetWordRestartsOnItsPassWithAWholeFreeList) {
    const ProgramState kept;
    g_log.clear(), g_free.clear(), g_states_after.clear();
    g_restarts = 0;
    run_kernel(restart_boot, 6);
    EXPECT_EQ(g_restarts, 2);
    std::vector<TaskRun> log;
    for (const TaskRun& run : g_log)
        if (run.frame <= 3) log.push_back(run);
    const std::vector<TaskRun> want = {
        {1, 1, 0x00}, {1, 1, 0x40}, {1, 1, 0x50}, {1, 1, 0xE0},  // each idle task notes its start
        {2, 1, 0x00},  // raises the reset word
        {3, 2, 0x00},  // restarted in frame 3's work pass; the scan of the next pass runs it
    };
    EXPECT_EQ(log, want);
    ASSERT_EQ(g_states_after.size(), 16u);
    for (int i = 1; i < 16; ++i) EXPECT_EQ(g_states_after[i], kTaskFree) << "slot " << i;
    EXPECT_EQ(g_free.back(), 15);
    for (int n : g_free) EXPECT_LE(n, 16);
}

// The pause menu's end of play raises the restart-pending word: the restart
// comes at the very next pass, frame work or not.
void menu_boot() {
    note();
    if (g_restarts++ == 0) {
        pause_menu_end_play_hook();
        sleep_frames(1);
        ADD_FAILURE() << "ran again after the end of play";
    }
    for (;;) sleep_frames(1);
}

TEST(TaskKernel, PauseMenuEndOfPlayRestartsAtTheNextPass) {
    const ProgramState kept;
    g_log.clear(), g_free.clear();
    g_restarts = 0;
    run_kernel(menu_boot, 3);
    EXPECT_EQ(g_restarts, 2);
    ASSERT_GE(g_log.size(), 2u);
    EXPECT_EQ(g_log[0], (TaskRun{1, 1, 0x00}));
    EXPECT_EQ(g_log[1], (TaskRun{1, 3, 0x00}));  // restarted in pass 2; pass 3 scans
    EXPECT_EQ(g_task_kernel.restart_pending, 0u);
}

TEST(TaskKernel, CreateOnASlotInUseGivesItsAreaBack) {
    const ProgramState kept;
    ProgramState::clear();
    task_free_list_rebuild();
    const struct {
        uint8_t slot;
        int free_after;
    } steps[] = {{0x00, 15}, {0x10, 14}, {0x10, 14}, {0x00, 14}, {0xF0, 13}};
    for (const auto& s : steps) {
        M68kRegs.D0 = s.slot;
        M68kRegs.A0 = 0x1234;
        task_create();
        EXPECT_EQ(g_task_kernel.free_count, s.free_after) << "slot " << int{s.slot};
        EXPECT_EQ(task_slot(s.slot).state, kTaskNew);
        EXPECT_EQ(task_slot(s.slot).entry, 0x1234u);
    }
    M68kRegs.D0 = 0x10;
    task_kill();
    EXPECT_EQ(g_task_kernel.free_count, 14);
    task_kill();  // already free: nothing comes back twice
    EXPECT_EQ(g_task_kernel.free_count, 14);
    // Every area is owned once: by a slot in use or by the list.
    std::vector<uint32_t> owned(g_task_kernel.free_list, g_task_kernel.free_list + g_task_kernel.free_count);
    for (const M68kTaskSlot& slot : g_task_kernel.slots)
        if (slot.state != kTaskFree) owned.push_back(slot.stack_top);
    std::sort(owned.begin(), owned.end());
    EXPECT_EQ(std::adjacent_find(owned.begin(), owned.end()), owned.end());
    EXPECT_EQ(owned.size(), 16u);
}

TEST(TaskKernel, SleepWordIsStoredStateFirst) {
    const ProgramState kept;
    ProgramState::clear();
    // task_suspend and task_wake write the two bytes; state sits first.
    M68kRegs.D0 = 0x30;
    M68kRegs.D1 = 0x7F05;
    task_wake();
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&task_slot(0x30));
    EXPECT_EQ(bytes[0], kTaskReady);
    EXPECT_EQ(bytes[1], 5);
    task_suspend();
    EXPECT_EQ(bytes[0], kTaskSuspended);
    EXPECT_EQ(bytes[1], 0);
}

// Outside a task a sleep has nothing to suspend and returns at once, its
// registers kept; an end of task has no task to end and stops the program.
TEST(TaskKernel, OutsideATaskSleepReturnsAndExitStops) {
    const ProgramState kept;
    ProgramState::clear();
    task_free_list_rebuild();
    M68kRegs.D0 = 3;
    M68kRegs.A3 = 0x5678;
    task_sleep();
    EXPECT_EQ(M68kRegs.D0, 3);
    EXPECT_EQ(M68kRegs.A3, 0x5678u);
    for (const M68kTaskSlot& slot : g_task_kernel.slots) EXPECT_EQ(slot.state, kTaskFree);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(task_exit(), "task_exit called outside a task");
}

}  // namespace
}  // namespace tallowmere_test
