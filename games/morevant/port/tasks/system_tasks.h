// The system tasks of the translated program: seven slots of 24 bytes in work
// RAM at $7E:004E + 24 i, each task on a console context of its own (a
// host-sized stack from the console's pool, kept for the module's life and
// started afresh whenever the slot is armed), the scheduler that scans the
// slots and, when none is ready, runs the frame step.
//
// The scheduler runs on the context that enters it (the run's, from the
// translated reset routine); so does the frame step, inside which the frame
// hook may run whole shell scenes. A waiting task switches back to the
// scheduler; nothing of a task's stack is copied or unwound. Only one runs at
// a time, so nothing here takes a lock.
#pragma once
#include <cstdint>

namespace morevant {

constexpr int kSystemTasks = 7;
constexpr uint32_t kSystemTaskSlots = 0x004E;  // work RAM $7E
constexpr uint32_t kSystemTaskSlotBytes = 24;

// SystemTaskSlot fields.
constexpr uint32_t kTaskState = 0;       // 0 free, 1 sleeping, 4 ready, 8 running, 12 start pending
constexpr uint32_t kTaskSleepCount = 1;  // frames left while sleeping
constexpr uint32_t kTaskWord2 = 2;       // set from +4 when the task is armed
constexpr uint32_t kTaskWord4 = 4;
constexpr uint32_t kTaskEntry = 6;       // which body the task starter runs
constexpr uint32_t kTaskParameter = 7;

constexpr uint8_t kTaskFree = 0;
constexpr uint8_t kTaskSleeping = 1;
constexpr uint8_t kTaskReady = 4;
constexpr uint8_t kTaskRunning = 8;
constexpr uint8_t kTaskStartPending = 12;

// Scheduler cells in work RAM $7E.
constexpr uint32_t kCurrentTaskOffset = 0x02B4;  // offset of the current task
constexpr uint32_t kScanSlotsLeft = 0x02B5;      // counts down from 7
constexpr uint32_t kRescanFlag = 0x02B6;         // non-zero: the scan starts again at slot 0
constexpr uint32_t kFrameCounter = 0x02C3;       // counted each time task 0 is picked
constexpr uint32_t kStarterEntry = 0x003F;       // entry index handed to the task starter

// The host record of system task i (set by main at every full start): the
// state byte of its work-RAM slot, its index, and the context it runs on.
struct SystemTaskContext {
    uint8_t* state;
    int32_t context;  // console context id, -1 before the task first starts
    uint16_t index;
    uint16_t unused;
};
extern SystemTaskContext system_task_contexts[kSystemTasks];
// The index of the running system task (0-6).
extern int32_t current_task;
// Each task's `d` while it sleeps.
extern uint16_t system_task_saved_d[kSystemTasks];

// The work-RAM slot of task i (0-6).
uint8_t* system_task_slot(int i);

// Main's set-up of the seven records at a full start.
void system_task_contexts_set_up();

// Arms slot `offset` (low byte: 0, 24, ..., 144): +6 = entry, +0 = 12, +7 =
// parameter, word +2 = word +4; the task starts afresh on its own context the
// next time the scheduler picks it. An offset that names no slot arms nothing.
void system_task_start(uint32_t entry, uint32_t parameter, uint32_t offset);
// Called by the running system task. mode non-zero: sleeps `frames` frames
// (low byte; 0 sleeps 256), returning when the task runs again, with `d` as
// it was; mode 0: the task ends (its slot is free) and the call does not
// return.
void system_task_wait(uint32_t mode, uint32_t frames);
// The scheduler: entered once with resume 0 by the translated reset routine;
// it never returns. (Resume 1, the waits' continuation of the scan after slot
// y, is the waits' own: a task waits with system_task_wait.)
[[noreturn]] void system_task_schedule(uint32_t resume, uint32_t a, uint32_t x, uint32_t y);

// True while the calling code runs on a system task's context.
bool in_system_task();
// The switcher's run state back to no run (the start of every run).
void system_tasks_run_start();
// Whether the text-drawing task runs: this port starts no such task, so
// never. The form token still asks (it ends itself while that task runs).
bool text_task_running();

}  // namespace morevant
