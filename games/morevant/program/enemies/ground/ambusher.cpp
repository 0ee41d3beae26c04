/*
 * Runs a hidden ground enemy that rises, hops and shoots, and also the shot it fires. The start
 * routine passes into a wait for the player and then into xr_obj_ambusher_cycle, which repeats for
 * good. xr_obj_ambusher_hook turns it towards the player and applies hits according to kHurtable,
 * which the cycle opens and closes. The shot has the same split: a loop that moves it and a hook
 * that does its timer and contacts.
 */
#include "games/morevant/program/enemies/ground/ambusher.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/enemies/stationary/swaying_chain.h"
#include "games/morevant/program/motion/direction_steps.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/rules/aiming.h"
#include "games/morevant/program/rules/map_probes.h"
#include "games/morevant/program/sprites/frame_changes.h"

namespace morevant {

namespace {

using enemy::next_frame;
using enemy::set_params;
using enemy::wait_frames;

constexpr uint32_t kScrollX = 0x15DD, kScrollY = 0x15E1;
constexpr uint32_t kHurtable = 0x0F, kHops = 0x2E, kEventRow = 0x3C;

void animation_event() {
    *reg_a.w = *reg_x.w = obj::f(kEventRow);
    xr_obj_animation_event();
}

void jump_until_landed() {
    // Z set means still in the air, so the flag must reach this test straight from
    // xr_obj_hop_fall_step.
    do {
        next_frame();
        xr_obj_hop_fall_step();
    } while (cells::flag(kFlagZ));
}

// The script at table 0x21:low, keeping the script index.
void keep_index(uint8_t low) {
    *reg_x.w = 0x21;
    *reg_y.w = low;
    xr_obj_set_params_start();
}

}  // namespace

void xr_obj_ambusher_start() {
    *reg_a.w = 3;
    xr_obj_take_pool_entry();
    xr_obj_init_hit_points();
    set_params(0x21, 0xF4);
    obj::f(obj::kRunFlags) = 0xD0;
    obj::set_w(obj::kGfxTable, cells::rom_w(0, kAmbusherGraphics));
    obj::set_w(obj::kProbeTable, kAmbusherProbeList);
    obj::f(obj::kSpawnPoint) = 4;
    obj::f(obj::kGfxLoaded) = 0xFF;
    xr_obj_set_stage_anim_index();
    xr_obj_ambusher_wait_near();
}

void xr_obj_ambusher_wait_near() {
    do {
        next_frame();
        *reg_a.w = 0x18;
        xr_obj_in_target_box();
    } while (cells::flag(kFlagC));
    xr_obj_ambusher_cycle();
}

void xr_obj_ambusher_cycle() {
    for (;;) {
        if (cells::b(enemy::kStageNumber) != 1) {
            for (;;) {
                next_frame();
                // Accepts a y from 0x3F above the scroll to 0x140 below it in one unsigned
                // compare. With scroll 0x100, y 0x200 gives 0x40 and passes, while y 0x300 wraps
                // to 0xFF40 and waits.
                const uint16_t v = static_cast<uint16_t>(cells::w(kScrollY) + 0x80 - obj::w(obj::kY) + 0xC0);
                if (v < 0x180) break;
            }
        }
        sound_command(0x50);
        set_params(0x21, 0xF6);
        wait_frames(64);
        sound_command(0x51);
        set_params(0x21, 0xF8);
        *reg_a.w = 0x13;
        xr_obj_set_motion_from_table();
        jump_until_landed();
        // Opens the time in which hits cost it points. It lasts through the four hops and closes
        // after the shot, whether or not one was fired.
        obj::f(kHurtable) = 2;
        keep_index(0xFA);
        for (obj::f(kHops) = 4; obj::f(kHops) != 0; --obj::f(kHops)) {
            *reg_a.w = 0x1D;
            xr_obj_set_motion_from_table();
            jump_until_landed();
        }
        if ((obj::f(obj::kRunFlags) & 0x40) != 0) {
            *reg_a.w = kAmbusherShotType;
            xr_spawn_object();
        }
        obj::f(kHurtable) = 0;
        set_params(0x22, 0x00);
        wait_frames(63);
        keep_index(0xF4);
        wait_frames(120);
    }
}

void xr_obj_hop_fall_step() {
    xr_obj_accel_y_and_move();
    // While rising it reports Z set without probing, so the floor it jumps from is not taken for a
    // landing.
    if ((obj::f(0x1B) & 0x80) != 0) return cells::set_nz8(0);
    xr_obj_map_probe();
}

void xr_obj_set_stage_anim_index() {
    obj::f(kEventRow) = cells::rom_b(0, kAmbusherEventRows + cells::b(enemy::kStageNumber));
}

void xr_obj_ambusher_hook() {
    xr_obj_side_of_target();
    obj::f(obj::kFacing) = *reg_a.b;
    xr_obj_tick_timer();
    animation_event();
    *reg_x.w = 1;
    xr_obj_touch_player();
    const uint8_t hurtable = obj::f(kHurtable);
    // The cycle sets only 0 and 2: at 0 a hit destroys what struck it, at 2 it takes the damage.
    if (hurtable < 2) {
        xr_obj_hit_test_kill_other();
    } else if (hurtable < 4) {
        xr_obj_hit_test_and_take_damage();
    }
    // The high byte test keeps the subtraction from wrapping: at scroll 0x40 it would give 0xFFA0
    // and release an enemy at nearly any x. At scroll 0x200 it releases at x 0x160 or less.
    if (cells::b(kScrollX + 1) != 0 && static_cast<uint16_t>(cells::w(kScrollX) - 0xA0) >= obj::w(obj::kX)) xr_obj_release();
}

void xr_obj_ambusher_shot_start() {
    *reg_a.w = 4;
    xr_obj_take_pool_entry();
    obj::f(obj::kRunFlags) = 0xC0;
    set_params(0x21, 0xFE);
    obj::set_w(obj::kGfxTable, cells::rom_w(0, kAmbusherShotGraphics));
    obj::f(obj::kGfxLoaded) = 0xFF;
    xr_obj_set_stage_anim_index();
    const uint8_t d = static_cast<uint8_t>(xr_obj_aim_at_slot0());
    obj::f(obj::kDirection) = d;
    // Splits the 32 aim directions into two sides: 9 to 23 give 1, the others 0. For example, 8
    // becomes 16 and gives 0, while 9 becomes 17 and gives 1.
    obj::f(obj::kFacing) = static_cast<uint8_t>((d + 8) & 31) >= 17 ? 1 : 0;
    xr_obj_ambusher_shot_fly();
}

// The direction is never taken again, so the flight stays straight. The loop has no exit of its
// own; ending the shot is left to its hook.
void xr_obj_ambusher_shot_fly() {
    for (;;) {
        next_frame();
        *reg_a.w = 0x34;
        xr_obj_step_by_table();
    }
}

void xr_obj_ambusher_shot_hook() {
    xr_obj_tick_timer();
    animation_event();
    *reg_x.w = 1;
    xr_obj_touch_player();
    xr_obj_hit_by_type();
    xr_obj_take_damage();
    xr_obj_delete_unless_flag();
}

}  // namespace morevant
