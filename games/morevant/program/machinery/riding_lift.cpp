/*
 * Runs a lift that either opens near the player and closes after a hold, or carries him along a
 * path from ROM. xr_obj_lift_start reads the tables and enters one of these courses, which end in
 * deletion or, for a ride that leaves the screen on stage 2, in a fresh start. A riding frame
 * tests for the rider, moves, then carries him by the offsets the test stored, so that order must
 * be kept.
 */
#include "games/morevant/program/machinery/riding_lift.h"

#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/hit_scans.h"
#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/enemies/stationary/lobber.h"
#include "games/morevant/program/machinery/carrier_platform.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/rules/aiming.h"

namespace morevant {

namespace {

constexpr uint8_t kClosed = 112;

uint16_t w16(uint32_t v) { return static_cast<uint16_t>(v); }

// Waits for an exact timer value, ticking the timer itself because this type's per-frame handler
// only tests the rider.
[[noreturn]] void sleep_until_closed() {
    do {
        enemy::next_frame();
        xr_obj_tick_timer();
    } while (obj::f(obj::kTimer) != kClosed);
    xr_obj_delete_and_exit();
}

}  // namespace

void xr_obj_lift_start() {
    ++obj::f(obj::kDrawFlags);
    const uint8_t parameter = obj::f(obj::kParameter);
    // The parameter is used directly as a byte offset into the word tables and halved for the byte
    // table: 6 is variant 3 and reads the width at offset 6.
    const uint8_t v = parameter >> 1;
    obj::f(obj::kRunFlags) = cells::rom_b(0, kRidingLiftFlags + (v & 7));
    obj::f(kLiftRider) = 0;
    obj::f(kLiftRider + 1) = 0;
    obj::set_w(kLiftHalfWidth, cells::rom_w(0, kRidingLiftWidths + parameter));
    obj::set_w(kLiftWidth, w16(obj::w(kLiftHalfWidth) << 1));
    enemy::set_params(cells::rom_b(0, kRidingLiftScripts + parameter + 1), cells::rom_b(0, kRidingLiftScripts + parameter));
    // Neither the crumble nor the ride returns, so the tests below act as else branches: variants
    // 3 to 5 ride without a home, 6 and 7 with one.
    if (v <= 2) xr_obj_lift_crumble();
    if (v <= 5) {
        ++obj::f(obj::kDirection);
        // Their home is never set: cleared, so that a return home reads no
        // stale slot bytes.
        obj::set_w(kRidingHomeX, 0);
        obj::set_w(kRidingHomeY, 0);
        xr_obj_lift_ride();
    }
    if (v <= 7) {
        obj::set_w(kRidingHomeX, obj::w(obj::kX));
        obj::set_w(kRidingHomeY, obj::w(obj::kY));
        xr_obj_lift_ride();
    }
    // Variants 8 and up return to the runner.
}

void xr_obj_lift_crumble() {
    obj::f(obj::kDrawFlags) &= 0xF7;
    do {
        enemy::next_frame();
        *reg_a.w = 36;
        // The answer comes back in the carry flag; the lift stays in this wait while it is set.
        xr_obj_in_target_box();
    } while (cells::flag(kFlagC));
    enemy::wait_frames(32);
    obj::f(obj::kDrawFlags) |= 8;
    do {
        enemy::next_frame();
        xr_obj_tick_timer();
    } while (obj::f(obj::kGfxWanted) == 0);
    xr_obj_activate();
    // Nothing in this loop tests the player. After xr_obj_activate the per-frame handler,
    // xr_obj_lift_check_rider, is what sets kLiftRider.
    do enemy::next_frame();
    while (obj::f(kLiftRider) == 0);
    enemy::wait_frames(cells::rom_b(0, kRidingLiftHolds + cells::b(enemy::kDifficultyLevel)));
    sleep_until_closed();
}

void xr_obj_lift_ride() {
    // Riding parameters start at 6, so 6 reads the first path word and 12 the one at offset 6.
    obj::set_w(kLiftPath, cells::rom_w(0, kRidingLiftPaths + static_cast<uint8_t>(obj::f(obj::kParameter) - 6)));
    xr_obj_lift_next_path_step();
    do {
        enemy::next_frame();
        // A player moving upward is not tested, so a jump up through the lift does not start it.
        if ((cells::b(kPlayerVelYHigh) & 0x80) != 0) continue;
        xr_obj_lift_check_rider();
    } while (obj::f(kLiftRider) == 0);
    // Parameter 6 gives mode 1, 12 gives 4 and 14 gives 5.
    cells::b(kRotationMode) = static_cast<uint8_t>((obj::f(obj::kParameter) >> 1) - 2);
    for (;;) {
        enemy::next_frame();
        if (cells::b(enemy::kStageNumber) == 2 && (obj::f(obj::kRunFlags) & 0x40) == 0) xr_obj_lift_return_home();
        xr_obj_lift_check_rider();
        xr_obj_move();
        cells::set_scratch_w(0x4A, obj::w(obj::kX));
        // The layer centre is updated after the move and before the carry, so the layer and the
        // rider use the same new position.
        cells::set_w(kLayerCentreX, obj::w(obj::kX));
        cells::set_scratch_w(0x4C, obj::w(obj::kY));
        cells::set_w(kLayerCentreY, obj::w(obj::kY));
        xr_obj_lift_carry_player();
        obj::set_w(kLiftFrames, w16(obj::w(kLiftFrames) - 1));
        if (obj::w(kLiftFrames) != 0) continue;
        xr_obj_lift_next_path_step();
        // xr_obj_lift_next_path_step leaves its end mark in A, so nothing may change A between the
        // two.
        if ((*reg_a.b & 0x80) != 0) break;
    }
    // Parameters 12 and up fall and do not return, so only rides with 6 to 11 are counted as done.
    if (obj::f(obj::kParameter) >= 12) xr_obj_lift_shake_and_fall();
    ++cells::b(kRidesDone);
    do {
        enemy::next_frame();
        xr_obj_tick_timer();
        // The standing width shrinks with the closing picture, so the rider loses his footing from
        // the ends inward.
        obj::f(kLiftHalfWidth) = cells::rom_b(0, kRidingLiftClosingWidths + obj::f(obj::kGfxWanted));
        obj::f(kLiftWidth) = static_cast<uint8_t>(obj::f(kLiftHalfWidth) << 1);
        xr_obj_lift_check_rider();
    } while (obj::f(obj::kTimer) != kClosed);
    xr_obj_delete_and_exit();
}

void xr_obj_lift_return_home() {
    obj::set_w(obj::kX, obj::w(kRidingHomeX));
    obj::set_w(obj::kY, obj::w(kRidingHomeY));
    obj::f(obj::kDrawFlags) = 0;
    // The restart waits until the home position is out of view, so the lift does not reappear in
    // sight.
    do enemy::next_frame();
    while ((obj::f(obj::kRunFlags) & 0x40) != 0);
    xr_obj_lift_start();
    // A start that returns (variants 8 and up are never here) ends the pass.
    for (;;) enemy::next_frame();
}

void xr_obj_lift_check_rider() {
    obj::f(kLiftRider) = 0;
    const uint16_t p = cells::w(kPlayerX), q = cells::w(kPlayerY);
    const uint16_t s = obj::w(obj::kX), t = obj::w(obj::kY);
    // With x 100 and half width 16 the rider counts from 85 to 116. With y 200 he counts from 177
    // to 184 and is put at 177.
    if (w16(s + obj::w(kLiftHalfWidth) - p) >= obj::w(kLiftWidth)) return;
    const uint16_t d = w16(q + 23 - t);
    if (d >= 8) return;
    const uint16_t placed = w16(q - d);
    cells::set_w(kPlayerY, placed);
    obj::set_w(kLiftRiderDx, w16(p - s));
    obj::set_w(kLiftRiderDy, w16(placed - t));
    cells::b(kPlayerSupports) = 0x80;
    ++obj::f(kLiftRider);
}

void xr_obj_lift_carry_player() {
    if (obj::f(kLiftRider) == 0) return;
    cells::set_w(kPlayerX, w16(obj::w(kLiftRiderDx) + obj::w(obj::kX)));
    cells::set_w(kPlayerY, w16(obj::w(kLiftRiderDy) + obj::w(obj::kY)));
}

// A path step is three bytes: a velocity offset and a word of frames. An offset with bit 7 set
// ends the path, leaving the velocity and the path position as they were. Otherwise six velocity
// bytes are copied from that offset, the path moves on by 3 and A is cleared for the caller.
void xr_obj_lift_next_path_step() {
    const uint16_t at = obj::w(kLiftPath);
    obj::set_w(kLiftFrames, cells::rom_w(0, at + 1u));
    const uint8_t o = cells::rom_b(0, at);
    *reg_a.w = o;
    if ((o & 0x80) != 0) return;
    obj::set_w(obj::kVelX, cells::rom_w(0, kRidingLiftVelocities + o));
    obj::set_w(obj::kVelX + 2, cells::rom_w(0, kRidingLiftVelocities + 2u + o));
    obj::set_w(obj::kVelY + 1, cells::rom_w(0, kRidingLiftVelocities + 4u + o));
    obj::set_w(kLiftPath, w16(at + 3));
    *reg_a.w = 0;
}

void xr_obj_lift_shake_and_fall() {
    for (int i = 0; i < 16; ++i) {
        enemy::next_frame();
        xr_obj_lift_check_rider();
    }
    // The lift's resting place is kept in the velocity fields during the shake. That works because
    // no move runs until xr_obj_stop_set_accel has been called.
    obj::set_w(obj::kVelX + 1, obj::w(obj::kX));
    obj::set_w(obj::kVelY + 1, obj::w(obj::kY));
    for (int i = 0; i < 48; ++i) {
        enemy::next_frame();
        xr_obj_lift_check_rider();
        xr_obj_jitter();
        xr_obj_lift_carry_player();
    }
    *reg_a.w = 40;
    xr_obj_stop_set_accel();
    // The rider is tested before the drop and carried after it, so he stays on the deck until the
    // lift is off screen.
    do {
        enemy::next_frame();
        xr_obj_lift_check_rider();
        xr_obj_accel_y_and_move();
        xr_obj_cap_fall_word();
        xr_obj_lift_carry_player();
    } while ((obj::f(obj::kRunFlags) & 0x40) != 0);
    xr_obj_delete_and_exit();
}

}  // namespace morevant
