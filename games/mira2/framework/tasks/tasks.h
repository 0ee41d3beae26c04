// The task scheduler: all of the game's logic runs as co-operative tasks on
// "user_main", in 16 slots kept in GameState. Each frame task_scheduler calls
// the frame routine, gives every runnable slot one turn in slot order, then
// counts down the sleepers; a task gives up its turn by sleeping, ending, or
// replacing a slot. One task runs at a time; nothing is locked.
//
// Each slot's task runs on a console context (console/kernel/contexts.h) of
// the slot's own: a host-sized stack from the console's pool with a guard
// page below it, so a task that runs over its stack stops the program with
// the slot's name instead of writing over another's. The contexts live
// outside GameState and survive its clearing.
//
// Slot numbers outside 0-15 are refused: the operations on a slot do nothing
// with them (task_slot and task_kill give null).
#pragma once
#include <cstdint>

#include "games/mira2/framework/state/game_state.h"

namespace mira2 {

// Runs frames until a cycle of play ends: a task set the leave flag, or the
// end-of-frame test took the shell's leave request.
void task_scheduler();

// The slot of that number, or null outside 0-15.
TaskSlot* task_slot(int16_t slot);

// The slot holds a new task that starts at entry on the slot's stack at the
// slot's next turn (this frame when the slot comes after the caller's).
void task_create(int16_t slot, TaskEntry entry);
// task_create, then the caller's turn ends at once and its place is not kept
// (on its own slot: it starts over at entry in the next frame).
[[noreturn]] void task_replace(int16_t slot, TaskEntry entry);
// The slot is free; the task there never runs again and nothing on its stack
// is unwound. Returns the slot (null outside 0-15).
TaskSlot* task_kill(int16_t slot);
// The calling task sleeps n frames (the low byte counts: 0 gives 256) and goes
// on after the call. Outside a task it returns at once.
void task_sleep(int frames);
// The calling task ends; its slot is free.
[[noreturn]] void task_exit();
// A used slot is left out of the dispatch and the countdown until resumed.
void task_suspend(int16_t slot);
void task_resume(int16_t slot);
// task_suspend / task_resume on slots 1 to 15.
void task_suspend_others();
void task_resume_others();

// The end-of-frame test: 1 when the shell's leave request ends the cycle.
int round_end_check();

// The start of a cycle: every slot's stack set to its context, and the tasks
// of the previous cycle abandoned (their stacks unwound by nothing).
void task_stacks_init();

}  // namespace mira2
