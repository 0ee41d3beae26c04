// The effect types' shared steps (effect_common.h).
#include "games/tallowmere/program/effects/effect_common.h"

#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/animation.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"

namespace tallowmere {

// The caller gets the value from before the step. A stored 0xFFF0 with step 6327 is returned as
// 0xFFF0 and leaves 0x18A7 behind.
uint16_t effect_random(uint16_t word, int step) {
    const uint16_t value = a5_rw(word);
    a5_ww(word, static_cast<uint16_t>(value + step));
    return value;
}

// The allocator's carry is read before anything else can change it, and C is written again last,
// so spawners and their callers can test it after the registers are restored. D7 is not saved.
bool effect_take_slot(M68kRoutine alloc, uint16_t type) {
    const int32_t d[7] = {M68kRegs.D0, M68kRegs.D1, M68kRegs.D2, M68kRegs.D3, M68kRegs.D4, M68kRegs.D5, M68kRegs.D6};
    const uint32_t a0 = M68kRegs.A0;
    alloc();
    const bool made = m68k_cc();
    if (made) {
        obj_set_b(M68kRegs.A1, obj::active, 1);
        obj_set_w(M68kRegs.A1, obj::type, type);
    }
    M68kRegs.D0 = d[0], M68kRegs.D1 = d[1], M68kRegs.D2 = d[2], M68kRegs.D3 = d[3];
    M68kRegs.D4 = d[4], M68kRegs.D5 = d[5], M68kRegs.D6 = d[6];
    M68kRegs.A0 = a0;
    M68kRegs.C = made ? 0 : -1;
    return made;
}

// Writes whole pixel words and leaves the other position bits as they were.
void effect_place(uint32_t o, uint16_t x, uint16_t height, uint16_t depth) {
    obj_set_w(o, obj::x_pixel, x);
    obj_set_w(o, obj::y_pixel, height);
    obj_set_w(o, obj::z_pixel, depth);
}
void effect_place_d012(uint32_t o) {
    effect_place(o, m68k_low_w(M68kRegs.D0), m68k_low_w(M68kRegs.D1), m68k_low_w(M68kRegs.D2));
}

// Hands the arguments over in the registers obj_anim_set takes: object in A0, table in A4,
// sequence in D0.
void effect_anim_set(uint32_t o, uint32_t table, int sequence) {
    M68kRegs.A0 = o;
    M68kRegs.A4 = table;
    M68kRegs.D0 = sequence;
    obj_anim_set();
}
bool effect_anim_step(uint32_t o) {
    M68kRegs.A0 = o;
    obj_anim_step();
    return m68k_cs();
}
void effect_run(uint32_t o, M68kRoutine step) {
    M68kRegs.A0 = o;
    step();
}
// The carry has to be read straight after the move, before another step overwrites it.
bool effect_move_y_carry(uint32_t o, M68kRoutine move) {
    M68kRegs.A0 = o;
    move();
    return m68k_cs();
}
void effect_motion_a(uint32_t o, uint16_t table) {
    M68kRegs.A0 = o;
    M68kRegs.D0 = table;
    obj_set_motion_table_a();
}
void effect_motion_b(uint32_t o, uint16_t table) {
    M68kRegs.A0 = o;
    M68kRegs.D0 = table;
    obj_set_motion_table_b();
}
// The motion steps leave their second component in the depth speed; moving it to vy turns a
// direction on the ground into one in the air. vz is cleared last because it is the source.
void effect_z_speed_up(uint32_t o) {
    obj_set_w(o, obj::vy, obj_w(o, obj::vz));
    obj_set_w(o, obj::vz, 0);
}
void effect_draw(uint32_t o) {
    M68kRegs.A0 = o;
    draw_list3_add();
}

}  // namespace tallowmere
