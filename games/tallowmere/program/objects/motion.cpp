// The move routines and the motion-table selectors.
#include "games/tallowmere/program/objects/motion.h"

#include "games/tallowmere/program/machine/m68k_flags.h"

namespace tallowmere {

namespace {

// The motion-table entry of the object's direction. The direction byte is
// taken modulo 32, so a stray value stays inside its table.
const MotionEntry& entry_of(uint32_t o) {
    const auto* table =
        reinterpret_cast<const MotionEntry*>(m68k_host(obj_l(o, obj::motion_table)));
    return table[obj_b(o, obj::direction) & 31];
}

// position += speed x 256 (the speed sign-extended); returns the old value.
uint32_t advance(uint32_t o, uint32_t position, int16_t speed) {
    const uint32_t old = obj_l(o, position);
    const uint32_t step = static_cast<uint32_t>(static_cast<int32_t>(speed)) << 8;
    M68kRegs.D0 = static_cast<int32_t>(step);
    obj_set_l(o, position, old + step);
    return old;
}

// The Y moves report C = carry out of the unsigned addition and N/Z of the
// new Y.
void advance_y_with_flags(uint32_t o, int16_t speed) {
    const uint32_t old = advance(o, obj::y, speed);
    const uint32_t now = obj_l(o, obj::y);
    M68kRegs.C = now < old ? -1 : 0;
    M68kRegs.result = static_cast<int32_t>(now);
    M68kRegs.V = 0;
}

int16_t biased(int16_t speed, uint32_t o, uint32_t bias) {
    return static_cast<int16_t>(speed + obj_ws(o, bias));
}

// velocity += acceleration (16-bit), then position += velocity x 256.
int16_t accelerate(uint32_t o, uint32_t velocity, uint32_t acceleration) {
    const int16_t v = static_cast<int16_t>(obj_ws(o, velocity) + obj_ws(o, acceleration));
    obj_set_w(o, velocity, static_cast<uint16_t>(v));
    return v;
}

void dir_x(uint32_t o) {
    const int16_t vx = biased(entry_of(o).first, o, obj::ax);
    m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(vx));
    obj_set_w(o, obj::vx, static_cast<uint16_t>(vx));
    advance(o, obj::x, vx);
}

void dir_z(uint32_t o) {
    const int16_t vz = biased(entry_of(o).second, o, obj::az);
    m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(vz));
    obj_set_w(o, obj::vz, static_cast<uint16_t>(vz));
    advance(o, obj::z, vz);
}

void set_table(const MotionEntry* const* set, int count) {
    const uint32_t o = M68kRegs.A0;
    int number = m68k_low_w(M68kRegs.D0);
    if (number >= count) number = 0;
    M68kRegs.A4 = m68k_address(set[number]);
    obj_set_l(o, obj::motion_table, M68kRegs.A4);
    const MotionEntry& e = entry_of(o);
    obj_set_w(o, obj::vx, static_cast<uint16_t>(e.first));
    obj_set_w(o, obj::vz, static_cast<uint16_t>(e.second));
    M68kRegs.D0 = (obj_b(o, obj::direction) & 31) * 4;
}

// An object whose motion-table pointer is 0 (none chosen yet, or cleared) has
// no speeds to read: the direction moves leave it where it is.
bool has_table(uint32_t o) { return obj_l(o, obj::motion_table) != 0; }

}  // namespace

void obj_set_motion_table_a() { set_table(kMotionSetA.data(), kMotionTablesA); }
void obj_set_motion_table_b() { set_table(kMotionSetB.data(), kMotionTablesB); }

void obj_move_dir_xz() {
    if (!has_table(M68kRegs.A0)) return;
    dir_x(M68kRegs.A0);
    dir_z(M68kRegs.A0);
}

void obj_move_dir_x() {
    if (has_table(M68kRegs.A0)) dir_x(M68kRegs.A0);
}

void obj_move_dir_xy() {
    const uint32_t o = M68kRegs.A0;
    if (!has_table(o)) return;
    dir_x(o);
    const int16_t vy = biased(entry_of(o).second, o, obj::ay);
    obj_set_w(o, obj::vy, static_cast<uint16_t>(vy));
    advance_y_with_flags(o, vy);
}

void obj_move_dir_yz() {
    const uint32_t o = M68kRegs.A0;
    if (!has_table(o)) return;
    const int16_t vy = biased(entry_of(o).first, o, obj::ay);
    obj_set_w(o, obj::vy, static_cast<uint16_t>(vy));
    advance(o, obj::y, vy);
    dir_z(o);
}

void obj_move_dir_xz_fall() {
    const uint32_t o = M68kRegs.A0;
    obj_move_dir_xz();
    advance(o, obj::y, accelerate(o, obj::vy, obj::ay));
}

void obj_move_x() {
    const uint32_t o = M68kRegs.A0;
    advance(o, obj::x, accelerate(o, obj::vx, obj::ax));
}

void obj_move_y() {
    const uint32_t o = M68kRegs.A0;
    advance_y_with_flags(o, accelerate(o, obj::vy, obj::ay));
}

void obj_move_xy() {
    obj_move_x();
    obj_move_y();
}

void obj_move_xz() {
    const uint32_t o = M68kRegs.A0;
    obj_move_x();
    advance(o, obj::z, accelerate(o, obj::vz, obj::az));
}

void obj_move_xyz() {
    const uint32_t o = M68kRegs.A0;
    obj_move_x();
    advance(o, obj::y, accelerate(o, obj::vy, obj::ay));
    advance(o, obj::z, accelerate(o, obj::vz, obj::az));
}

}  // namespace tallowmere
