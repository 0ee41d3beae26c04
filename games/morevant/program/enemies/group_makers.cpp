/*
 * Fills reserved slots as members of a chain, turns an object about the playfield's centre, and
 * runs a shared damage check. Both makers take their slot and list position from registers and get
 * their links from the same helper. The first reads its other values from low-page cells the
 * caller fills beforehand, the second from the current object.
 */
#include "games/morevant/program/enemies/group_makers.h"

#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/enemies/enemy_steps.h"

namespace morevant {

namespace {

constexpr uint32_t kTaken = enemy::kFreeListBase - 4;  // $13ED: the entry before this one
constexpr uint16_t kPlayfield = 0x400;

// List entries are words and y is already past the taken one. A take at 4 leaves y = 6: the
// member's own entry is at $13F5, the previous at $13F3 and the next at $13F7.
void link_member(uint32_t s, uint16_t y) {
    obj::set_at_w(s, kMemberPrevious, cells::w(kTaken + y));
    obj::set_at_w(s, kMemberNext, cells::w(enemy::kFreeListBase + y));
}

void turn(uint8_t quarters, uint16_t x, uint16_t y) {
    // The mask wraps the direction: 3 turned by two quarters gives 5 & 3 = 1.
    obj::f(obj::kParameter) = static_cast<uint8_t>((obj::f(obj::kParameter) + quarters) & 3);
    obj::set_w(obj::kX, x);
    obj::set_w(obj::kY, y);
}

}  // namespace

void xr_group_member_make() {
    const uint32_t s = *reg_x.w;
    obj::at(s, obj::kType) = cells::scratch_b(kMakeType);
    obj::at(s, obj::kState) = kObjFirstStart;
    obj::at(s, obj::kParameter) = cells::scratch_b(kMakeIndex);
    obj::at(s, obj::kDirection) = cells::scratch_b(kMakeFacing);
    link_member(s, *reg_y.w);
    obj::set_at_w(s, obj::kX, cells::scratch_w(kMakeX));
    obj::set_at_w(s, obj::kY, cells::scratch_w(kMakeY));
    obj::set_at_w(s, kMemberFirst, cells::scratch_w(kMakeFirst));
}

// Leaves the direction and the +0x31 link of the new slot unset; a family that uses them must
// write them itself.
void xr_group_member_copy_pos() {
    const uint32_t s = *reg_x.w;
    obj::at(s, obj::kType) = *reg_a.b;
    obj::at(s, obj::kState) = kObjFirstStart;
    obj::at(s, obj::kParameter) = obj::f(obj::kParameter);
    link_member(s, *reg_y.w);
    obj::set_at_w(s, obj::kX, obj::w(obj::kX));
    obj::set_at_w(s, obj::kY, obj::w(obj::kY));
}

void xr_obj_rotate_quarter_0() {}

void xr_obj_rotate_quarter_1() {
    const uint16_t x = obj::w(obj::kX), y = obj::w(obj::kY);
    // Point (0x100, 0x200) goes to (0x200, 0x300); four such turns bring it back.
    turn(1, y, static_cast<uint16_t>(kPlayfield - x));
}

void xr_obj_rotate_quarter_2() {
    const uint16_t x = obj::w(obj::kX), y = obj::w(obj::kY);
    turn(2, static_cast<uint16_t>(kPlayfield - x), static_cast<uint16_t>(kPlayfield - y));
}

void xr_obj_rotate_quarter_3() {
    const uint16_t x = obj::w(obj::kX), y = obj::w(obj::kY);
    turn(3, static_cast<uint16_t>(kPlayfield - y), x);
}

const TranslatedRoutine kQuarterTurns[4] = {xr_obj_rotate_quarter_0, xr_obj_rotate_quarter_1,
                                            xr_obj_rotate_quarter_2, xr_obj_rotate_quarter_3};

void xr_obj_contact_damage_check() {
    xr_obj_take_damage();
    if (!enemy::fourth_frame()) return;
    xr_obj_hit_test_take_damage();
    *reg_x.w = 3;
    xr_obj_touch_player();
}

}  // namespace morevant
