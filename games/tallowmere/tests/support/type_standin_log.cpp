/*
 * Stands in front of the seven handlers of unhandled object types and records which slots reach
 * them. Each wrapper hands its list letter and the program's handler to one shared function, which
 * runs the handler and then, while keeping is on, adds a note. The handler runs whether or not
 * notes are kept.
 */
#include "games/tallowmere/tests/support/type_standin_log.h"

#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/game_object.h"

// The program's handlers and the tests' forms in front of them (--wrap, as
// routine_log.cpp has it).
void program_unhandled_type_a() __asm__("__real__ZN10tallowmere16unhandled_type_aEv");
// The label must match the linker's symbol letter for letter, lengths included: 10 for tallowmere,
// 16 for unhandled_type_a. Renaming a handler means changing both of its strings.
void tests_unhandled_type_a() __asm__("__wrap__ZN10tallowmere16unhandled_type_aEv");
void program_unhandled_type_b() __asm__("__real__ZN10tallowmere16unhandled_type_bEv");
void tests_unhandled_type_b() __asm__("__wrap__ZN10tallowmere16unhandled_type_bEv");
void program_unhandled_type_c() __asm__("__real__ZN10tallowmere16unhandled_type_cEv");
void tests_unhandled_type_c() __asm__("__wrap__ZN10tallowmere16unhandled_type_cEv");
void program_unhandled_type_d() __asm__("__real__ZN10tallowmere16unhandled_type_dEv");
void tests_unhandled_type_d() __asm__("__wrap__ZN10tallowmere16unhandled_type_dEv");
void program_unhandled_type_e() __asm__("__real__ZN10tallowmere16unhandled_type_eEv");
void tests_unhandled_type_e() __asm__("__wrap__ZN10tallowmere16unhandled_type_eEv");
void program_unhandled_type_f() __asm__("__real__ZN10tallowmere16unhandled_type_fEv");
void tests_unhandled_type_f() __asm__("__wrap__ZN10tallowmere16unhandled_type_fEv");
void program_unhandled_type_g() __asm__("__real__ZN10tallowmere16unhandled_type_gEv");
void tests_unhandled_type_g() __asm__("__wrap__ZN10tallowmere16unhandled_type_gEv");

namespace tallowmere {

namespace {

bool g_keep = false;
std::vector<TypeStandinNote> g_notes;

// The slot in A0, its type and the frame, noted once the program's handler
// has freed it.
void noted(char list, void (*handler)()) {
    // Slot, type and frame are read before the call, because the handler frees the slot and may
    // change A0.
    const uint32_t slot = M68kRegs.A0;
    const uint16_t type = obj_w(slot, obj::type);
    const uint16_t frame = a5_rw(kFrameCounter);
    handler();
    if (g_keep) g_notes.push_back({list, type, slot, frame});
}

}  // namespace

// Turning the log off empties it as well, so a test reads its notes before it passes false.
void type_standin_log_keep(bool keep) {
    g_keep = keep;
    g_notes.clear();
}
// This is the live vector, not a copy: a later note may move its elements.
const std::vector<TypeStandinNote>& type_standin_log() { return g_notes; }

}  // namespace tallowmere

void tests_unhandled_type_a() { tallowmere::noted('A', program_unhandled_type_a); }
void tests_unhandled_type_b() { tallowmere::noted('B', program_unhandled_type_b); }
void tests_unhandled_type_c() { tallowmere::noted('C', program_unhandled_type_c); }
void tests_unhandled_type_d() { tallowmere::noted('D', program_unhandled_type_d); }
void tests_unhandled_type_e() { tallowmere::noted('E', program_unhandled_type_e); }
void tests_unhandled_type_f() { tallowmere::noted('F', program_unhandled_type_f); }
void tests_unhandled_type_g() { tallowmere::noted('G', program_unhandled_type_g); }
