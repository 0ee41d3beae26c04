/*
 * Two of these objects split their work: a start routine steps through phases by waiting frames,
 * and a hook reads the phase fields to decide on drawing and contact. The hazard's fields
 * kHazardShown and kHazardHarmful are that link. The debris piece has no hook here, so its own
 * loop ticks the timer and moves it.
 */
#include "games/morevant/program/machinery/rotating_layer_objects.h"

#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/rules/aiming.h"
#include "games/morevant/program/rules/random_picks.h"

namespace morevant {

namespace {

// At least one frame passes before the test; a set carry means the player is outside the box of
// entry 40.
void wait_for_player() {
    do {
        enemy::next_frame();
        *reg_a.w = 40;
        xr_obj_in_target_box();
    } while (cells::flag(kFlagC));
}

uint8_t pick(uint8_t list) {
    *reg_x.w = list;
    xr_random_list_pick();
    return *reg_a.b;
}

void touch_by_type() {
    *reg_x.w = 1;
    xr_obj_touch_player();
}

}  // namespace

void xr_obj_popup_hazard_start() {
    obj::set_w(kLayerX, obj::w(obj::kX));
    obj::set_w(kLayerY, obj::w(obj::kY));
    obj::f(kHazardShown) = 0;
    wait_for_player();
    obj::f(obj::kRunFlags) |= 0xB4;
    for (;;) {
        ++obj::f(kHazardShown);
        enemy::set_params(0x21, 0xB8);
        enemy::wait_frames(84);
        enemy::set_params(0x21, 0xAA);
        enemy::wait_frames(14);
        ++obj::f(kHazardHarmful);
        enemy::set_params(0x21, 0xA8);
        enemy::wait_frames(pick(kHarmfulTimes));
        obj::f(kHazardHarmful) = 0;
        enemy::set_params(0x21, 0xB2);
        enemy::wait_frames(14);
        obj::f(kHazardShown) = 0;
        enemy::wait_frames(pick(kHiddenTimes));
        // The view bit is read at this one point, so a hazard that leaves the view still finishes
        // its cycle and ends while hidden.
        if ((obj::f(obj::kRunFlags) & 0x40) == 0) xr_obj_delete_and_exit();
        wait_for_player();
    }
}

// While hidden it returns before the timer tick, so the animation stands still and no contact is
// tested.
void xr_obj_popup_hazard_hook() {
    if (obj::f(kHazardShown) == 0) {
        obj::f(obj::kDrawFlags) &= 0xF7;
        return;
    }
    obj::f(obj::kDrawFlags) |= 8;
    xr_obj_tick_timer();
    if (obj::f(kHazardHarmful) != 0) touch_by_type();
}

void xr_obj_drifter_start() {
    enemy::set_params(0x21, obj::f(obj::kParameter) != 0 ? 0xAA : 0xA8);
    obj::f(obj::kRunFlags) |= 0xF4;
    obj::f(kDrifterFrames) = 41;
    do {
        enemy::next_frame();
        // Adding 0xFFFF to the 16-bit field wraps to minus one: 0x0100 becomes 0x00FF.
        obj::set_w(kLayerY, obj::w(kLayerY) + (obj::f(obj::kParameter) != 0 ? 1 : 0xFFFF));
    } while (--obj::f(kDrifterFrames) != 0);
    xr_obj_delete_and_exit();
}

void xr_obj_drifter_hook() {
    xr_obj_tick_timer();
    touch_by_type();
}

// Bits 0-1 pick the piece and bit 2 the facing: parameter 6 gives piece 2, A = 4, motion entry
// 0xCF02 and a stepped facing.
void xr_obj_debris_start() {
    const uint8_t k = obj::f(obj::kParameter) & 3;
    *reg_a.w = static_cast<uint16_t>(k * 2);
    *reg_x.w = 0x22;
    *reg_y.w = 0x06;
    xr_obj_set_params3();
    if ((obj::f(obj::kParameter) & 4) != 0) {
        ++obj::f(obj::kFacing);
    } else {
        obj::f(obj::kFacing) = 0;
    }
    *reg_a.w = cells::rom_b(0, kDebrisMotions + k);
    xr_obj_set_motion_from_table();
    obj::f(kDebrisFrames) = 127;
    do {
        enemy::next_frame();
        xr_obj_tick_timer();
        xr_obj_accel_y_and_move();
    } while (--obj::f(kDebrisFrames) != 0);
    xr_obj_delete_and_exit();
}

}  // namespace morevant
