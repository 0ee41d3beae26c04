// The handlers of unhandled types (object_lists.h): a type word with no
// handler frees its slot.
#include "games/tallowmere/program/lists/object_lists.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/objects/pools.h"
#include "shell/platform/debug_print.h"

namespace tallowmere {

namespace {

// A0 = the slot: note it, free it with `free_slot`, keep A0 and D7 for the
// runner.
void unhandled(char list, void (*free_slot)()) {
    const uint32_t slot = M68kRegs.A0;
    const int32_t d7 = M68kRegs.D7;
    const uint16_t type = obj_w(slot, obj::type);
    const uint16_t frame = a5_rw(kFrameCounter);
    debug_printf("object list %c: type %u has no handler (slot %08X, frame %u): freed\n", list, type, slot, frame);
    free_slot();
    M68kRegs.A0 = slot;
    M68kRegs.D7 = d7;
}

}  // namespace

void unhandled_type_a() { unhandled('A', obj_free_a); }
void unhandled_type_b() { unhandled('B', obj_free_b); }
void unhandled_type_c() { unhandled('C', obj_free_c); }
void unhandled_type_d() { unhandled('D', obj_free_d); }
void unhandled_type_e() { unhandled('E', obj_free_e); }
void unhandled_type_f() { unhandled('F', obj_free_f); }
void unhandled_type_g() { unhandled('G', obj_free_g); }

}  // namespace tallowmere
