// Least stand-ins of routines other object types bring (pending_tm39-stage.h).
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

void spawn_c_type8_fan() {
    seam_note("spawn_c_type8_fan");
    uint8_t direction = m68k_low_b(M68kRegs.D3);
    for (int i = 0; i <= m68k_low_w(M68kRegs.D4); ++i) {
        const uint32_t slot = slot_take(obj_alloc_c_low, obj_alloc_c_high);
        if (slot == 0) return;
        obj_set_b(slot, obj::active, 1);
        obj_set_w(slot, obj::type, 8);
        slot_place(slot, static_cast<int16_t>(M68kRegs.D0), static_cast<int16_t>(M68kRegs.D1),
                   static_cast<int16_t>(M68kRegs.D2));
        obj_set_b(slot, obj::direction, direction);
        direction = static_cast<uint8_t>((direction + 2) & 31);
    }
}

void spawn_a_type16() {
    seam_note("spawn_a_type16");
    const uint32_t generator = M68kRegs.A0;
    if (child_a(16) == 0) return;
    if (obj_w(generator, 96) != 0) obj_set_w(generator, 96, obj_w(generator, 96) - 1);
}

void spawn_a_type100() {
    seam_note("spawn_a_type100");
    const uint32_t slot = child_a(100);
    if (slot != 0) obj_set_b(slot, 54, m68k_low_b(M68kRegs.D3));
}

}  // namespace tallowmere
