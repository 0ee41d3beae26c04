// The least stand-in of the list-A type-100 spawner (pending_tm39-stage.h).
#include "games/tallowmere/program/stage_objects/pending_tm39-stage.h"

#include "games/tallowmere/program/flow/later_seam.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/stage_objects/stage_object_common.h"

namespace tallowmere {

namespace {

// A list-A child of the generator in A0 (upper half first); A1 = the slot.
uint32_t child_a(uint16_t type) {
    const uint32_t generator = M68kRegs.A0;
    const uint32_t slot = slot_take(obj_alloc_a_high, obj_alloc_a_low);
    if (slot == 0) return 0;
    obj_set_b(slot, obj::active, 1);
    obj_set_w(slot, obj::type, type);
    slot_place(slot, static_cast<int16_t>(M68kRegs.D0), static_cast<int16_t>(M68kRegs.D1),
               static_cast<int16_t>(M68kRegs.D2));
    obj_set_l(slot, 88, generator);
    obj_set_w(slot, 72, obj_w(generator, obj::type));
    obj_set_w(generator, 92, obj_w(generator, 92) + 1);
    M68kRegs.A1 = slot;
    return slot;
}

}  // namespace

void spawn_a_type100() {
    seam_note("spawn_a_type100");
    const uint32_t slot = child_a(100);
    if (slot != 0) obj_set_b(slot, 54, m68k_low_b(M68kRegs.D3));
}

}  // namespace tallowmere
