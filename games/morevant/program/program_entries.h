// The translated program's entry points that the port layer calls: the run's
// entry and reset (runtime/reset.h), the frame routine
// (runtime/frame_interrupt.h), task 0's per-frame routine, the system task
// starter (runtime/task_entries.h), the object type tables
// (objects/type_dispatch.h) and the routine references of the object slots
// (runtime/code_addresses.h).
#pragma once
#include <cstdint>

namespace morevant {

// A translated routine: it takes and returns its values in the registers.
using TranslatedRoutine = void (*)();

// The run: sets abort_game's unwind point, clears work-RAM bytes $7E:02F3 and
// $02F4 and enters the reset routine; returns only through abort_game.
void run_game();
// The reset routine: the machine as after power-on (the I/O and picture
// register images, work RAM $0000-$DFFF wiped but for $02F3-$02F5, the
// tasks' stack words, the random seed, the interrupt vector cell), system
// task 0 armed with entry 0, the option block checked, then the scheduler
// with resume 0.
void game_reset_entry();
// The per-frame interrupt routine: the shadows latched, the upload requests
// served, every sleeping system task counted down (state 4 when its count
// reaches 0), then frame_hook.
void game_frame_interrupt();
// Task 0's per-frame routine, called each time the scheduler picks task 0.
void task0_frame_routine();
// The task starter: the start dispatcher (runs the program of the entry in
// work-RAM byte $7E:003F); a program ends with system_task_wait (0, ...).
void system_task_starter();

// The object type tables: the routine the pass runs for object type t as its
// start, its ending (dying) and its per-frame routine, or null where the
// type's entry would only return (the empty entries and, after the trace
// hook, the entries without a routine).
TranslatedRoutine object_start_routine(uint8_t type);
TranslatedRoutine object_end_routine(uint8_t type);
TranslatedRoutine object_frame_routine(uint8_t type);
// The routine a slot's three-byte resume reference names (its third byte
// non-zero), or null.
TranslatedRoutine routine_of_reference(uint32_t reference);

// The program's data that the port's start-up tables are built from: console
// long addresses (bank << 16 | address) that become host long addresses, the
// transfer descriptor tables in console form with the offsets of the
// three-byte console addresses in them, and the title menu's three rows of
// ten tile codes.
struct ProgramStartupData {
    const uint32_t* long_block_sources;
    int32_t long_block_count;
    const uint8_t* transfer_template;
    uint32_t transfer_bytes;
    const uint16_t* transfer_relocations;
    int32_t transfer_relocation_count;
    const uint8_t* title_menu_rows;
};
const ProgramStartupData& program_startup_data();

}  // namespace morevant
