// The task slots, the free list of stack areas, the task operations and the
// console threads the tasks run on.
#include "games/tallowmere/program/kernel/task_kernel.h"

#include <cstdio>
#include <cstring>

#include "console/kernel/kernel.h"
#include "console/kernel/memory.h"

namespace tallowmere {

TaskKernel g_task_kernel;

namespace {

TaskKernel& k = g_task_kernel;

constexpr int kTaskThreadPriority = 111;
constexpr int kTaskThreadStack = 0x2000;

// D0-D7 and A0-A6 of a task, kept on its own host stack across a switch.
struct SavedRegisters {
    int32_t d[8];
    uint32_t a[7];
    SavedRegisters() {
        for (int i = 0; i < 8; ++i) d[i] = M68kRegs.d(i);
        for (int i = 0; i < 7; ++i) a[i] = M68kRegs.a(i);
    }
    void restore() const {
        for (int i = 0; i < 8; ++i) M68kRegs.d(i) = d[i];
        for (int i = 0; i < 7; ++i) M68kRegs.a(i) = a[i];
    }
};

void free_list_push(uint32_t top) {
    // Every slot in use owns one area and the list holds the others, so the
    // list is never full when an area comes back.
    if (k.free_count >= kTaskSlots) console::fatal("tallowmere: the task kernel's free list is full");
    k.free_list[k.free_count++] = top;
}

uint32_t free_list_pop() {
    if (k.free_count <= 0) console::fatal("tallowmere: the task kernel's free list is empty");
    return k.free_list[--k.free_count];
}

void slot_free(M68kTaskSlot& slot) {
    if (slot.state == kTaskFree) return;
    slot.state = kTaskFree;
    free_list_push(slot.stack_top);
}

int task_thread_body(uint32_t, void* args) {
    uint32_t entry;
    std::memcpy(&entry, args, sizeof entry);
    reinterpret_cast<M68kRoutine>(static_cast<uintptr_t>(entry))();
    // A task's entry never returns; one that does ends its task.
    task_exit();
}

// Whether the caller is the thread of the task being run.
bool in_task() {
    if (k.current == nullptr) return false;
    const int n = task_slot_index(k.current);
    return n >= 0 && n < 16 && k.thread_ids[n] != 0 && console::GetThreadId() == k.thread_ids[n];
}

void task_thread_start(int n, uint32_t entry) {
    if (!k.ids_cleared) {
        std::memset(k.thread_ids, 0, sizeof k.thread_ids);
        k.ids_cleared = 1;
    }
    const int caller = console::GetThreadId();
    if (k.scheduler_id == 0) {
        k.scheduler_id = caller;
    } else if (caller != k.scheduler_id) {
        // Only the scheduler starts task threads; anything else is a broken
        // hand-over that would leave two threads on the registers.
        console::fatal("Task Error!! (a task thread started from thread %d, not the scheduler %d)", caller,
                       k.scheduler_id);
    }
    if (k.thread_ids[n] != 0) {
        console::TerminateDeleteThread(k.thread_ids[n]);
        k.thread_ids[n] = 0;
    }
    char name[40];
    std::snprintf(name, sizeof name, "TaskThread[%02x] 0x%08x", n, entry);
    const int id = console::CreateThread(name, task_thread_body, kTaskThreadPriority, kTaskThreadStack);
    if (id < 0 || console::StartThread(id, sizeof entry, &entry) < 0)
        console::fatal("tallowmere: task thread %s could not be started (0x%08x)", name, static_cast<uint32_t>(id));
    k.thread_ids[n] = id;
    console::SleepThread();  // until the task hands back
}

void task_thread_resume(int n) {
    console::WakeupThread(k.thread_ids[n]);
    console::SleepThread();
}

void task_thread_yield(int n, uint8_t state) {
    if (state == kTaskFree) {
        // The slot forgets the thread before the scheduler runs again, so that
        // a new task in the slot never terminates this one's successor.
        k.thread_ids[n] = 0;
        console::WakeupThread(k.scheduler_id);
        console::ExitDeleteThread(0);
    }
    console::WakeupThread(k.scheduler_id);
    console::SleepThread();
}

// Gives the scheduler its registers back and hands over to it; returns when
// the scheduler resumes the task.
void task_switch_to_scheduler() {
    M68kRegs.A7 = k.scheduler_a7;
    M68kRegs.A0 = k.scheduler_a0;
    m68k_set_low_w(M68kRegs.D0, k.scheduler_d0);
    task_thread_yield(task_slot_index(k.current), k.current->state);
}

void task_resume() {
    M68kRegs.A7 = k.current->saved_a7;
    task_thread_resume(15 - m68k_low_w(M68kRegs.D0));
}

void task_start_ready() {
    k.current->state = kTaskRunning;
    task_resume();
}

void task_start_new() {
    k.current->state = kTaskRunning;
    M68kRegs.A7 = M68kRegs.A4 = k.current->stack_top;
    M68kRegs.result = 0;
    task_thread_start(15 - m68k_low_w(M68kRegs.D0), k.current->entry);
}

// A0 = slot, D0.w = the scan's count (15 down to 0), D1.b = the slot's state.
void task_run() {
    k.scheduler_d0 = m68k_low_w(M68kRegs.D0);
    k.scheduler_a0 = M68kRegs.A0;
    k.scheduler_a7 = M68kRegs.A7;
    k.current = reinterpret_cast<M68kTaskSlot*>(m68k_host(M68kRegs.A0));
    static const M68kRoutine kByState[3] = {task_start_ready, task_resume, task_start_new};
    const uint32_t state = m68k_low_b(M68kRegs.D1);
    if (state != kTaskReady && state != kTaskRunning && state != kTaskNew)
        console::fatal("tallowmere: task slot %d holds state %u", task_slot_index(k.current), state);
    kByState[(state >> 2) - 1]();
}

}  // namespace

void task_create() {
    M68kTaskSlot& slot = task_slot(m68k_low_b(M68kRegs.D0));
    slot_free(slot);
    slot.stack_top = free_list_pop();
    slot.state = kTaskNew;
    slot.count = 0;
    slot.entry = M68kRegs.A0;
}

void task_exit() {
    // Only a task ends itself: a call from anywhere else is a broken caller.
    if (!in_task()) console::fatal("tallowmere: task_exit called outside a task");
    slot_free(*k.current);
    task_switch_to_scheduler();
    console::fatal("tallowmere: an ended task ran again");
}

void task_kill() {
    slot_free(task_slot(static_cast<uint32_t>(M68kRegs.D0)));
}

void task_sleep() {
    // Outside a task (the start-up before the scheduler runs, a routine called on its own)
    // there is nothing to put to sleep: the call returns at once.
    if (!in_task()) return;
    const SavedRegisters saved;
    const uint8_t frames = m68k_low_b(M68kRegs.D0);
    m68k_write_w_be(m68k_address(k.current),
                    frames != 0 ? uint32_t{kTaskSleeping} << 8 | frames : uint32_t{kTaskSuspended} << 8);
    k.current->saved_a7 = M68kRegs.A7;
    task_switch_to_scheduler();
    saved.restore();
}

void task_suspend() {
    M68kTaskSlot& slot = task_slot(static_cast<uint32_t>(M68kRegs.D0));
    slot.state = kTaskSuspended;
    slot.count = 0;
}

void task_wake() {
    M68kTaskSlot& slot = task_slot(static_cast<uint32_t>(M68kRegs.D0));
    slot.state = kTaskReady;
    slot.count = m68k_low_b(M68kRegs.D1);
}

void task_restart() {
    k.current->state = kTaskNew;
    k.current->count = 0;
    k.current->entry = M68kRegs.A0;
    task_switch_to_scheduler();
    // The scheduler starts a fresh thread at the new entry and ends this one.
    console::fatal("tallowmere: a restarted task ran on its old thread");
}

void task_interrupt_return() {
    const SavedRegisters saved;
    k.current->state = kTaskReady;
    k.current->parameter = m68k_pop_w();
    k.current->entry = m68k_pop_l();
    // Saved once the two items are off, so a task that returns this way every
    // pass keeps its stack where it was.
    k.current->saved_a7 = M68kRegs.A7;
    task_switch_to_scheduler();
    saved.restore();
}

void task_free_list_rebuild() {
    for (M68kTaskSlot& slot : k.slots) slot = M68kTaskSlot{};
    k.free_count = 0;
    for (int i = 0; i < kTaskSlots; ++i) {
        k.stack_tops[i] = m68k_address(k.stacks[i] + kTaskStackBytes);
        free_list_push(k.stack_tops[i]);
    }
}

void task_scan() {
    for (int i = 0; i < kTaskSlots; ++i) {
        M68kTaskSlot& slot = k.slots[i];
        m68k_set_low_w(M68kRegs.D0, static_cast<uint32_t>(15 - i));
        M68kRegs.A0 = m68k_address(&slot);
        if (slot.state >= kTaskReady) {
            m68k_set_low_b(M68kRegs.D1, slot.state);
            task_run();
        }
    }
    M68kRegs.A0 = m68k_address(k.after_slots);
}

}  // namespace tallowmere
