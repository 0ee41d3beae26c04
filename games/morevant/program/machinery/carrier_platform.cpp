/*
 * Runs a platform that waits for the player, carries him right with growing speed, and then either
 * pauses and drifts back or falls. It is two objects: the carrier, and a top whose slot the
 * carrier keeps in kCarrierTop and repositions after each move. The phase field drives
 * xr_carrier_frame (0 wait, 1 carry, 2 pause, 3 return, 4 fall), while the loop in
 * xr_carrier_watch only checks whether the carrier has left its range. Once the top exists, both
 * must go together through xr_carrier_remove.
 */
#include "games/morevant/program/machinery/carrier_platform.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/sprites/frame_changes.h"

namespace morevant {

namespace {

constexpr uint32_t kPlayerXFraction = 0x045A, kPlayerYFraction = 0x045D;
constexpr uint32_t kPlayerYVelHigh = 0x0457;

void left_edge_test() {
    if (obj::w(obj::kX) < cells::w(kBorderLeft)) xr_carrier_remove();
}

// The box test answers in the C flag, and clear means contact.
bool touching() {
    xr_obj_player_box_by_type();
    return !cells::flag(kFlagC);
}

// Bit 7 of the velocity's high byte is the sign, and up is negative; a player in the air with zero
// speed counts as falling.
bool player_falling_in_air() { return cells::b(kPlayerAirborne) != 0 && (cells::b(kPlayerYVelHigh) & 0x80) == 0; }
bool player_jumped() { return cells::b(kPlayerAirborne) != 0 && (cells::b(kPlayerYVelHigh) & 0x80) != 0; }

void animate() {
    xr_obj_tick_timer();
    xr_obj_update_animation_if_visible();
}

void place_top() {
    *reg_x.w = obj::w(kCarrierTop);
    *reg_y.w = 2;
    xr_place_at_offset();
}

void stop_moving() {
    for (uint32_t i = 0; i < 6; ++i) obj::f(obj::kVelX + i) = 0;
}

// The boarding test of phases 0 and 3: whether the player boarded.
bool board_test() {
    // The fall is tested first, so a player rising through the platform does not board.
    if (!player_falling_in_air() || !touching()) return false;
    sound_command(0x3D);
    obj::f(kCarrierPhase) = 1;
    ++cells::b(kPlayerSupports);
    cells::b(kPlayerY) = static_cast<uint8_t>(obj::f(obj::kY) - 16);
    // The player takes over the carrier's fractions but keeps his x pixel, so he stays where he
    // landed and later moves in step with the carrier.
    cells::b(kPlayerXFraction) = obj::f(obj::kPosX);
    cells::b(kPlayerYFraction) = obj::f(obj::kPosY);
    obj::f(kCarrierLeft) = 0;
    obj::f(kCarrierLevelCount) = 32;
    obj::f(kCarrierLevel) = 0;
    return true;
}

// The low byte of the y pixel word moved; +0x23 stays.
void lower_low_y(uint8_t by) { obj::f(obj::kY) = static_cast<uint8_t>(obj::f(obj::kY) + by); }

// The carry's steps 3-8; false when it goes on to the stop test.
bool carry_on() {
    obj::f(kCarrierAnim) = static_cast<uint8_t>(obj::f(kCarrierAnim) + 1);
    static constexpr uint8_t kShifts[4] = {3, 2, 1, 0};
    const uint8_t level = obj::f(kCarrierLevel);
    // The shift sets how long a picture lasts: 8, 4, 2, then 1 pass, with levels above 3 held at
    // the last. At level 1 a count of 24 gives (24 >> 2) & 3 = 2.
    obj::f(obj::kGfxWanted) = (obj::f(kCarrierAnim) >> kShifts[level < 3 ? level : 3]) & 3;
    // Speed grows by 5 a pass until the high byte is 4, which multiples of 5 first reach at 0x401,
    // just over 4 pixels a frame.
    if (obj::f(obj::kVelX + 1) != 4) {
        obj::set_w(obj::kVelX, obj::w(obj::kVelX) + 5);
        obj::set_w(obj::kVelY, obj::w(obj::kVelY) + 2);
    }
    // The count runs down over 32 passes and the next one reloads it, so a level lasts 33 passes.
    if (obj::f(kCarrierLevelCount) != 0) {
        --obj::f(kCarrierLevelCount);
    } else {
        obj::f(kCarrierLevelCount) = 32;
        ++obj::f(kCarrierLevel);
    }
    if (obj::w(obj::kX) > kCarrierFallFrom) {
        xr_carrier_start_fall();
        // True keeps the caller from running its stop code, which would overwrite phase 4 with the
        // pause.
        return true;
    }
    obj::f(obj::kDirection) = 0;
    xr_obj_move();
    // A player who has not jumped off gets the same x velocity added to his 24-bit position, which
    // leaves his own walking intact, while his y is set outright to 16 above the carrier.
    if (obj::f(kCarrierLeft) == 0) {
        cells::set_l(kPlayerXFraction, (cells::l(kPlayerXFraction) + obj::w(obj::kVelX)) & 0xFFFFFF);
        cells::b(kPlayerYFraction) = obj::f(obj::kPosY);
        cells::set_w(kPlayerY, obj::w(obj::kY) - 16);
    }
    place_top();
    return touching();
}

}  // namespace

void xr_carrier_entry() {
    obj::f(obj::kDrawFlags) = 1;
    enemy::set_params(0x21, 0xA0);
    for (uint32_t f = kCarrierTop; f <= kCarrierLevel; ++f) obj::f(f) = 0;
    obj::f(kCarrierLevelCount) = 32;
    obj::f(kCarrierPause) = 0;
    uint16_t top = 0;
    xr_alloc_object_slot(top);
    // N set means no slot was free. The carrier deletes itself directly, since there is no top yet
    // for xr_carrier_remove to delete.
    if (cells::flag(kFlagN)) xr_obj_delete_and_exit();
    obj::at(top, obj::kState) = kObjFirstStart;
    obj::at(top, obj::kType) = kCarrierTopType;
    obj::set_w(kCarrierTop, top);
    place_top();
    obj::set_w(obj::kVelX, 5);
    obj::f(obj::kVelX + 2) = 0;
    obj::set_w(obj::kVelY, 2);
    obj::f(obj::kVelY + 2) = 0;
    obj::set_w(obj::kGfxTable, cells::rom_w(0, kCarrierSpriteSet));
    obj::set_w(obj::kTileSlot, 0x0120);
    // Lowered after the top was placed, because the top lowers itself by the same 16 in
    // xr_carrier_top_init.
    lower_low_y(16);
    obj::f(kCarrierPhase) = 0;
    obj::f(obj::kRunFlags) |= 0x90;
    xr_carrier_watch();
}

// The loop ends when x reaches 0x800, where its high byte becomes 8; the left border is tested
// inside it.
void xr_carrier_watch() {
    do {
        enemy::next_frame();
        left_edge_test();
    } while (obj::f(obj::kX + 1) < 8);
    xr_carrier_remove();
}

void xr_carrier_remove() {
    *reg_a.w = obj::w(kCarrierTop);
    // The top goes first, as the carrier's own deletion does not return.
    xr_delete_object_at();
    xr_obj_delete_and_exit();
}

void xr_carrier_frame() {
    left_edge_test();
    switch (obj::f(kCarrierPhase)) {
        case 0: return xr_carrier_wait_board();
        case 1: return xr_carrier_carry();
        case 2: return xr_carrier_pause();
        case 3: return xr_carrier_return();
        case 4: return xr_carrier_fall();
        default: return;
    }
}

void xr_carrier_wait_board() {
    animate();
    board_test();
    obj::f(obj::kGfxLoaded) = 0xFF;
}

void xr_carrier_carry() {
    animate();
    bool stop_test = false;
    if (player_jumped()) {
        // A jump before this x skips the carry and stops the platform. A later one marks the
        // player as gone, and the platform runs on without him, since the check on kCarrierLeft
        // below then bars the stop.
        if ((obj::w(obj::kX) & 0x7FF) < kCarrierLateJump) {
            obj::f(kCarrierLeft) = 0;
            stop_test = true;
        } else {
            ++obj::f(kCarrierLeft);
        }
    } else if (touching()) {
        ++cells::b(kPlayerSupports);
    }
    if (!stop_test && carry_on()) return;
    if (obj::f(kCarrierLeft) != 0) return;
    stop_moving();
    obj::f(kCarrierPhase) = 2;
    obj::f(kCarrierPause) = 24;
    sound_command(0xF1);
}

void xr_carrier_pause() {
    obj::f(obj::kGfxLoaded) = 0xFF;
    animate();
    // The old value is compared, so a pause of 24 moves on to phase 3 at the 24th call.
    if (obj::f(kCarrierPause)-- == 1) ++obj::f(kCarrierPhase);
}

void xr_carrier_return() {
    if (obj::w(obj::kX) > kCarrierRestAt) {
        xr_carrier_drift_back();
    } else {
        xr_carrier_rest();
    }
}

void xr_carrier_drift_back() {
    if (board_test()) {
        // Boarding is possible during the drift too; the velocities are zeroed so that the new
        // ride speeds up from rest and not from the drift's 0x50.
        stop_moving();
        animate();
        return;
    }
    obj::f(kCarrierAnim) = static_cast<uint8_t>(obj::f(kCarrierAnim) + 1);
    // The XOR turns 0, 1, 2, 3 into 3, 2, 1, 0, so the pictures run backwards on the way back.
    obj::f(obj::kGfxWanted) = ((obj::f(kCarrierAnim) >> 2) & 3) ^ 3;
    obj::set_w(obj::kVelX, 0x0050);
    obj::f(obj::kDirection) = 1;
    *reg_a.w = 3;
    xr_obj_set_vel_y_from_table();
    xr_obj_move();
    place_top();
    animate();
}

void xr_carrier_rest() {
    stop_moving();
    xr_obj_tick_timer();
    obj::f(kCarrierPhase) = 0;
}

// The velocities are left as the ride had them. No code here leaves phase 4, so the fall lasts
// until one of the range tests removes the carrier.
void xr_carrier_start_fall() {
    obj::f(obj::kAccel) = 0x80;
    obj::f(obj::kDirection) = 0;
    obj::f(kCarrierPhase) = 4;
}

void xr_carrier_fall() {
    xr_obj_accel_y_and_move();
    place_top();
    animate();
    sound_command(0xF1);
}

void xr_carrier_top_init() {
    obj::f(obj::kDrawFlags) = 2;
    obj::f(obj::kRunFlags) = 0x10;
    enemy::set_params(0x21, 0xA2);
    lower_low_y(16);
}

// The top only animates: its position and its deletion both come from the carrier.
void xr_carrier_top_entry() {
    xr_carrier_top_init();
    for (;;) {
        enemy::next_frame();
        xr_obj_tick_timer();
    }
}

}  // namespace morevant
