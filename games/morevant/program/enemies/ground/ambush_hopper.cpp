/*
 * Runs a ground enemy that stands watching, turns, pauses or jumps. xr_hopper_entry sets it up and
 * passes into xr_hopper_behaviour, an endless loop that xr_hopper_end also re-enters after a hit.
 * The loops only move and wait; xr_hopper_frame ticks the timer they watch and does the ground and
 * contact checks. kInAir and kKeepOnGround tell it which checks suit the current phase.
 */
#include "games/morevant/program/enemies/ground/ambush_hopper.h"

#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/combat/hit_scans.h"
#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/enemies/ground/emerging_walker.h"
#include "games/morevant/program/enemies/group_makers.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/rules/aiming.h"
#include "games/morevant/program/rules/map_probes.h"
#include "games/morevant/program/rules/random_picks.h"
#include "games/morevant/program/sprites/frame_changes.h"

namespace morevant {

namespace {

using enemy::next_frame;
using enemy::set_params;
using enemy::wait_frames;

constexpr uint32_t kStanding = 0x2D, kKeepOnGround = 0x2F, kInAir = 0x30;
constexpr uint8_t kEntryTwelve = 12, kJumping = 0x0E, kScriptDone = 0x70;

void count_down(uint8_t frames) {
    obj::f(kStanding) = frames;
    do next_frame();
    while (--obj::f(kStanding) != 0);
}

void jump() {
    wait_frames(static_cast<uint8_t>(cells::rom_b(0, kAmbushCrouchTimes + enemy::random16()) +
                                     cells::rom_b(0, kAmbushCrouchExtra + kEntryTwelve)));
    set_params(0x22, 0x20);
    // From here to the landing xr_hopper_frame leaves out the ground probe, which would otherwise
    // act on a hopper in mid-air.
    obj::f(kInAir) = kJumping;
    obj::f(kKeepOnGround) = 0;
    *reg_a.w = (enemy::random_byte() & 0x0F) >= 8 ? 0x0F : 0x0E;
    xr_obj_set_motion_from_table();
    do {
        next_frame();
        xr_obj_accel_y_and_move();
    } while ((obj::f(0x1B) & 0x80) != 0);
    // Ground is looked for only in the fall. A probe during the rise could find the floor it has
    // just left and end the jump at once.
    do {
        next_frame();
        xr_obj_accel_y_and_move();
    } while (!enemy::probe_lands());
    obj::f(kKeepOnGround) = 1;
    obj::f(kInAir) = 0;
    set_params(0x22, 0x24);
    wait_frames(10);
    set_params(0x22, 0x1C);
    wait_frames(10);
}

}  // namespace

void xr_hopper_entry() {
    *reg_a.w = 1;
    xr_obj_take_pool_entry();
    xr_obj_init_hit_points();
    obj::f(obj::kProbeEntry) = 0;
    obj::f(kInAir) = 0;
    obj::set_w(obj::kGfxTable, cells::rom_w(0, kAmbushGraphics));
    obj::set_w(obj::kProbeTable, kAmbushProbeList);
    obj::f(obj::kGfxLoaded) = 0xFF;
    // A hopper made with 0 is not held to the ground by xr_hopper_frame until its first landing
    // sets this to 1.
    obj::f(kKeepOnGround) = obj::f(obj::kParameter);
    if (obj::f(obj::kParameter) != 0) {
        while (!enemy::probe_lands()) {
            next_frame();
            obj::f(obj::kY) = static_cast<uint8_t>(obj::f(obj::kY) + 8);
        }
    }
    set_params(0x22, 0x1C);
    xr_obj_activate();
    xr_hopper_behaviour();
}

void xr_hopper_behaviour() {
    // Bit 0x40 must be set before anything starts, and the facing is taken only then, so it fits
    // where the player is at that moment.
    do next_frame();
    while ((obj::f(obj::kRunFlags) & 0x40) == 0);
    obj::f(obj::kDirection) = obj::f(obj::kFacing) = enemy::player_side();
    for (;;) {
        set_params(0x22, 0x1C);
        const uint8_t n = static_cast<uint8_t>(cells::rom_b(0, kAmbushStandTimes + enemy::random16()) +
                                               cells::rom_b(0, kAmbushStandExtra + kEntryTwelve));
        obj::set_w(kStanding, 2u * n);
        for (;;) {
            next_frame();
            // Turning is tested before jumping, so it does not jump at a player behind it. The
            // facing flips after 44 frames even if the player has crossed back by then; the next
            // pass catches that. Turn, jump and pause all leave the inner loop, which draws a new
            // standing time.
            if (enemy::player_side() != obj::f(obj::kFacing)) {
                set_params(0x22, 0x1E);
                count_down(0x2C);
                obj::f(obj::kDirection) = obj::f(obj::kFacing) = obj::f(obj::kFacing) ^ 1;
                break;
            }
            if (obj::w(obj::kX) <= kWalkerLastX) {
                *reg_a.w = 0x14;
                xr_obj_in_target_box();
                // Carry clear means the player is inside the box.
                if (!cells::flag(kFlagC)) {
                    jump();
                    break;
                }
            }
            obj::set_w(kStanding, obj::w(kStanding) - 1);
            if (obj::f(kStanding) == 0) {
                set_params(0x22, 0x1E);
                count_down(0x77);
                break;
            }
        }
    }
}

void xr_hopper_end() {
    if (obj::f(obj::kHitPoints) == 0) xr_obj_award_score();
    xr_obj_activate();
    set_params(0x22, 0x22);
    // This wait ends only because xr_hopper_frame keeps ticking the timer. Behaviour then restarts
    // from the top, with a new facing and standing time.
    do next_frame();
    while (obj::f(obj::kTimer) != kScriptDone);
    xr_hopper_behaviour();
}

void xr_hopper_frame() {
    xr_obj_tick_timer();
    *reg_a.w = *reg_x.w = 0;
    xr_obj_animation_event();
    // On the ground it can be hit, collide and touch the player; in the air a single contact
    // damage check takes their place. Both need a layer selector of 0, while the final deletion
    // test runs in any case.
    if (obj::f(kInAir) == 0) {
        if (obj::f(kKeepOnGround) != 0) xr_obj_map_probe_pair();
        if (cells::b(kLayerSelector) == 0) {
            xr_obj_hit_by_type();
            xr_obj_collide_and_die();
            *reg_x.w = 1;
            xr_obj_touch_player();
        }
    } else if (cells::b(kLayerSelector) == 0) {
        xr_obj_contact_damage_check();
    }
    xr_obj_delete_if_hidden_behind();
}

}  // namespace morevant
