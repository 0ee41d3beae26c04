#include "games/mira2/framework/tasks/tasks.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "console/kernel/contexts.h"
#include "games/mira2/framework/frame/frame_update.h"
#include "shell/graphics/menus/shell_play_words.h"

namespace mira2 {

namespace {

// Asked of the console for each slot: the shell's scenes run whole frames
// inside the drawing that a task may call, so a task needs a host-sized stack.
constexpr uint32_t kTaskStackSize = 64 * 1024;

constexpr int kNoContext = -1;

// Each slot's context (none until the slot first starts a task), and the
// context the scheduler runs in, to which a task gives control back.
int g_context[kTaskSlotCount] = {kNoContext, kNoContext, kNoContext, kNoContext, kNoContext, kNoContext,
                                 kNoContext, kNoContext, kNoContext, kNoContext, kNoContext, kNoContext,
                                 kNoContext, kNoContext, kNoContext, kNoContext};
int g_scheduler = console::kOwnContext;

const char* const kTaskNames[kTaskSlotCount] = {
    "mira2 task 0", "mira2 task 1",  "mira2 task 2",  "mira2 task 3",  "mira2 task 4",  "mira2 task 5",
    "mira2 task 6", "mira2 task 7",  "mira2 task 8",  "mira2 task 9",  "mira2 task 10", "mira2 task 11",
    "mira2 task 12", "mira2 task 13", "mira2 task 14", "mira2 task 15"};

[[noreturn]] void scheduler_fault(const char* what) {
    std::fprintf(stderr, "mira2: task scheduler: %s\n", what);
    std::abort();
}

bool valid(int slot) { return slot >= 0 && slot < kTaskSlotCount; }

void* slot_arg(int slot) { return reinterpret_cast<void*>(static_cast<intptr_t>(slot)); }

// The bottom of every task's stack. An entry that returns ends its task, as
// task_exit would.
void task_start(void* arg) {
    const auto slot = static_cast<int>(reinterpret_cast<intptr_t>(arg));
    if (const TaskEntry entry = game_state.slots[slot].entry; entry != nullptr) entry();
    task_exit();
}

// The slot's context, set to start the slot's task from the top of its stack
// (never the running context: the scheduler calls it from its own).
int fresh_context(int slot) {
    const int context =
        console::context_renew(g_context[slot], kTaskNames[slot], task_start, slot_arg(slot), kTaskStackSize);
    if (context <= 0) scheduler_fault("the console has no stack left for a task");
    g_context[slot] = context;
    game_state.slots[slot].stack = context;
    return context;
}

// 1 when the caller is the current slot's task.
bool in_task() {
    const int slot = game_state.current_slot_number;
    return valid(slot) && g_context[slot] != kNoContext && console::context_current() == g_context[slot];
}

// Control goes back to the scheduler; the caller's place is not kept.
[[noreturn]] void leave_to_scheduler(const char* caller) {
    if (!in_task()) {
        std::fprintf(stderr, "mira2: task scheduler: %s outside a task\n", caller);
        std::abort();
    }
    console::context_leave(g_scheduler);
    scheduler_fault("the scheduler's context is gone");
}

// One turn of the slot: runs its task until it gives control back.
void dispatch(int slot) {
    TaskSlot& s = game_state.slots[slot];
    game_state.current_slot = &s;
    game_state.current_slot_number = static_cast<int16_t>(slot);
    const uint8_t old = s.state;
    s.state = kTaskRunning;
    s.sleep = 0;
    const int to = old == kTaskNew ? fresh_context(slot) : g_context[slot];
    if (to == kNoContext || console::context_switch(to) != 0) {
        // A ready slot whose task is not of this run: nothing to resume.
        std::fprintf(stderr, "mira2: task scheduler: slot %d has no task to resume; it is freed\n", slot);
        s.state = kTaskFree;
    }
}

// Every slot sleeping and not suspended counts down; the count running out
// makes it ready.
void count_down() {
    for (TaskSlot& s : game_state.slots) {
        if (s.state != kTaskSleeping) continue;
        s.sleep = static_cast<int8_t>(static_cast<uint8_t>(s.sleep) - 1);
        if (s.sleep == 0) s.state = kTaskReady;
    }
}

}  // namespace

void task_scheduler() {
    g_scheduler = console::context_current();
    for (;;) {
        frame_update();
        for (int slot = 0; slot < kTaskSlotCount; ++slot) {
            const uint8_t state = game_state.slots[slot].state;
            if (state < kTaskReady || (state & kTaskSuspendedBit) != 0) continue;
            dispatch(slot);
            if (game_state.leave_flag != 0) return;
        }
        count_down();
        if (round_end_check() == 1) {
            game_state.leave_flag = 1;
            return;
        }
    }
}

TaskSlot* task_slot(int16_t slot) { return valid(slot) ? &game_state.slots[slot] : nullptr; }

void task_create(int16_t slot, TaskEntry entry) {
    if (!valid(slot)) return;
    TaskSlot& s = game_state.slots[slot];
    s.state = kTaskNew;
    s.sleep = 0;
    s.entry = entry;
}

void task_replace(int16_t slot, TaskEntry entry) {
    task_create(slot, entry);
    leave_to_scheduler("task_replace");
}

TaskSlot* task_kill(int16_t slot) {
    if (!valid(slot)) return nullptr;
    game_state.slots[slot].state = kTaskFree;
    // Its task is never resumed; the running task (one that kills its own
    // slot) goes on until it gives up its turn.
    const int context = g_context[slot];
    if (context != kNoContext && context != console::context_current()) console::context_abandon(context);
    return &game_state.slots[slot];
}

void task_sleep(int frames) {
    if (!in_task()) return;
    TaskSlot& s = game_state.slots[game_state.current_slot_number];
    s.state = kTaskSleeping;
    s.sleep = static_cast<int8_t>(static_cast<uint8_t>(frames));
    if (console::context_switch(g_scheduler) != 0) scheduler_fault("the scheduler's context is gone");
}

void task_exit() {
    if (in_task()) game_state.slots[game_state.current_slot_number].state = kTaskFree;
    leave_to_scheduler("task_exit");
}

void task_suspend(int16_t slot) {
    if (!valid(slot) || game_state.slots[slot].state == kTaskFree) return;
    game_state.slots[slot].state |= kTaskSuspendedBit;
}

void task_resume(int16_t slot) {
    if (!valid(slot)) return;
    game_state.slots[slot].state &= static_cast<uint8_t>(~kTaskSuspendedBit);
}

void task_suspend_others() {
    for (int16_t slot = 1; slot < kTaskSlotCount; ++slot) task_suspend(slot);
}

void task_resume_others() {
    for (int16_t slot = 1; slot < kTaskSlotCount; ++slot) task_resume(slot);
}

int round_end_check() {
    if (game_state.busy_flag != 0) return 0;
    int32_t& quit = boot_block->words[kBootQuitState];
    if (quit != 0) {
        // A cycle already ended on this request: the next ends only on a new one.
        if (shell_end_play_requests == 0) quit = 0;
        return 0;
    }
    if (shell_end_play_requests == 0) return 0;
    // The platform layer's end-of-play call does nothing in this module.
    shell_end_play_requests = 0;
    quit = -1;
    return 1;
}

void task_stacks_init() {
    const int running = console::context_current();
    for (int slot = 0; slot < kTaskSlotCount; ++slot) {
        const int context = g_context[slot];
        if (context != kNoContext && context != running) console::context_abandon(context);
        game_state.slots[slot].stack = context;
    }
}

}  // namespace mira2
