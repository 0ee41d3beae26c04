// The object lists' runners and their type tables.
//
// Every runner has one form: A0 = the list's first slot, D7 = slots - 1; for
// each slot whose active byte is set, D0 = its type word (zero-extended), A1
// = the handler the type table holds for it, and the handler runs; then A0
// (as the handler left it) moves on by 128 and D7 counts down to -1. A
// handler returns with A0 and D7 as it found them. An object a handler makes
// in a later slot runs in the same pass, one in an earlier slot from the next
// pass on.
//
// A type word names its handler by byte offset into the list's table. A word
// past the table, or one that is not a multiple of 4, runs the list's handler
// of unhandled types, as every entry of the table that names no type's
// handler does: it frees the slot into the list's pool and notes the type in
// the debug output.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/machine/m68k_machine.h"

namespace tallowmere {

// Runners of lists A to G (no arguments). List F's slots run past the 16-bit
// A5 window (A5+0xF300 to A5+0x10BFF): its addresses are 32-bit.
void objects_run();
void objects_run_b();
void objects_run_c();
void objects_run_d();
void objects_run_e();
void objects_f_run();
void objects_run_g();

enum class ObjectList : int { a, b, c, d, e, f, g };
constexpr int kObjectListCount = 7;

// A list's extent and type table. `handlers` has `entries` routines, one per
// type word 0, 4, ...; `unhandled` takes any type word the table does not name.
struct ObjectListInfo {
    char letter;
    uint16_t first_slot;  // A5 displacement
    uint16_t slots;
    M68kRoutine* handlers;
    uint16_t entries;
    M68kRoutine unhandled;
};
ObjectListInfo& object_list(ObjectList list);

// The handler the runner takes for a type word of the list.
M68kRoutine type_handler(ObjectList list, uint16_t type);

// The handlers of unhandled types (A0 = the slot): free it into its list's
// pool and note it in the debug output.
void unhandled_type_a();
void unhandled_type_b();
void unhandled_type_c();
void unhandled_type_d();
void unhandled_type_e();
void unhandled_type_f();
void unhandled_type_g();

}  // namespace tallowmere
