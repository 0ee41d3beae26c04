/*
 * Makes the satellites and runs them and the burst shots as objects with loops of their own. A
 * start routine fills the object's fields and then repeats one step after each next_frame, while
 * the hooks make a single pass of contact tests and return. The satellites are tied together by
 * shared cells, not links: they read the rotor's centre and angle to place themselves, and the
 * danger cell gates their tests. The core's death raises kCoreDestroyed, and a satellite that
 * finds it set on its next step deletes itself.
 */
#include "games/morevant/program/bosses/rotor/rotor_parts.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/bosses/boss_steps.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/events/palette_flash.h"
#include "games/morevant/program/motion/direction_steps.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"

namespace morevant {

namespace {

using boss::next_frame;

// Offset 0x3C has two uses: the core keeps its last seen hit points there, a shot its route. The
// two are different object types, so the uses don't meet.
constexpr uint32_t kAngleOffset = 0x2D, kSeenHitPoints = 0x3C, kReseated = 0x3B, kRoute = 0x3C;
constexpr uint8_t kRingSteps = 0x3E, kOuterSteps = 0x52;

// A slot made into a starting object of `type`, when one is free.
bool make(uint8_t type, uint8_t parameter, bool with_parameter) {
    uint16_t s = 0;
    xr_alloc_object_slot(s);
    if (cells::flag(kFlagN)) return false;
    obj::at(s, obj::kState) = kObjFirstStart;
    obj::at(s, obj::kType) = type;
    if (with_parameter) obj::at(s, obj::kParameter) = parameter;
    return true;
}

[[noreturn]] void satellite_loop() {
    for (;;) {
        next_frame();
        xr_obj_satellite_follow_rotor();
    }
}

void shot_fall() {
    xr_obj_accel_y_and_move();
    if (obj::w(obj::kY) > static_cast<uint16_t>(cells::w(boss::kScrollY) + 0x100)) xr_obj_delete_and_exit();
}

void shot_right() {
    xr_obj_accel_x_and_move();
    xr_obj_rotor_shot_reseat();
    // Only the far edge is tested, so a shot that has swung out past the left edge lives on and
    // can come back in.
    if (obj::w(obj::kX) > static_cast<uint16_t>(cells::w(boss::kScrollX) + 0x100)) xr_obj_delete_and_exit();
}

void shot_left() {
    xr_obj_decel_x_and_move();
    xr_obj_rotor_shot_reseat();
    if (obj::w(obj::kX) <= cells::w(boss::kScrollX)) xr_obj_delete_and_exit();
}

}  // namespace

bool xr_rotor_spawn_satellites() {
    // The core first: without it the boss could never be beaten. With no
    // slot free nothing is made, and the caller tries again.
    if (!make(kRotorCoreType, 0, false)) return false;
    // The boss's own parameter byte is the counter, and each piece gets its value as its place in
    // the ring. Running out of slots ends the loop early but still returns true, so a short ring
    // is not made up later.
    obj::f(obj::kParameter) = 0;
    for (int n = 0; n < kRingPieces; ++n) {
        if (!make(kRingPieceType, obj::f(obj::kParameter), true)) break;
        ++obj::f(obj::kParameter);
    }
    make(kOuterPieceType, 0, false);
    return true;
}

void xr_obj_ring_satellite_start() {
    obj::f(obj::kRunFlags) = 0xC0;
    // The pieces stand 16 apart on a circle of 256, and the byte wraps: piece 0 gets 112, piece 9
    // gets 0 and piece 10 gets 16. The core's 32 is the next place.
    obj::f(kAngleOffset) = static_cast<uint8_t>((obj::f(obj::kParameter) << 4) + 112);
    satellite_loop();
}

void xr_obj_core_satellite_start() {
    obj::f(obj::kRunFlags) = 0xC0;
    obj::f(obj::kSpawnPoint) = 4;
    obj::f(kAngleOffset) = 0x20;
    xr_obj_init_hit_points();
    obj::f(kSeenHitPoints) = obj::f(obj::kHitPoints);
    satellite_loop();
}

void xr_obj_satellite_follow_rotor() {
    if (cells::b(kCoreDestroyed) != 0) xr_obj_delete_and_exit();
    obj::set_w(obj::kX, cells::w(kRotorCentreX));
    obj::set_w(obj::kY, cells::w(kRotorCentreY));
    const uint8_t a = static_cast<uint8_t>(cells::b(kRotorAngle) + 0x40);
    cells::scratch_b(0x20) = a;
    // The difference is cut to a byte before the shift, so it wraps into directions 0 to 31. With
    // the rotor angle at 0, a is 64; ring piece 0 gives 64 - 112 = 208 and direction 26, the core
    // 32 and direction 4.
    obj::f(obj::kDirection) = static_cast<uint8_t>(static_cast<uint8_t>(a - obj::f(kAngleOffset)) >> 3);
    *reg_a.w = obj::f(obj::kType) == kOuterPieceType ? kOuterSteps : kRingSteps;
    xr_obj_step_by_table();
}

void xr_obj_ring_satellite_hook() {
    if (cells::b(kSatellitesDangerous) == 0) return;
    *reg_x.w = 1;
    xr_obj_touch_player();
    xr_obj_hit_test_kill_other();
}

void xr_obj_core_satellite_hook() {
    if (cells::b(kSatellitesDangerous) != 0) {
        *reg_x.w = 1;
        xr_obj_touch_player();
        xr_obj_hit_test_take_damage();
        xr_obj_take_damage();
    }
    // This comparison stands outside the danger test, so a change in hit points flashes once
    // whatever that cell holds by then.
    if (obj::f(obj::kHitPoints) != obj::f(kSeenHitPoints)) {
        obj::f(kSeenHitPoints) = obj::f(obj::kHitPoints);
        *reg_a.w = 3;
        xr_palette_flash_set_count();
        sound_command(0x38);
    }
}

void xr_obj_core_satellite_death() {
    ++cells::b(kCoreDestroyed);
    xr_obj_delete_and_exit();
}

void xr_obj_rotor_shot_start() {
    obj::f(obj::kRunFlags) = 0xC0;
    boss::set_params(0x21, 0xC8);
    obj::f(kReseated) = 0;
    const uint8_t p = obj::f(obj::kParameter);
    // Bits 3 and 4 choose the route and bits 0 to 2 the reseat height: parameter 0x13 means route
    // 2 and height 3.
    obj::f(kRoute) = (p >> 3) & 3;
    obj::f(obj::kDirection) = obj::f(obj::kFacing) = cells::rom_b(0, kRotorShotFacings + p);
    *reg_a.w = cells::rom_b(0, kRotorShotMotions + p);
    xr_obj_set_motion_from_table();
    sound_command(0x35);
    for (;;) {
        next_frame();
        switch (obj::f(kRoute)) {
            case 0: shot_fall(); break;
            case 1: shot_right(); break;
            case 2: shot_left(); break;
            // The fourth route has no routine: such a shot is not kept.
            default: xr_obj_delete_and_exit();
        }
    }
}

void xr_obj_rotor_shot_reseat() {
    if (obj::f(kReseated) != 0) return;
    // One unsigned comparison tests both sides: v is below 0x120 only while x lies from 15 left of
    // the camera to 0x110 right of it. With the camera at 0x1A00, x 0x19F0 gives 0x120 and x
    // 0x1B11 wraps to 0xFFFF, and both are reseated.
    const uint16_t v = static_cast<uint16_t>(cells::w(boss::kScrollX) + 0x80 - obj::w(obj::kX) + 0x90);
    if (v < 0x120) return;
    obj::set_w(obj::kY, cells::w(boss::kScrollY) + cells::rom_w(0, kRotorShotHeights + 2u * (obj::f(obj::kParameter) & 7)));
    obj::set_l(obj::kVelY, 0);
    ++obj::f(kReseated);
}

void xr_obj_rotor_shot_hook() {
    xr_obj_tick_timer();
    xr_obj_update_and_collide();
    *reg_x.w = 1;
    xr_obj_touch_player();
    *reg_x.w = 30;
    xr_obj_contact_companion();
}

}  // namespace morevant
