/*
 * Changes an object's velocity and adds it to its 24-bit position. Loaders fill the velocity and
 * acceleration fields, and the move routines then add or subtract the velocity through add_to,
 * with the direction byte choosing the sign on one axis. The accelerating routines update the
 * velocity before moving, so a new speed counts in the same call.
 */
#include "games/morevant/program/motion/movement.h"

#include "games/morevant/port/machine/w65_ops.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/runtime/cells.h"

namespace morevant {

namespace {

constexpr uint32_t kVelXTable = 0xA561, kVelYTable = 0xA5FD;
// The motion presets: velocity x bytes 0-2, velocity y bytes 0-2, the
// acceleration, each a table of 74 bytes.
constexpr uint32_t kPresetTables[7] = {0xB2CE, 0xB284, 0xB23A, 0xB3AC, 0xB362, 0xB318, 0xB3F6};
constexpr uint32_t kMask24 = 0xFFFFFF;
constexpr uint16_t kFallCap = 0x0600;
constexpr uint32_t kFallWord = 0x1A;

// Callers subtract by adding 2^24 minus the value: 0x001000 less 0x000180 adds 0xFFFE80 and keeps
// 0x000E80 after the mask. A value of zero adds 2^24, which the mask drops.
void add_to(uint32_t field, uint32_t delta) { obj::set_l(field, (obj::l(field) + delta) & kMask24); }
bool mirrored() { return obj::f(obj::kDirection) != 0; }
void moved(uint32_t high_byte) { *reg_a.w = obj::f(high_byte); }

// A is a byte offset, so the third velocity of a table is at A = 6.
void three_bytes_from(uint32_t field, uint32_t table) {
    const uint32_t a = *reg_a.b;
    for (uint32_t i = 0; i < 3; ++i) obj::f(field + i) = cells::rom_b(0, table + a + i);
}

}  // namespace

void xr_obj_stop_set_accel() {
    for (uint32_t i = 0; i < 6; ++i) obj::f(obj::kVelX + i) = 0;
    obj::f(obj::kAccel) = *reg_a.b;
}

void xr_obj_set_motion_from_table() {
    const uint32_t e = *reg_a.b;
    // A preset's bytes lie in separate tables, so A counts entries, from 0 to 73, not bytes.
    for (uint32_t i = 0; i < 6; ++i) obj::f(obj::kVelX + i) = cells::rom_b(0, kPresetTables[i] + e);
    obj::f(obj::kAccel) = cells::rom_b(0, kPresetTables[6] + e);
}

void xr_obj_set_vel_x_from_table() { three_bytes_from(obj::kVelX, kVelXTable); }
void xr_obj_set_vel_y_from_table() { three_bytes_from(obj::kVelY, kVelYTable); }

void xr_obj_move_x() {
    add_to(obj::kPosX, obj::l(obj::kVelX));
    moved(obj::kPosX + 2);
}
void xr_obj_move_x_back() {
    add_to(obj::kPosX, kMask24 + 1 - obj::l(obj::kVelX));
    moved(obj::kPosX + 2);
}
void xr_obj_move_x_dir() {
    if (mirrored())
        xr_obj_move_x_back();
    else
        xr_obj_move_x();
}
void xr_obj_move_x_signed() { xr_obj_move_x_dir(); }
void xr_obj_move_y() {
    add_to(obj::kPosY, obj::l(obj::kVelY));
    moved(obj::kPosY + 2);
}
void xr_obj_move_y_signed() {
    add_to(obj::kPosY, mirrored() ? kMask24 + 1 - obj::l(obj::kVelY) : obj::l(obj::kVelY));
    moved(obj::kPosY + 2);
}

void xr_obj_move() {
    xr_obj_move_x_dir();
    xr_obj_move_y();
}
void xr_obj_move_flip_y() {
    xr_obj_move_x();
    xr_obj_move_y_signed();
}
void xr_obj_accel_x_and_move() {
    add_to(obj::kVelX, obj::f(obj::kAccel));
    xr_obj_move_flip_y();
}
void xr_obj_decel_x_and_move() {
    add_to(obj::kVelX, kMask24 + 1 - obj::f(obj::kAccel));
    xr_obj_move_flip_y();
}
void xr_obj_decel_x_then_move() {
    // Byte by byte with the borrow carried (carry set first).
    cells::set_carry(true);
    uint16_t byte = obj::f(obj::kVelX);
    // The low byte takes the acceleration and the loop passes its borrow upward: 0x000105 less
    // 0x10 leaves 0xF5 with a borrow, then 0x0000F5.
    w65_sbc8(&byte, obj::f(obj::kAccel));
    obj::f(obj::kVelX) = static_cast<uint8_t>(byte);
    for (uint32_t i = 1; i < 3; ++i) {
        byte = obj::f(obj::kVelX + i);
        w65_sbc8(&byte, 0);
        obj::f(obj::kVelX + i) = static_cast<uint8_t>(byte);
    }
    // Here x follows the direction and y does not, the opposite of xr_obj_decel_x_and_move.
    xr_obj_move();
}
void xr_obj_accel_y_and_move() {
    add_to(obj::kVelY, obj::f(obj::kAccel));
    xr_obj_move();
}
void xr_obj_decel_y_and_move() {
    add_to(obj::kVelY, kMask24 + 1 - obj::f(obj::kAccel));
    xr_obj_move();
}

void xr_obj_cap_fall_word() {
    const uint16_t cap = kFallCap;
    // The cap is the left operand, so a word equal to it sets C and keeps the acceleration.
    w65_cmp16(&cap, obj::w(kFallWord));
    if (!cells::flag(kFlagC)) {  // the word is above the cap
        obj::set_w(kFallWord, kFallCap);
        obj::f(obj::kAccel) = 0;
    }
    *reg_a.w = 0;
}

}  // namespace morevant
