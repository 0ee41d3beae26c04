// System-task entry dispatch: the start dispatcher that the scheduler calls
// for a slot in its start state, and its table of programs by entry index
// (a multiple of 4, 0-112; the index / 4 is the program's place). The index
// comes from $7E:003F, which the scheduler copies from the slot's +6; the
// program starts with D = 0, A's low byte 0, X = 12 and Y = the slot's
// offset, and the dispatcher returns to the scheduler when it returns.
#pragma once
#include <cstdint>

#include "games/morevant/program/program_entries.h"

namespace morevant {

constexpr int kTaskPrograms = 29;  // entries 0, 4, ..., 112

// The program of each place (null: the trace hook). The table as the
// program holds it comes back with system_task_programs_reset (tests that
// change places put it back so).
TranslatedRoutine* system_task_programs();
void system_task_programs_reset();

// The dispatcher: the program of entry $003F, or, for an entry without one
// (20, 36, 40, 44, one not a multiple of 4, or past 112), port_noop_hook (6,
// entry, 0, 0); then it returns.
void system_task_entry();

}  // namespace morevant
