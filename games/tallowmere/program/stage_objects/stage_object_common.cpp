// What the list-D stage objects share (stage_object_common.h).
#include "games/tallowmere/program/stage_objects/stage_object_common.h"

#include "console/kernel/memory.h"

#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/animation.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/sound/sound_rings.h"

namespace tallowmere {

// Links the stage objects to routines that pass results in registers and flags: slots are freed
// through `call`, an allocator's carry becomes a plain 0, and stored pointers are checked before
// they are followed.
void StageObject::free_own_half() const { call(obj_free_d); }
void StageObject::free_low() const { call(obj_free_d_low); }

int16_t camera_x() { return a5_rw_s(kCameraX); }
int16_t camera_y() { return a5_rw_s(kCameraY); }

uint32_t slot_take(M68kRoutine first, M68kRoutine second) {
    const uint32_t a0 = M68kRegs.A0;
    // Carry set means no slot was found, so `second` runs just after a failure. A0 is put back
    // because callers still need it for the object being run.
    first();
    if (m68k_cs() && second != nullptr) second();
    const bool none = m68k_cs();
    M68kRegs.A0 = a0;
    return none ? 0 : M68kRegs.A1;
}

void slot_place(uint32_t o, int16_t x, int16_t y, int16_t z) {
    obj_set_w(o, obj::x_pixel, static_cast<uint16_t>(x));
    obj_set_w(o, obj::y_pixel, static_cast<uint16_t>(y));
    obj_set_w(o, obj::z_pixel, static_cast<uint16_t>(z));
}

bool readable(uint32_t address, uint32_t bytes) { return address != 0 && console::is_readable(address, bytes); }

bool names_active(uint32_t pointer, uint16_t type) {
    // The whole object must lie in the image before its fields are read.
    if (pointer == 0 || !image_contains(pointer, kObjectBytes)) return false;
    return obj_b(pointer, obj::active) != 0 && obj_w(pointer, obj::type) == type;
}

}  // namespace tallowmere
