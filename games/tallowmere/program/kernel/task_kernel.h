// The program's task kernel: 16 co-operative task slots run by the main
// thread's scheduler, each task on a console thread of its own, a pass of the
// scheduler scanning the slots in order, and the frame work on every fifth
// pass (frame_loop.cpp). The translated program names a slot by its byte
// offset 0x00 to 0xF0 in the slot table.
//
// Exactly one of the main thread and the task threads runs translated code at
// a time: every hand-over wakes the next thread before the current one sleeps,
// and the task threads' priority ranks below the main thread's.
#pragma once
#include <csetjmp>
#include <cstdint>

#include "games/tallowmere/program/machine/m68k_machine.h"

namespace tallowmere {

// Slot states.
constexpr uint8_t kTaskFree = 0;
constexpr uint8_t kTaskSleeping = 1;   // for `count` frames
constexpr uint8_t kTaskSuspended = 2;  // until woken
constexpr uint8_t kTaskReady = 4;
constexpr uint8_t kTaskRunning = 8;    // its thread exists and is resumed on its turn
constexpr uint8_t kTaskNew = 12;       // a thread is to be started at `entry`

constexpr int kTaskSlots = 16;
constexpr uint32_t kTaskStackBytes = 384;

// One slot. State and count form one word in 68000 byte order (state first),
// written whole by `task_sleep`.
struct M68kTaskSlot {
    uint8_t state;
    uint8_t count;
    uint16_t parameter;  // taken from the task's stack by task_interrupt_return
    uint32_t entry;      // routine of a new task, or the address task_interrupt_return took
    uint32_t saved_a7;
    uint32_t stack_top;  // end of the 384-byte emulated stack area the slot owns
};
static_assert(sizeof(M68kTaskSlot) == 16);

// The kernel's variables.
struct TaskKernel {
    M68kTaskSlot slots[kTaskSlots];
    uint8_t after_slots[8];  // the 8 bytes after the table, cleared by a restart
    // The stack areas, one after the other, and the table of their tops.
    alignas(16) uint8_t stacks[kTaskSlots][kTaskStackBytes];
    uint32_t stack_tops[kTaskSlots];
    // The free list: a stack of at most 16 stack tops.
    uint32_t free_list[kTaskSlots];
    int32_t free_count;
    M68kTaskSlot* current;
    // The scheduler's registers while a task runs.
    uint16_t scheduler_d0;
    uint32_t scheduler_a0, scheduler_a7;
    int32_t thread_ids[kTaskSlots];  // 0 = none
    uint8_t ids_cleared;
    int32_t scheduler_id;  // 0 until the first task thread starts
    uint32_t pass_counter;
    uint32_t reset_word;       // set by the program when a play ends and the game starts over
    uint32_t restart_pending;  // from the reset word, or raised by the shell
    uint8_t vblank_flag;       // 0xFF after each vertical blank
    int32_t net_frame_result;  // the last answer of the shell's wireless frame check
    std::jmp_buf restart_point;
};

extern TaskKernel g_task_kernel;

// The slot at byte offset `offset` (0x00 to 0xF0; the low nibble is ignored).
inline M68kTaskSlot& task_slot(uint32_t offset) { return g_task_kernel.slots[(offset >> 4) & 15]; }
inline int task_slot_index(const M68kTaskSlot* slot) {
    return static_cast<int>(slot - g_task_kernel.slots);
}

// Task operations of the translated program (arguments in M68kRegs). Each of
// task_create, task_kill, task_sleep, task_suspend and task_wake keeps D0-D7
// and A0-A6 of its caller.
void task_create();             // D0.b slot offset, A0 entry
[[noreturn]] void task_exit();  // the running task ends
void task_kill();               // D0 slot offset
void task_sleep();              // D0.b frames; 0 = until woken
void task_suspend();            // D0 slot offset
void task_wake();               // D0 slot offset, D1.b count
[[noreturn]] void task_restart();  // A0 new entry
void task_interrupt_return();   // word and long from the task's stack

// Puts every slot free and every stack area on the free list.
void task_free_list_rebuild();

// The boot step after the boot text screen: the free list, task 0x00 at
// `boot_entry`, then the frame loop. `task_kernel_boot` passes `boot_task`.
[[noreturn]] void task_kernel_start(M68kRoutine boot_entry);
[[noreturn]] void task_kernel_boot();
// The entry task_kernel_boot creates task 0x00 at: `boot_task`, or a task
// script of a test's (null puts boot_task back).
void task_kernel_set_boot_entry(M68kRoutine entry);

// The reset entry: never returns; a restart comes back to it.
[[noreturn]] void game_reset();
[[noreturn]] void game_main_loop();
// Kills the slots a restart ends and jumps back to the reset.
[[noreturn]] void game_restart();
// The translated vertical-blank routine.
void vblank_irq();
// One scan of the 16 slots (a pass of game_main_loop without its frame work).
void task_scan();

}  // namespace tallowmere
