/*
 * Turns the offset between the current object and the player, or another slot, into a side, a
 * table direction or a range flag. The aiming entries go through sector, whose index is a byte
 * offset into a code table; the range tests go through range, which answers in the carry. Both
 * helpers overwrite scratch words from $20 on.
 */
#include "games/morevant/program/rules/aiming.h"

#include "games/morevant/port/machine/w65_ops.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/runtime/cells.h"

namespace morevant {

namespace {

constexpr uint32_t kCodes32 = 0xA7F2, kCodes64 = 0xA812;
constexpr uint32_t kHalfX = 0xA88E, kHalfY = 0xA8C6, kBoxHalves = 0xA852;
constexpr uint32_t kFallHeights = 0xA8CA;
constexpr uint32_t kPlayerX = 0x045B, kPlayerY = 0x045E;
constexpr uint32_t kCameraY = 0x15E1;
constexpr uint32_t kFallCell = 0x1F32;

// Scratch cells.
constexpr uint32_t kMinor = 0x20, kStep = 0x22, kTargetX = 0x24, kTargetY = 0x26;

// The sector index from the current object to the point at $24/$26:
// octant bits 4 (target above), 2 (target left), 1 (steeper than the
// diagonal), then the sub-sector over `subs` steps of max >> shift.
uint32_t sector(uint32_t target, uint32_t shift, uint32_t subs, uint32_t per_octant) {
    cells::set_scratch_w(kTargetX, obj::at_w(target, obj::kX));
    cells::set_scratch_w(kTargetY, obj::at_w(target, obj::kY));
    const uint16_t tx = cells::scratch_w(kTargetX), ty = cells::scratch_w(kTargetY);
    const uint16_t ox = obj::w(obj::kX), oy = obj::w(obj::kY);
    uint32_t octant = 0;
    uint16_t dy = ty - oy;
    if (ty < oy) {
        dy = oy - ty;
        octant += 4;
    }
    uint16_t dx = tx - ox;
    if (tx < ox) {
        dx = ox - tx;
        octant += 2;
    }
    uint16_t major = dx, minor = dy;
    if (dx < dy) {
        octant += 1;
        major = dy;
        minor = dx;
    }
    cells::set_scratch_w(kMinor, minor);
    const uint32_t q = major >> shift;
    cells::set_scratch_w(kStep, q);
    // Sub-sectors change at odd multiples of q. For dx = 40, dy = 12 upwards and shift 2, q is 10:
    // 10 < 12 gives sub 1, 30 < 12 fails, so the index is 4 * 4 + 1 = 17. When major is below 1 <<
    // shift, q is 0 and a non-zero minor runs up to subs, which ends the loop.
    uint32_t sub = 0;
    while (sub < subs && (2 * sub + 1) * q < minor) ++sub;
    return octant * per_octant + sub;
}

// C from the range test (object - player) + h against 2h on one axis.
void range(uint32_t field, uint32_t player_cell, uint16_t h) {
    cells::set_scratch_w(0x20, h);
    cells::set_scratch_w(0x22, 2u * h);
    // Adding h moves the window to 0..2h-1, so one unsigned compare tests both ends: with h = 16
    // and the player at 110, an object at 100 gives 6 < 32, but one at 90 gives 0xFFFC and sets C.
    const auto t = static_cast<uint16_t>(obj::w(field) - cells::w(player_cell) + h);
    w65_cmp16(&t, cells::scratch_w(0x22));
}

}  // namespace

void xr_obj_side_of_target() {
    const uint8_t left = cells::w(kPlayerX) < obj::w(obj::kX) ? 1 : 0;
    *reg_x.w = static_cast<uint16_t>((*reg_x.w & 0xFF00) | left);
    *reg_a.w = left;
    cells::set_nz8(left);
}

uint16_t xr_obj_target_side_wide() {
    // The bias keeps the order for an x just left of 0: a player at 0xFFF0 becomes 0x00F0, below
    // an object at 0x0010 (0x0110).
    cells::set_scratch_w(0x20, obj::w(obj::kX) + 256u);
    const auto player = static_cast<uint16_t>(cells::w(kPlayerX) + 256u);
    const uint16_t result = player < cells::scratch_w(0x20) ? 1 : 0;
    *reg_a.w = result;
    return result;
}

uint16_t xr_obj_direction_to_player(uint16_t) {
    return cells::rom_w(0, kCodes32 + sector(obj::slot(0), 2, 2, 4));
}

uint16_t xr_obj_aim_at(uint16_t target) { return cells::rom_w(0, kCodes64 + sector(target, 3, 4, 8)); }

uint16_t xr_obj_aim_at_slot0() { return xr_obj_aim_at(static_cast<uint16_t>(obj::slot(0))); }

void xr_obj_near_target_x() {
    *reg_a.w &= 0xFF;
    range(obj::kX, kPlayerX, cells::rom_w(0, kHalfX + *reg_a.w));
}

void xr_obj_near_target_y() {
    *reg_a.w &= 0xFF;
    range(obj::kY, kPlayerY, cells::rom_w(0, kHalfY + *reg_a.w));
}

void xr_obj_in_target_box() {
    *reg_a.w &= 0xFF;
    range(obj::kX, kPlayerX, cells::rom_w(0, kBoxHalves + *reg_a.w));
    // C is still set here and means outside; the y test would overwrite it.
    if (cells::flag(kFlagC)) return;
    range(obj::kY, kPlayerY, cells::rom_w(0, kBoxHalves + 2 + *reg_a.w));
}

void xr_obj_set_y_and_fall() {
    // xr_obj_fall_to_ground reads this cell to choose between one and two landing points.
    cells::b(kFallCell) = *reg_a.b;
    obj::set_w(obj::kY, cells::rom_w(0, kFallHeights + *reg_x.w) + cells::w(kCameraY));
    obj::set_w(obj::kFallSpeed, cells::rom_w(0, kFallHeights + 2 + *reg_x.w));
}

}  // namespace morevant
