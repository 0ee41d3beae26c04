// The task scheduler: every task of the game is a function with a stack of
// its own that runs, on "user_main", until it sleeps, exits or replaces
// itself; then the next runnable task runs, round robin in slot order. Time is
// counted in vertical blanks: the vertical-blank function raises
// elapsed_frames, and the scheduler turns the frames counted into wake-ups.
// No task is pre-empted and none takes a lock: one runs at a time.
//
// Each slot's task runs on a console context (console/kernel/contexts.h) of
// its own, a host-sized stack from the console's pool with a guard page; the
// slot keeps it for the module's life and a new task starts on it afresh.
//
// Slots of the game (each task is always started in its slot): 0 the game-flow
// state of the moment and the player; 1 the enemy objects, the ending's
// colours; 2 the escorts, the score entry; 3 the wave spawner, a name-entry
// cursor; 4 the map streamer, a name-entry timer; 5 the tallies; 6 the game
// flow (started by main); 9 the stage pace; 12 the random pool; 13 the title
// blink; 14 the stage intro; 16 the frame task (started by main); 17 the pause.
#pragma once
#include <cstdint>

namespace vantrel {

constexpr int kTaskSlots = 18;

// A slot's state. The scheduler tests the runnable and sleeping bits alone; a
// suspended slot has neither.
constexpr uint16_t kTaskFree = 0;
constexpr uint16_t kTaskRunnable = 1;
constexpr uint16_t kTaskSleeping = 2;
constexpr uint16_t kTaskSuspended = 4;

struct TaskSlot {
    int32_t wake_count;  // vertical blanks still to wait (sleeping or suspended)
    uint16_t state;
};

using TaskEntry = void (*)();

extern TaskSlot task_slots[kTaskSlots];
// The slot that runs now; -1 before the first switch of a pass.
extern int32_t task_current;
// Vertical blanks counted since the scheduler last applied them to the
// sleepers; raised by vblank_tick while frame_counting is 1.
extern int32_t elapsed_frames;
// 1 while the scheduler is in service (from task_init to task_kill_all):
// while it is 0 the vertical blanks are not counted and task_sleep returns at
// once, so code that sleeps may run from main's set-up.
extern int32_t frame_counting;

// Every slot free, no slot current, no frame counted, frame_counting 1; main
// calls it once per pass before it creates the first tasks.
void task_init();
// Starts entry in the slot: runnable at once, it first runs when the scheduler
// reaches its slot; the caller goes on. -1, changing nothing, for a slot
// outside 0-17 or one that is not free; else the slot.
int task_create(int slot, TaskEntry entry);
// The calling task starts over as entry, in its slot, on a fresh stack, at
// once; what stood on its old stack is abandoned.
[[noreturn]] void task_replace(TaskEntry entry);
// Sleeps for `frames` vertical blanks counted from now (the frames counted
// but not yet applied do not shorten it): 1 waits for the next frame, 0 gives
// the other runnable tasks a turn and resumes no later than the next vertical
// blank. Returns at once while frame_counting is 0.
void task_sleep(int frames);
// The calling task ends; its slot is free.
[[noreturn]] void task_exit();
// The slot's task is never resumed; nothing on its stack is unwound. No effect
// on -1 or a free slot.
void task_kill(int slot);
// task_kill on every slot, then frame_counting 0.
void task_kill_all();
// 1 when the slot holds a task, else 0.
int task_is_alive(int slot);
// The slot stops running; its wake count stays. No effect on -1 or a free slot.
void task_suspend(int slot);
// A suspended slot sleeps again for the frames it still had to wait (a task
// that was runnable runs at the next scheduler pass that has counted a frame).
// No effect on -1 or a free slot.
void task_resume(int slot);
// The switch: applies the counted frames to the sleepers, then goes on with
// the next runnable slot after the current one (the current one last). When
// no slot is runnable it waits for the next vertical blank. Returns 1 when it
// comes back to its caller.
int task_scheduler();

// The module's vertical-blank function (the platform layer's vertical-blank
// hook calls it once a blank, between the game's tasks).
void vblank_tick(int32_t unused);

}  // namespace vantrel
