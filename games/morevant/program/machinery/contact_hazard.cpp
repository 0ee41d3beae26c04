/*
 * Runs a harmful stage object in two loops: the first advances the step timer until the opening is
 * over, the second has no end of its own. Both update the picture and test for the player once a
 * frame, after the setup has given the object its frame table and tiles.
 */
#include "games/morevant/program/machinery/contact_hazard.h"

#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/sprites/frame_changes.h"

namespace morevant {

namespace {

void touch_by_type() {
    *reg_x.w = 1;
    xr_obj_touch_player();
}

}  // namespace

void xr_hazard_setup() {
    enemy::set_params(0x20, 0x4A);
    obj::set_w(obj::kGfxTable, cells::rom_w(0, kHazardFrameTableWord));
    obj::set_w(obj::kTileSlot, kHazardTiles);
    obj::f(obj::kDrawFlags) = static_cast<uint8_t>((obj::f(obj::kDrawFlags) & 0xF8) | 0x02);
    obj::f(obj::kRunFlags) |= 0x04;
    obj::f(obj::kGfxLoaded) = 0xFF;
    // An 8-bit add on the pixel's low byte: a carry does not reach +0x23.
    obj::f(obj::kY) = static_cast<uint8_t>(obj::f(obj::kY) + 4);
}

void xr_hazard_entry() {
    xr_hazard_setup();
    do {
        enemy::next_frame();
        xr_obj_tick_timer();
        xr_obj_update_animation_if_visible();
        touch_by_type();
    } while (obj::f(obj::kTimer) != kHazardOpeningEnd);
    // The step timer is no longer ticked here, which keeps the animation from moving on. The
    // border check can end the task from now on.
    for (;;) {
        enemy::next_frame();
        xr_obj_delete_if_behind_scroll();
        xr_obj_update_animation_if_visible();
        touch_by_type();
    }
}

}  // namespace morevant
