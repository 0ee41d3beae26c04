// The stand-in type handlers: a type word with no handler frees its slot.
#include <vector>

#include "games/tallowmere/program/lists/object_lists.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/objects/pools.h"
#include "shell/platform/debug_print.h"

namespace tallowmere {

namespace {

bool g_keep = false;
std::vector<TypeStandinNote> g_notes;

// A0 = the slot: note it, free it with `free_slot`, keep A0 and D7 for the
// runner.
void standin(char list, void (*free_slot)()) {
    const uint32_t slot = M68kRegs.A0;
    const int32_t d7 = M68kRegs.D7;
    const uint16_t type = obj_w(slot, obj::type);
    const uint16_t frame = a5_rw(kFrameCounter);
    debug_printf("object list %c: type %u has no handler (slot %08X, frame %u): freed\n", list, type, slot, frame);
    if (g_keep) g_notes.push_back({list, type, slot, frame});
    free_slot();
    M68kRegs.A0 = slot;
    M68kRegs.D7 = d7;
}

}  // namespace

void type_standin_log_keep(bool keep) {
    g_keep = keep;
    g_notes.clear();
}
const std::vector<TypeStandinNote>& type_standin_log() { return g_notes; }

void type_standin_a() { standin('A', obj_free_a); }
void type_standin_b() { standin('B', obj_free_b); }
void type_standin_c() { standin('C', obj_free_c); }
void type_standin_d() { standin('D', obj_free_d); }
void type_standin_e() { standin('E', obj_free_e); }
void type_standin_f() { standin('F', obj_free_f); }
void type_standin_g() { standin('G', obj_free_g); }

}  // namespace tallowmere
