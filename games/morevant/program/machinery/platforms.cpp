/*
 * Runs a solid platform that pushes the player out below and carries him on top. The entry sets
 * the sizes and speeds from the parameter and then stays in one of three endless or self-deleting
 * loops. In these a frame is a ride test, a move if the kind has one, and the carries. The test
 * leaves its result in kPlatformRides and the player's height offset in kPlatformRiderDy, and the
 * carries read both, so a test has to come before them.
 */
#include "games/morevant/program/machinery/platforms.h"

#include "games/morevant/program/combat/combat_flags.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/combat/hit_scans.h"
#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/machinery/carrier_platform.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_release.h"

namespace morevant {

namespace {

// The player's x is 24 bits from here: a fraction byte, then the pixel word.
constexpr uint32_t kPlayerXFraction = 0x045A, kPlayerXVel = 0x0452, kPlayerTouchOffset = 0x14D8;
constexpr uint32_t kBoxHalfWidth = 0x1F1D, kBoxWidth = 0x1F1F, kBoxHalfHeight = 0x1F21, kBoxHeight = 0x1F23;

// Cutting to 16 bits makes a negative difference a large number, so one unsigned compare checks
// both ends of a range.
uint16_t w16(uint32_t v) { return static_cast<uint16_t>(v); }
uint16_t half_width() { return obj::f(kPlatformHalfWidth); }
uint16_t half_height() { return obj::f(kPlatformHalfHeight); }

// The touch y is derived from y, so the two are written together; setting y alone would leave the
// touch point behind.
void player_y_to(uint16_t y) {
    cells::set_w(kPlayerY, y);
    cells::set_w(kPlayerTouchY, w16(y + cells::w(kPlayerTouchOffset)));
}

void rest_frames(int frames) {
    for (int i = 0; i < frames; ++i) {
        enemy::next_frame();
        xr_obj_platform_ride_test_fresh();
        xr_obj_platform_carry_player_x();
    }
}

}  // namespace

// Bit 0 of the parameter picks facing and speed, bit 1 the collision class, size and script.
// Parameter 3 gives class 15, facing 1, the speed at 0xD54F and the sizes at 0xD547 and 0xD548.
void xr_obj_platform_init() {
    const uint8_t p = obj::f(obj::kParameter);
    obj::f(kCollisionClass) = static_cast<uint8_t>(14 + ((p >> 1) & 1));
    obj::f(obj::kFacing) = p & 1;
    const uint32_t speed = kPlatformSpeeds + 2u * (p & 1u);
    obj::set_w(obj::kVelX, cells::rom_w(0, speed));
    // An entry has two bytes but the velocity three, so the second byte is stored twice and
    // extends the sign: 40 FF becomes 0xFFFF40.
    obj::f(obj::kVelX + 2) = cells::rom_b(0, speed + 1);
    const uint32_t s = p & 2u;
    const uint8_t w = cells::rom_b(0, kPlatformSizes + s);
    obj::f(kPlatformHalfWidth) = w;
    // The inner span is 2 pixels narrower at both ends: a half width of 16 gives 14 and 28.
    obj::set_w(kPlatformInnerHalf, static_cast<uint8_t>(w - 2));
    obj::set_w(kPlatformInnerWidth, static_cast<uint8_t>((w - 2) << 1));
    obj::f(kPlatformHalfHeight) = cells::rom_b(0, kPlatformSizes + 1 + s);
    enemy::set_params(cells::rom_b(0, kPlatformScripts + 1 + s), cells::rom_b(0, kPlatformScripts + s));
    xr_obj_activate();
}

void xr_obj_platform() {
    xr_obj_platform_init();
    const uint8_t p = obj::f(obj::kParameter);
    if (p >= 8) {
        do {
            enemy::next_frame();
            xr_obj_platform_ride_test_fresh();
            xr_obj_platform_carry_player_x();
        } while (obj::f(kPlatformRides) == 0);
        *reg_a.w = 0x20;
        xr_obj_stop_set_accel();
        // The second test does not clear the count, so a rider found before the move is still
        // carried when the platform has dropped out from under him.
        do {
            enemy::next_frame();
            xr_obj_platform_ride_test_fresh();
            xr_obj_accel_y_and_move();
            xr_obj_cap_fall_word();
            xr_obj_platform_ride_test();
            xr_obj_platform_carry_player_x();
            xr_obj_platform_carry_clamped();
        } while ((obj::f(obj::kRunFlags) & 0x40) != 0);
        xr_obj_delete_and_exit();
    }
    if (p >= 4) {
        // The first leg is 128 frames. Later ones start from 0, which the decrement wraps to 255,
        // giving 256.
        obj::f(kPlatformLeg) = 0x80;
        *reg_a.w = 0x3F;
        xr_obj_set_vel_y_from_table();
        for (;;) {
            for (;;) {
                enemy::next_frame();
                xr_obj_platform_ride_test_fresh();
                xr_obj_move_y_signed();
                xr_obj_platform_ride_test();
                xr_obj_platform_carry_player_x();
                if (--obj::f(kPlatformLeg) == 0) break;
                xr_obj_platform_carry_if_riding();
            }
            obj::f(kPlatformLeg) = 40;
            rest_frames(40);
            // Only the direction is flipped for the way back; the speed loaded before the loop
            // stays.
            obj::f(obj::kDirection) ^= 1;
            obj::f(kPlatformLeg) = 0;
        }
    }
    for (;;) rest_frames(1);
}

// Ticks the timer as the type's per-frame handler, which is why the loops of xr_obj_platform do
// not.
void xr_obj_platform_hook() {
    xr_obj_tick_timer();
    xr_obj_hit_test_class_kill_other();
    xr_obj_delete_if_past_right();
}

void xr_obj_platform_ride_test_fresh() {
    obj::f(kPlatformRides) = 0;
    xr_obj_platform_ride_test();
}

// With x 100 and half width 16 the player counts from 85 to 116; with y 100 and half height 8,
// from 92 to 107.
void xr_obj_platform_ride_test() {
    if ((obj::f(obj::kRunFlags) & 0x40) == 0) return;
    const uint16_t w = half_width(), h = half_height();
    cells::b(kBoxHalfWidth) = static_cast<uint8_t>(w);
    cells::b(kBoxWidth) = static_cast<uint8_t>(2 * w);
    cells::b(kBoxHalfHeight) = static_cast<uint8_t>(h - 1);
    cells::b(kBoxHeight) = static_cast<uint8_t>(2 * h);
    const uint16_t x = obj::w(obj::kX), y = obj::w(obj::kY);
    const uint16_t px = cells::w(kPlayerX), py = cells::w(kPlayerY);
    if (w16(x - px + w) >= 2 * w) return;
    if (w16(y - py + h - 1) >= 2 * h) return;
    // Below the centre he is put under the platform, and an upward or slow speed becomes 0x0080 so
    // that he does not press into it again.
    if (y < py) {
        player_y_to(w16(y + h - 1));
        const uint16_t vy = cells::w(kPlayerVelY);
        if ((vy & 0x8000) != 0 || vy < 0x80) cells::set_w(kPlayerVelY, 0x0080);
        cells::b(kPlayerVelYHigh) = 0;
        return;
    }
    const uint16_t top = w16(y - (h - 1));
    if (top != py) {
        // A player not yet exactly on the top must be inside the inner span to be lifted there, so
        // brushing an end does not pull him up.
        const uint16_t inner = obj::w(kPlatformInnerHalf);
        if (w16(x - px + inner) >= obj::w(kPlatformInnerWidth)) return;
        cells::set_w(kPlayerY, top);
    }
    obj::set_w(kPlatformRiderDy, w16(cells::w(kPlayerY) - y));
    player_y_to(cells::w(kPlayerY));
    ++obj::f(kPlatformRides);
}

void xr_obj_platform_carry_player_x() {
    if (obj::f(kPlatformRides) == 0) return;
    // The 24-bit mask lets a negative speed wrap correctly: 0x010000 + 0xFFFF80 gives 0x00FF80.
    cells::set_l(kPlayerXFraction, (cells::l(kPlayerXFraction) + (obj::l(obj::kVelX) & 0xFFFFFF)) & 0xFFFFFF);
    const uint16_t w = half_width();
    // Carried past an end, he loses his own x speed and gets no support for this frame.
    if (w16(obj::w(obj::kX) - cells::w(kPlayerX) + w) >= 2 * w) {
        cells::b(kPlayerXVel) = 0;
        cells::b(kPlayerXVel + 1) = 0;
    } else {
        ++cells::b(kPlayerSupports);
    }
}

void xr_obj_platform_carry_player_y() { player_y_to(w16(obj::w(obj::kY) + obj::w(kPlatformRiderDy))); }

void xr_obj_platform_carry_if_riding() {
    if (obj::f(kPlatformRides) != 0) xr_obj_platform_carry_player_y();
}

// The carried y is held at the floor too, so that a carry in the frame the
// player is still above it does not take the player past it.
void xr_obj_platform_carry_clamped() {
    if (obj::f(kPlatformRides) == 0) return;
    // A player at 0x04DF carried to 0x04E3 is put back to 0x04E0 by the next line.
    if (cells::w(kPlayerY) <= kPlatformFloor) xr_obj_platform_carry_player_y();
    if (cells::w(kPlayerY) > kPlatformFloor) player_y_to(kPlatformFloor);
}

}  // namespace morevant
