/*
 * Tests the current object against the player and the companion, and applies what a contact does.
 * Each test loads a box into the shared scan cells, compares positions, and reports through the
 * carry flag, clear meaning overlap. The touch path goes from the stagger check through a class or
 * type box to the player's hit. The solid-object path uses the same box cells but moves the player
 * instead of reporting. Since the cells are shared, a box must be stored just before it is
 * compared.
 */
#include "games/morevant/program/combat/contact.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/combat/combat_flags.h"
#include "games/morevant/program/combat/hit_scans.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/runtime/cells.h"

namespace morevant {

namespace {

// State 0x8C shares bits with this mask, so a companion in the hit state passes it and is turned
// away by bit 7 of its flags instead.
constexpr uint8_t kScanStates = 0x0D;

// The box's four bytes; their high bytes are left as they are.
void store_box(uint8_t half_width, uint8_t half_height) {
    cells::b(kScanHalfWidth) = half_width;
    cells::b(kScanWidth) = static_cast<uint8_t>(half_width * 2);
    cells::b(kScanHalfHeight) = half_height;
    cells::b(kScanHeight) = static_cast<uint8_t>(half_height * 2);
}

// Whether self's point overlaps the box around (x, y), the cells read as
// words. A = the last sum.
bool within_x(uint16_t x) {
    // One unsigned comparison covers both edges. With half width 10 and width 20, a difference of
    // -10 gives 0 and overlaps, +10 gives 20 and does not, and -11 wraps to 65535 and does not.
    const auto sum = static_cast<uint16_t>(obj::w(obj::kX) - x + cells::w(kScanHalfWidth));
    *reg_a.w = sum;
    return sum < cells::w(kScanWidth);
}
bool within_y(uint16_t y) {
    const auto sum = static_cast<uint16_t>(obj::w(obj::kY) - y + cells::w(kScanHalfHeight));
    *reg_a.w = sum;
    return sum < cells::w(kScanHeight);
}
// C clear when both hold.
void report(bool overlap) { set_c(!overlap); }

bool collidable() { return (obj::f(obj::kRunFlags) & kCollidable) != 0; }
bool player_untouchable() { return (cells::b(kPlayerFlags) & 0x80) != 0; }

}  // namespace

void xr_obj_player_box_test() {
    const uint32_t k = *reg_a.w;
    // Each addend is summed with its table byte and cut to 8 bits before the box is stored.
    store_box(static_cast<uint8_t>(cells::rom_b(0, kPlayerBoxes + k) + cells::b(kPlayerWidthAddend)),
              static_cast<uint8_t>(cells::b(kPlayerHeightAddend) + cells::rom_b(0, kPlayerBoxes + k + 1)));
    if (!within_x(cells::w(kPlayerX))) return set_c(true);
    report(within_y(cells::w(kPlayerTouchY)));
}

void xr_obj_player_overlap_class() {
    if (player_untouchable() || !collidable()) {
        *reg_a.w = cells::b(kPlayerFlags);
        return set_c(true);
    }
    *reg_a.w = static_cast<uint16_t>(kClassSizes + 2 * obj::f(kCollisionClass));
    // Class boxes lie in the same table as the type boxes, further on: by the entry rule 392 + 2 x
    // class, class 3 is read at offset 398.
    xr_obj_player_box_test();
}

void xr_obj_player_box_by_type() {
    if (!collidable()) return set_c(true);
    *reg_a.w = static_cast<uint16_t>(2 * obj::f(obj::kType));
    xr_obj_player_box_test();
}

void xr_obj_player_box_by_type_entry() { xr_obj_player_box_by_type(); }

void xr_obj_player_overlap_type() {
    if (player_untouchable()) {
        *reg_a.w = cells::b(kPlayerFlags);
        return set_c(true);
    }
    xr_obj_player_box_by_type();
}

void xr_obj_player_overlap_type_entry() { xr_obj_player_overlap_type(); }

void xr_player_enter_hit_state() {
    cells::b(kPlayerState) = kHitState;
    // This is the bit player_untouchable tests, so later touches report no overlap until it is
    // cleared.
    cells::b(kPlayerFlags) |= 0x80;
    cells::b(kGameFlags) |= 2;
    *reg_a.w = cells::b(kGameFlags);
}

void xr_player_hit() {
    xr_player_enter_hit_state();
    uint8_t& spare = cells::b(kPlayerSpareHits);
    spare = static_cast<uint8_t>(spare - 1);
    // With one spare hit left the byte goes to 0 and nothing is lost; with none left it wraps to
    // 0xFF, and bit 7 counts a loss.
    if ((spare & 0x80) != 0) ++cells::b(kPlayerLost);
    set_c(false);
}

void xr_player_hit_from_side() {
    const auto side = static_cast<uint8_t>(*reg_a.w);
    cells::b(kPlayerSide) = side;
    cells::b(kPlayerOtherSide) = side ^ 1;
    xr_player_hit();
}

void xr_obj_touch_player() {
    const uint16_t mode = *reg_x.w;
    const bool staggered = mode != 2 && mode != 3;
    const bool type_box = mode == 1 || mode == 3;
    if (staggered) {
        // The phase mixes the frame counter with the running slot, so as the counter advances by
        // one an object tests every fourth frame, and neighbouring slots test on different frames.
        // On the other frames A returns the phase and carry is set.
        const uint8_t phase = stagger_phase();
        if (phase != 0) {
            *reg_a.w = phase;
            return set_c(true);
        }
    }
    if (type_box) {
        xr_obj_player_overlap_type();
    } else {
        xr_obj_player_overlap_class();
    }
    // An object at or to the right of the player gives side 1, and one to the left gives side 0.
    if (c_set()) return;
    *reg_a.w = obj::w(obj::kX) >= cells::w(kPlayerX) ? 1 : 0;
    xr_player_hit_from_side();
}

void xr_obj_touch_player_staggered() {
    *reg_x.w = 0;
    xr_obj_touch_player();
}

void xr_obj_touch_player_every_frame() {
    *reg_x.w = 2;
    xr_obj_touch_player();
}

void xr_obj_block_player() {
    const auto k = static_cast<uint8_t>(2 * *reg_a.w);
    store_box(cells::rom_b(0, kSolidBoxes + k), cells::rom_b(0, kSolidBoxes + k + 1));
    const uint16_t self_x = obj::w(obj::kX), self_y = obj::w(obj::kY);
    const uint16_t player_y = cells::w(kPlayerY);
    // The saved X is tried first: if the player overlaps there, the contact is settled in Y. Only
    // otherwise is the current X tried and the player moved sideways.
    if (within_x(cells::w(kPlayerSavedX)) && within_y(player_y)) {
        const bool above = self_y < player_y;
        if (above && cells::w(kSolidRule) == 0) {
            cells::set_w(kPlayerY, self_y + cells::w(kScanHalfHeight));
            cells::set_w(kPlayerVelY, 0);
            cells::b(kPlayerVelYHigh) = 0;
            return;
        }
        const uint32_t carry = above ? 0 : 1;
        // With the object at Y 100 and half height 16, the player goes to 85 when not below the
        // object and to 84 when below it with the solid rule set. At 85 the sum is 31, still under
        // 32, so the next test finds the contact again.
        cells::set_w(kPlayerY, self_y + 1 - cells::w(kScanHalfHeight) - (1 - carry));
        ++cells::b(kSolidPushes);
        return;
    }
    const uint16_t player_x = cells::w(kPlayerX);
    if (within_x(player_x) && within_y(player_y)) {
        const uint16_t half = cells::w(kScanHalfWidth);
        // Both results land just outside the box. For X 100 and half width 8 they are 92, where
        // the sum is 16, and 109, where it wraps below zero.
        cells::set_w(kPlayerX, self_x >= player_x ? self_x - half : self_x + half + 1);
    }
}

void xr_obj_block_player_if_collidable() {
    if (collidable()) xr_obj_block_player();
}

void xr_obj_companion_box_test() {
    if (!collidable() || (cells::b(kCompanionState) & kScanStates) == 0 ||
        (cells::b(kCompanionFlags) & 0x80) != 0)
        return set_c(true);
    const uint32_t k = *reg_x.w;
    store_box(cells::rom_b(0, kCompanionBoxes + k), cells::rom_b(0, kCompanionBoxes + k + 1));
    // The shield byte is tested with A's high byte as it came in.
    if (((*reg_a.w & 0xFF00) | cells::b(kCompanionShielded)) != 0) return set_c(true);
    if (!within_x(cells::w(kCompanionX))) return set_c(true);
    report(within_y(cells::w(kCompanionY)));
}

void xr_obj_contact_companion() {
    const uint8_t phase = stagger_phase();
    *reg_a.w = phase;
    if (phase != 0) return set_c(true);
    xr_obj_companion_box_test();
    if (c_set()) return;
    uint8_t& durability = cells::b(kCompanionDurability);
    // Durability works like the player's spare hits: the contact that takes it from 0 to 0xFF puts
    // the companion in the hit state.
    durability = static_cast<uint8_t>(durability - 1);
    if ((durability & 0x80) != 0) {
        cells::b(kCompanionState) = kHitState;
        cells::b(kCompanionFlags) |= 0x80;
    }
    // The object enters the hit state on every contact that gets here, whether or not the
    // companion had durability left.
    enter_hit_state(*reg_d);
    obj::f(obj::kHitCode) = 0xFF;
}

}  // namespace morevant
