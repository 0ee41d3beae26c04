// Game-task threads: four task slots, each task on a console thread of its
// own, stepped once a frame by the scheduler. The main thread (priority 32)
// starts or wakes one task (22 to 25), which runs at once until it sleeps,
// ends or replaces itself; only then does the main thread go on, so the tasks
// and the main thread share the engine's state without locks.
#pragma once
#include <cstdint>

namespace galvo {

using GameTaskEntry = void (*)();

// Slot states.
enum : int32_t {
    kSlotFree = 0,
    kSlotCreate = 1,    // thread to be created at the next pass
    kSlotSleeping = 2,  // waiting for its frame count to run out
    kSlotRunning = 3,
    kSlotWaiting = 4,   // turned into running at the next pass
    kSlotRestart = 5,   // thread to be replaced by a new one with the stored entry
};

struct GameThreadSlot {
    int32_t state;
    int32_t frames;           // frames left to sleep
    GameTaskEntry entry;      // the task's body
    int32_t thread;           // console thread id, 0 when none
    int32_t priority_offset;  // added to 22 for the thread's priority
    int32_t stack_size;
};

constexpr int32_t kGameThreadSlots = 4;
constexpr int32_t kGameThreadBasePriority = 22;
constexpr int32_t kGameThreadStack = 4096;

extern GameThreadSlot game_thread_slots[kGameThreadSlots];
// The slot index of the pass in progress (4 after a pass).
extern int32_t game_thread_pass_slot;
// The slot whose thread was last started or woken: the one task-side calls act on.
extern int32_t game_thread_current;
// Live task threads; numbers the thread names.
extern int32_t game_thread_live;

void game_threads_init();
void game_thread_set(int32_t slot, GameTaskEntry entry);
void game_thread_scheduler();
void game_thread_kill(int32_t slot);
void game_threads_kill();

// Called by a task.
int32_t task_sleep(int32_t frames);
[[noreturn]] void task_end();
[[noreturn]] void game_thread_start(GameTaskEntry entry);

}  // namespace galvo
