// The list-F types' shared services (particle_kit.h).
#include "games/tallowmere/program/particles/particle_kit.h"

#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/animation.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"

namespace tallowmere {

// Wraps the object routines, which take their slot in a register, as plain functions on a slot
// address, so that the type handlers can chain them. The moves and the screen test turn the state
// left in the slot into a bool the handler can branch on. The countdowns wrap: a field of 0 goes
// to its highest value and reports false.
bool count_b(uint32_t o, uint32_t field) {
    const uint8_t v = obj_b(o, field);
    obj_set_b(o, field, v - 1u);
    return v == 1;
}

bool count_w(uint32_t o, uint32_t field) {
    const uint16_t v = obj_w(o, field);
    obj_set_w(o, field, v - 1u);
    return v == 1;
}

bool move_xy(uint32_t o) {
    on_object(o, obj_move_xy);
    return static_cast<int32_t>(obj_l(o, obj::y)) < 0;
}

bool move_y(uint32_t o) {
    on_object(o, obj_move_y);
    return static_cast<int32_t>(obj_l(o, obj::y)) < 0;
}

void move_xz(uint32_t o) { on_object(o, obj_move_xz); }

bool offscreen_check(uint32_t o) {
    on_object(o, obj_offscreen_check);
    return obj_b(o, obj::routine) == 6;
}

void draw0(uint32_t o) { on_object(o, draw_list0_add); }
void draw3(uint32_t o) { on_object(o, draw_list3_add); }
void draw4(uint32_t o) { on_object(o, draw_list4_add); }
void free_f(uint32_t o) { on_object(o, obj_free_f); }

// The direction is cut to 0-31 and stored back, so 35 becomes 3. The table load fills the Z speed,
// which must be copied to Y before it is cleared.
void motion_up_and_sideways(uint32_t o, int table) {
    obj_set_b(o, obj::direction, obj_b(o, obj::direction) & 31);
    m68k_set_low_w(M68kRegs.D0, static_cast<uint32_t>(table));
    on_object(o, obj_set_motion_table_a);
    obj_set_w(o, obj::vy, obj_w(o, obj::vz));
    obj_set_w(o, obj::vz, 0);
}

uint32_t spawn_f(uint16_t type) {
    const uint32_t a1 = M68kRegs.A1;
    obj_alloc_f();
    // Carry set means the list is full. A1 gets the caller's value back, and callers must test for
    // 0 before writing fields.
    if (m68k_cs()) {
        M68kRegs.A1 = a1;
        return 0;
    }
    const uint32_t o = M68kRegs.A1;
    obj_set_b(o, obj::active, 1);
    obj_set_w(o, obj::type, type);
    return o;
}

void place_from_d012(uint32_t o) {
    obj_set_w(o, obj::x_pixel, static_cast<uint32_t>(M68kRegs.D0));
    obj_set_w(o, obj::y_pixel, static_cast<uint32_t>(M68kRegs.D1));
    obj_set_w(o, obj::z_pixel, static_cast<uint32_t>(M68kRegs.D2));
}

}  // namespace tallowmere
