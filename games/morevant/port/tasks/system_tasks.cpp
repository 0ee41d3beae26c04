#include "games/morevant/port/tasks/system_tasks.h"

#include "console/kernel/contexts.h"
#include "console/kernel/memory.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/machine/port_calls.h"
#include "games/morevant/port/machine/w65_ops.h"
#include "games/morevant/program/program_entries.h"

namespace morevant {

SystemTaskContext system_task_contexts[kSystemTasks] = {
    {nullptr, -1, 0, 0}, {nullptr, -1, 1, 0}, {nullptr, -1, 2, 0}, {nullptr, -1, 3, 0},
    {nullptr, -1, 4, 0}, {nullptr, -1, 5, 0}, {nullptr, -1, 6, 0}};
int32_t current_task = 0;
uint16_t system_task_saved_d[kSystemTasks];

namespace {

const char* const kTaskNames[kSystemTasks] = {"system task 0", "system task 1", "system task 2", "system task 3",
                                              "system task 4", "system task 5", "system task 6"};

// The context the scheduler runs on (the run's), -1 while no run schedules.
int g_scheduler_context = -1;
// Set by system_task_start: the task starts on a fresh stack when next picked.
bool g_fresh[kSystemTasks];
// Set by a wait for the scheduler: the offset after which the scan goes on.
uint32_t g_wait_offset = 0;
bool g_waited = false;

uint8_t* wram(uint32_t address) { return wram7e(address); }

bool valid_offset(uint32_t offset) {
    return offset % kSystemTaskSlotBytes == 0 && offset < kSystemTasks * kSystemTaskSlotBytes;
}

// The bottom of every system task's context: the task starter runs the body
// that $7E:003F chooses. A body never returns; one that does ends its task as
// its own end would.
void task_main(void*) {
    system_task_starter();
    system_task_wait(0, 0);
}

// The index of the system task whose context is running, or -1.
int running_task() {
    const int running = console::context_current();
    for (int i = 0; i < kSystemTasks; ++i)
        if (system_task_contexts[i].context == running && running > 0) return i;
    return -1;
}

// Goes on in task i's context: afresh after it was armed, else where it waits.
void dispatch(int i, bool start) {
    SystemTaskContext& c = system_task_contexts[i];
    if (start || g_fresh[i] || c.context <= 0) {
        g_fresh[i] = false;
        const int id = console::context_renew(c.context, kTaskNames[i], task_main, nullptr);
        if (id <= 0) console::fatal("morevant: no host stack left for system task %d", i);
        c.context = id;
    }
    if (console::context_switch(c.context) != 0) console::fatal("morevant: system task %d cannot be resumed", i);
}

// No task is ready: the frame step, then a new scan.
void frame_step() {
    video_task_tick();
    game_frame_interrupt();
}

}  // namespace

uint8_t* system_task_slot(int i) { return wram(kSystemTaskSlots + kSystemTaskSlotBytes * static_cast<uint32_t>(i)); }

void system_task_contexts_set_up() {
    for (int i = 0; i < kSystemTasks; ++i) {
        SystemTaskContext& c = system_task_contexts[i];
        c.state = system_task_slot(i) + kTaskState;
        c.index = static_cast<uint16_t>(i);
        c.unused = 0;
        g_fresh[i] = true;
    }
}

void system_task_start(uint32_t entry, uint32_t parameter, uint32_t offset) {
    offset &= 0xFF;
    if (!valid_offset(offset)) return;
    uint8_t* slot = wram(kSystemTaskSlots + offset);
    slot[kTaskEntry] = static_cast<uint8_t>(entry);
    slot[kTaskState] = kTaskStartPending;
    slot[kTaskParameter] = static_cast<uint8_t>(parameter);
    wr16(slot + kTaskWord2, rd16(slot + kTaskWord4));
    g_fresh[offset / kSystemTaskSlotBytes] = true;
}

void system_task_wait(uint32_t mode, uint32_t frames) {
    const int i = running_task();
    if (i < 0 || g_scheduler_context < 0) console::fatal("morevant: system_task_wait outside a system task");
    const uint32_t offset = *wram(kCurrentTaskOffset);
    uint8_t* slot = wram(kSystemTaskSlots + (valid_offset(offset) ? offset : kSystemTaskSlotBytes * i));
    if (mode != 0) {
        slot[kTaskSleepCount] = static_cast<uint8_t>(frames);
        slot[kTaskState] = kTaskSleeping;
        g_fresh[i] = false;  // it resumes here, even after it armed its own slot
    } else {
        slot[kTaskState] = kTaskFree;
    }
    system_task_saved_d[i] = *reg_d;
    g_wait_offset = offset;
    g_waited = true;
    if (mode == 0) {
        console::context_leave(g_scheduler_context);
        console::fatal("morevant: the scheduler's context is gone");
    }
    if (console::context_switch(g_scheduler_context) != 0) console::fatal("morevant: the scheduler's context is gone");
    // Picked again: current_task names this task.
    *reg_d = system_task_saved_d[current_task];
}

void system_task_schedule(uint32_t, uint32_t, uint32_t, uint32_t) {
    if (g_scheduler_context >= 0) console::fatal("morevant: the scheduler is entered twice");
    g_scheduler_context = console::context_current();
    if (g_scheduler_context < 0) console::fatal("morevant: the scheduler runs outside a console thread");
    uint32_t offset = 0;
    uint16_t x = 0;
    bool join = false;
    for (;;) {
        if (!join) {
            // A new scan from slot 0.
            *wram(kRescanFlag) = 0;
            *wram(kScanSlotsLeft) = kSystemTasks;
            offset = 0;
        }
        bool run = false;
        if (join) {
            // A task waited: the scan goes on after its slot.
            join = false;
            offset = g_wait_offset;
        } else {
            x = *wram(kSystemTaskSlots + offset + kTaskState);
            w65_cmp8(&x, kTaskReady);
            run = (*reg_p & kFlagC) != 0;
        }
        while (!run) {
            offset += kSystemTaskSlotBytes;
            uint8_t& left = *wram(kScanSlotsLeft);
            left = static_cast<uint8_t>(left - 1);
            if (left == 0) break;
            if (!valid_offset(offset)) break;
            x = *wram(kSystemTaskSlots + offset + kTaskState);
            w65_cmp8(&x, kTaskReady);
            run = (*reg_p & kFlagC) != 0;
        }
        if (!run) {
            frame_step();
            continue;
        }
        if (*wram(kRescanFlag) != 0) continue;
        *wram(kCurrentTaskOffset) = static_cast<uint8_t>(offset);
        if (offset == 0) {
            uint8_t& frames = *wram(kFrameCounter);
            frames = static_cast<uint8_t>(frames + 1);
            task0_frame_routine();
        }
        uint8_t* slot = wram(kSystemTaskSlots + offset);
        const uint8_t state = static_cast<uint8_t>(x);
        slot[kTaskState] = kTaskRunning;
        *reg_a.b = 0;
        *reg_d = 0;
        const int i = static_cast<int>(offset / kSystemTaskSlotBytes);
        g_waited = false;
        if (state == kTaskStartPending) {
            *wram(kStarterEntry) = slot[kTaskEntry];
            *reg_x.w = kTaskStartPending;
            *reg_y.w = static_cast<uint16_t>(offset);
            current_task = i;
            dispatch(i, true);
        } else {
            current_task = i;
            if (g_fresh[i] || system_task_contexts[i].context <= 0)
                console::fatal("morevant: system task %d is ready but has nothing to resume", i);
            dispatch(i, false);
        }
        if (!g_waited) console::fatal("morevant: system task %d came back without a wait", i);
        join = true;
    }
}

bool in_system_task() { return running_task() >= 0; }

void system_tasks_run_start() {
    g_scheduler_context = -1;
    g_waited = false;
    g_wait_offset = 0;
    for (bool& f : g_fresh) f = true;
}

bool text_task_running() { return false; }

}  // namespace morevant
