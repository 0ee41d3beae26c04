/*
 * Runs the grabbers and the shots as bodies that give up control at next_frame and move through a
 * table-driven step. A grabber tests for the player before it moves and carries him after, and the
 * shared kGrabberHolding keeps one grabber from taking a player the other holds. A shot's body
 * handles its flight and end, while its contact tests sit in a separate hook. The bodies finish
 * through xr_obj_delete_and_exit, which does not return.
 */
#include "games/morevant/program/bosses/grabbers/grabbers.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/bosses/boss_steps.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/hit_scans.h"
#include "games/morevant/program/motion/direction_steps.h"
#include "games/morevant/program/objects/object_release.h"

namespace morevant {

namespace {

using boss::next_frame;
using boss::set_params;

constexpr uint32_t kId = 0x27, kHolding = 0x28, kPathAt = 0x13, kSegmentLeft = 0x3B, kBoxHalf = 0x2D,
                   kBoxWidth = 0x2F, kOffsetX = 0x31, kOffsetY = 0x33;
constexpr uint8_t kPathEnd = 0x20, kGrabberMotion = 0x3C, kShotMotion = 0x50, kShotFlies = 0x78;

void step(uint8_t motion) {
    *reg_a.w = motion;
    xr_obj_step_by_table();
}

// One frame of the sweep: true once the sixteenth segment's turn is made
// (its frame count is never used).
bool path_step() {
    // The offset is measured before the step and applied after it, so the player moves by just
    // what the grabber moved. Grabbing after the step would lose that frame's motion.
    xr_obj_grabber_try_grab();
    step(kGrabberMotion);
    xr_obj_grabber_carry();
    if (--obj::f(kSegmentLeft) != 0) return false;
    const uint8_t at = obj::f(kPathAt);
    obj::f(kSegmentLeft) = cells::rom_b(0, kGrabberPath + at);
    uint8_t turn = cells::rom_b(0, kGrabberPath + 1 + at);
    // A non-zero parameter mirrors the path: a turn of 3 becomes 0xFD, and from direction 4 the
    // mask then gives 1 instead of 7.
    if (obj::f(obj::kParameter) != 0) turn = static_cast<uint8_t>(-turn);
    obj::f(obj::kDirection) = static_cast<uint8_t>((obj::f(obj::kDirection) + turn) & 15);
    obj::f(kPathAt) = static_cast<uint8_t>(at + 2);
    return obj::f(kPathAt) == kPathEnd;
}

}  // namespace

void xr_obj_grabber_main() {
    set_params(0x21, 0xB6);
    obj::f(kPathAt) = 0;
    // Ids start at 1 because 0 in kGrabberHolding means that nobody is held.
    obj::f(kId) = static_cast<uint8_t>(obj::f(obj::kParameter) + 1);
    obj::f(kHolding) = 0;
    obj::f(obj::kPosY) = 0;
    boss::tick_until_script_end();
    obj::set_w(kBoxHalf, 0x18);
    obj::set_w(kBoxWidth, 0x30);
    obj::f(obj::kDirection) = 4;
    // With one frame left, the first path_step runs the count out and loads the pair at offset 0.
    obj::f(kSegmentLeft) = 1;
    do next_frame();
    while (!path_step());
    set_params(0x21, 0xBE);
    sound_command(0x47);
    boss::tick_until_script_end([] {
        xr_obj_grabber_try_grab();
        xr_obj_grabber_carry();
    });
    // A stale id would make the other grabber return early from its grab test.
    cells::b(kGrabberHolding) = 0;
    xr_obj_delete_and_exit();
}

void xr_obj_grabber_try_grab() {
    obj::f(kHolding) = 0;
    const uint8_t holder = cells::b(kGrabberHolding);
    if (holder != 0 && holder != obj::f(kId)) return;
    const uint16_t x = obj::w(obj::kX), y = obj::w(obj::kY);
    // Unsigned differences let one comparison check both sides: with x = 100 the player passes
    // from 77 to 124, and at 125 dx wraps to 0xFFFF.
    const uint16_t dx = static_cast<uint16_t>(x + 0x18 - cells::w(kPlayerX));
    const uint16_t dy = static_cast<uint16_t>(cells::w(kPlayerY) + 0x13 - y);
    if (dx >= 0x30 || dy >= 8) {
        cells::b(kGrabberHolding) = 0;
        return;
    }
    // This height gives dy = 1 on the next test, inside the accepted 0 to 7, so a hold renews
    // itself each frame.
    cells::set_w(kPlayerY, static_cast<uint16_t>(y - 0x12));
    obj::set_w(kOffsetX, static_cast<uint16_t>(cells::w(kPlayerX) - x));
    obj::set_w(kOffsetY, static_cast<uint16_t>(cells::w(kPlayerY) - y));
    cells::b(kPlayerOnPlatform) = 0x80;
    ++obj::f(kHolding);
    cells::b(kGrabberHolding) = obj::f(kId);
}

void xr_obj_grabber_carry() {
    if (obj::f(kHolding) == 0) return;
    cells::set_w(kPlayerX, static_cast<uint16_t>(obj::w(kOffsetX) + obj::w(obj::kX)));
    cells::set_w(kPlayerY, static_cast<uint16_t>(obj::w(kOffsetY) + obj::w(obj::kY)));
    cells::set_w(kPlayerTouchY, static_cast<uint16_t>(cells::w(kPlayerY) + cells::w(kPlayerTouchOffset)));
}

void xr_obj_grabber_death() {
    cells::b(kGrabberHolding) = 0;
    xr_obj_delete_and_exit();
}

void xr_obj_walker_shot_main() {
    if (obj::f(obj::kParameter) != 0) {
        // The muzzle flash.
        set_params(0x21, 0xB4);
        for (int i = 0; i < 30; ++i) {
            next_frame();
            xr_obj_tick_timer();
        }
        xr_obj_delete_and_exit();
    }
    sound_command(0x29);
    const uint8_t d = obj::f(obj::kDirection);
    obj::f(obj::kFacing) = cells::rom_b(0, kShotMirrors + d);
    // The low byte comes first in the table: direction 3 reads low at offset 6 and high at 7.
    set_params(cells::rom_b(0, kShotScripts + 1 + 2u * d), cells::rom_b(0, kShotScripts + 2u * d));
    xr_obj_activate();
    // Its script's mark ends the first stretch; a shot already out of view
    // goes on to its end there too, so that a script without the mark
    // leaves no shot flying for good.
    do {
        next_frame();
        step(kShotMotion);
        xr_obj_tick_timer();
    } while (obj::f(obj::kTimer) != kShotFlies && (obj::f(obj::kRunFlags) & 0x40) != 0);
    do {
        next_frame();
        step(kShotMotion);
    } while ((obj::f(obj::kRunFlags) & 0x40) != 0);
    xr_obj_delete_and_exit();
}

void xr_obj_walker_shot_hook() {
    *reg_x.w = 0x1C;
    xr_obj_contact_companion();
    *reg_x.w = 1;
    xr_obj_touch_player();
}

}  // namespace morevant
