#include "games/vantrel/program/core/tasks.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "console/kernel/contexts.h"
#include "console/kernel/kernel.h"
#include "shell/platform/psx/inert.h"

namespace vantrel {

TaskSlot task_slots[kTaskSlots];
int32_t task_current = -1;
int32_t elapsed_frames = 0;
int32_t frame_counting = 0;

namespace {

// Asked of the console for each slot; it gives no less than its pool's
// minimum, which leaves room for the shell's scenes that the frame task runs
// inside its frame.
constexpr uint32_t kTaskStackSize = 64 * 1024;

constexpr int kNoContext = -1;

// The slot's own context (none until the slot first holds a task); the
// context that resumes the slot (its own, or main's after a soft reset); the
// entry of its task.
int g_slot_context[kTaskSlots] = {kNoContext, kNoContext, kNoContext, kNoContext, kNoContext, kNoContext,
                                  kNoContext, kNoContext, kNoContext, kNoContext, kNoContext, kNoContext,
                                  kNoContext, kNoContext, kNoContext, kNoContext, kNoContext, kNoContext};
int g_resume[kTaskSlots];
TaskEntry g_entry[kTaskSlots];
// A task that killed its own slot and then made a new task in it: it goes on
// until it next switches and is never resumed after that.
int g_orphan = kNoContext;

const char* const kTaskNames[kTaskSlots] = {"task 0",  "task 1",  "task 2",  "task 3",  "task 4",  "task 5",
                                            "task 6",  "task 7",  "task 8",  "task 9",  "task 10", "task 11",
                                            "task 12", "task 13", "task 14", "task 15", "task 16", "task 17"};

[[noreturn]] void scheduler_fault(const char* what) {
    std::fprintf(stderr, "vantrel: task scheduler: %s\n", what);
    std::abort();
}

bool valid(int slot) { return slot >= 0 && slot < kTaskSlots; }

// The bottom of every task's stack. An entry that returns starts again from
// its beginning, as a task whose saved resume place is its entry would.
void task_main(void* arg) {
    const auto slot = static_cast<int>(reinterpret_cast<intptr_t>(arg));
    for (;;) g_entry[slot]();
}

void* slot_arg(int slot) { return reinterpret_cast<void*>(static_cast<intptr_t>(slot)); }

void reap_orphan() {
    if (g_orphan != kNoContext && g_orphan != console::context_current()) {
        console::context_delete(g_orphan);
        g_orphan = kNoContext;
    }
}

// Frames counted since the last pass wake the sleepers whose count runs out.
// frame_counting is lowered around the update, so that no blank is counted
// into the value being replaced.
void wake_sleepers() {
    const int32_t n = elapsed_frames;
    if (n == 0) return;
    for (TaskSlot& s : task_slots) {
        if ((s.state & kTaskSleeping) == 0) continue;
        s.wake_count -= n;
        if (s.wake_count <= 0) {
            s.wake_count = 0;
            s.state = kTaskRunnable;
        }
    }
    frame_counting = 0;
    elapsed_frames -= n;
    frame_counting = 1;
}

// The first runnable slot after the current one, the current one last; -1.
int choose() {
    for (int s = task_current + 1; s < kTaskSlots; ++s)
        if ((task_slots[s].state & kTaskRunnable) != 0) return s;
    for (int s = 0; s <= task_current; ++s)
        if ((task_slots[s].state & kTaskRunnable) != 0) return s;
    return -1;
}

// The scheduler's pass; `leaving`: the caller never runs again.
int schedule(bool leaving) {
    reap_orphan();
    int chosen = -1;
    for (;;) {
        wake_sleepers();
        if ((chosen = choose()) >= 0) break;
        // Nothing runs until a vertical blank wakes a sleeper.
        console::WaitForInterrupt();
    }
    const int running = console::context_current();
    if (task_current != -1 && running != g_orphan) g_resume[task_current] = running;
    task_current = chosen;
    const int to = g_resume[chosen];
    if (to == running) return 1;
    const bool gone = (leaving || running == g_orphan) && running != console::kOwnContext;
    const int r = gone ? console::context_leave(to) : console::context_switch(to);
    if (r != 0) scheduler_fault("a runnable slot has no context to resume");
    return 1;
}

}  // namespace

void task_init() {
    for (int s = 0; s < kTaskSlots; ++s) {
        task_slots[s].state = kTaskFree;
        g_resume[s] = kNoContext;
    }
    task_current = -1;
    elapsed_frames = 0;
    frame_counting = 1;
}

int task_create(int slot, TaskEntry entry) {
    if (!valid(slot) || task_slots[slot].state != kTaskFree || entry == nullptr) return -1;
    reap_orphan();
    int context = g_slot_context[slot];
    if (context != kNoContext && context == console::context_current()) {
        g_orphan = context;  // the running task's own slot: the new task gets a context of its own
        context = kNoContext;
    }
    context = console::context_renew(context, kTaskNames[slot], task_main, slot_arg(slot), kTaskStackSize);
    if (context <= 0) return -1;
    g_slot_context[slot] = context;
    g_resume[slot] = context;
    g_entry[slot] = entry;
    task_slots[slot].state = kTaskRunnable;
    return slot;
}

void task_replace(TaskEntry entry) {
    const int slot = task_current;
    const int running = console::context_current();
    if (!valid(slot) || entry == nullptr || running == console::kOwnContext)
        scheduler_fault("task_replace outside a task");
    const int context = g_slot_context[slot];
    g_entry[slot] = entry;
    g_resume[slot] = context;
    task_slots[slot].state = kTaskRunnable;
    if (running == context) {
        console::context_restart(context, task_main, slot_arg(slot));  // does not return
        scheduler_fault("the console has no stack left to start a task over on");
    }
    // An orphan of the slot gives way to the slot's task.
    console::context_restart(context, task_main, slot_arg(slot));
    console::context_leave(context);
    scheduler_fault("task_replace found no context for its slot");
}

void task_sleep(int frames) {
    if (frame_counting == 0 || !valid(task_current)) return;
    TaskSlot& s = task_slots[task_current];
    s.wake_count = frames + elapsed_frames;
    s.state = kTaskSleeping;
    schedule(false);
}

void task_exit() {
    if (valid(task_current)) task_slots[task_current].state = kTaskFree;
    schedule(true);
    scheduler_fault("an ended task was resumed");
}

void task_kill(int slot) {
    if (!valid(slot) || task_slots[slot].state == kTaskFree) return;
    task_slots[slot].state = kTaskFree;
    const int context = g_slot_context[slot];
    if (g_resume[slot] == context && context != console::context_current()) console::context_abandon(context);
}

void task_kill_all() {
    for (int s = 0; s < kTaskSlots; ++s) task_kill(s);
    frame_counting = 0;
}

int task_is_alive(int slot) { return valid(slot) && task_slots[slot].state != kTaskFree ? 1 : 0; }

void task_suspend(int slot) {
    if (!valid(slot) || task_slots[slot].state == kTaskFree) return;
    task_slots[slot].state = kTaskSuspended;
}

void task_resume(int slot) {
    if (!valid(slot) || task_slots[slot].state == kTaskFree) return;
    task_slots[slot].state = kTaskSleeping;
    task_slots[slot].wake_count += elapsed_frames;
}

int task_scheduler() { return schedule(false); }

void vblank_tick(int32_t) {
    if (frame_counting == 1) ++elapsed_frames;
    psx_sound_tick();
}

}  // namespace vantrel
