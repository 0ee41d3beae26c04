// Object type dispatch: the three tables (start, dying, frame) of 198 entries,
// one per type code 0-197, and their dispatchers, which the object pass of
// the port's task switcher reaches through the program's entry points
// (program_entries.h). An entry names a routine (one routine may serve
// several types and roles), the A (and X) it is called with, and a routine
// to run when the first returns; an entry without a routine takes the trace
// hook (port_noop_hook (role, 0, 2 x type, 0)), as every code of 198 and up.
//
// A start or dying routine ends the object's activity without returning (a
// wait, or an exit of the release side); one that returns ends the pass for
// the frame with the object in state 8. The empty entries (xr_return) and the
// trace-hook entries of the start and dying tables are answered to the pass
// as no routine at all: the pass ends without starting anything on the
// object's own stack, so an object that had a task resumes it in the next
// frame and one that never had one waits (nothing stale is resumed).
#pragma once
#include <cstdint>

#include "games/morevant/program/program_entries.h"

namespace morevant {

constexpr int kTypeEntries = 198;

enum TypeRole : uint8_t { kRoleStart = 1, kRoleDying = 2, kRoleFrame = 3 };

// Of a type's three routines, the one of `role` (for the types' lookups).
inline TranslatedRoutine by_role(TypeRole role, TranslatedRoutine start, TranslatedRoutine dying,
                                 TranslatedRoutine frame) {
    return role == kRoleStart ? start : role == kRoleDying ? dying : frame;
}

// The A (or X) an entry calls its routine with: as it stands, 2 x type, or a
// fixed value 0-255.
constexpr int16_t kKeepRegister = -1;
constexpr int16_t kTypeCode = -2;

struct TypeEntry {
    TranslatedRoutine routine = nullptr;  // null: the trace hook
    int16_t a = kKeepRegister;
    int16_t x = kKeepRegister;
    TranslatedRoutine then = nullptr;     // run, with then_a, when the routine returns
    int16_t then_a = kKeepRegister;
};

// The tables, by role (kRoleStart, kRoleDying, kRoleFrame) and type.
TypeEntry* type_table(TypeRole role);
// The tables as the program holds them (tests that change entries put them
// back so).
void type_tables_reset();

// D = the object's slot, code = 2 x type (16 bits): the entry of position
// code / 2 run as above; D is not changed by the dispatcher.
void xr_obj_dispatch_start(uint32_t code);
void xr_obj_dispatch_dying(uint32_t code);
void xr_obj_dispatch_frame(uint32_t code);

}  // namespace morevant
