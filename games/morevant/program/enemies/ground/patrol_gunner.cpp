/*
 * Runs a gunner that waits for the player, then repeats walk, aim, fire and rest, and also the
 * shots it fires. Each phase is a routine that never returns and ends by calling the next one.
 * kPhase records where the gunner is, so that after a hit flinch_and_resume() can go back to the
 * same phase. kAiming tells the hook to leave facing and animation alone during the salvo. The
 * shots are objects of their own, with a timed life in their start routine and movement and
 * contacts in their hook.
 */
#include "games/morevant/program/enemies/ground/patrol_gunner.h"

#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/combat/hit_scans.h"
#include "games/morevant/program/enemies/enemy_shots.h"
#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/motion/direction_steps.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/rules/aiming.h"
#include "games/morevant/program/rules/map_probes.h"
#include "games/morevant/program/rules/random_picks.h"
#include "games/morevant/program/rules/score.h"
#include "games/morevant/program/sprites/frame_changes.h"

namespace morevant {

namespace {

using enemy::next_frame;
using enemy::set_params;
using enemy::wait_frames;

constexpr uint32_t kScrollY = 0x15E1;
// Offset 0x3B is kTileSource in a gunner and kWindUp in a shot. They do not clash because these
// are different objects.
constexpr uint32_t kPhase = 0x2D, kAiming = 0x2E, kShotsLeft = 0x2F, kAim = 0x30, kCount = 0x37, kTileSource = 0x3B;
constexpr uint8_t kWaiting = 0, kWalking = 2, kAimingPhase = 4, kFiring = 6, kResting = 8, kScriptDone = 0x70;
// Shot fields.
constexpr uint32_t kWindUp = 0x3B, kHold = 0x3C;

bool ground_walker() { return obj::f(obj::kParameter) == 0; }

void animation_event() {
    *reg_a.w = *reg_x.w = obj::f(kTileSource);
    xr_obj_animation_event();
}

void shoot(uint8_t parameter) {
    *reg_a.w = kGunnerShotType;
    *reg_x.w = obj::f(kAim);
    *reg_y.w = parameter;
    xr_spawn_object_ex();
}

[[noreturn]] void wait_phase();
[[noreturn]] void walk_phase();
[[noreturn]] void aim_phase();
[[noreturn]] void remaining_shots();
[[noreturn]] void rest_phase();

// C stays set while the player is outside box 0x20, so the gunner idles here until the player
// enters it.
[[noreturn]] void wait_phase() {
    set_params(0x21, 0xB6);
    do {
        next_frame();
        *reg_a.w = 0x20;
        xr_obj_in_target_box();
    } while (cells::flag(kFlagC));
    xr_random_table_pick();
    obj::f(obj::kDirection) = *reg_a.b;
    xr_random_below16();
    obj::f(kCount) = cells::rom_b(0, kGunnerWalks + *reg_a.b);
    *reg_a.w = 0x3F;
    // walk_phase() does not load a speed, so the walks after a rest rely on this one.
    xr_obj_set_vel_x_from_table();
    walk_phase();
}

// True when the way ahead is blocked (a wall, or no ground).
bool must_turn() {
    // This kind makes two probes ahead: C set at the first means a wall, C clear at the second
    // means nothing to stand on. A ground walker needs just the one map test, where Z means no
    // ground.
    if (!ground_walker()) {
        *reg_x.w = 8;
        xr_obj_map_probe_facing();
        if (cells::flag(kFlagC)) return true;
        *reg_x.w = 4;
        xr_obj_map_probe_facing();
        return !cells::flag(kFlagC);
    }
    xr_obj_map_adjust_y();
    return cells::flag(kFlagZ);
}

// kCount is not set here, so a walk broken off by a hit goes on with the frames it had left.
[[noreturn]] void walk_phase() {
    obj::f(kPhase) = kWalking;
    set_params(0x21, 0xB6);
    for (;;) {
        next_frame();
        xr_obj_move_x_signed();
        if (must_turn()) {
            // A blocked walk goes straight to aiming. The new direction is used by the next walk,
            // after the rest.
            obj::f(obj::kDirection) ^= 1;
            break;
        }
        if (--obj::f(kCount) == 0) break;
    }
    aim_phase();
}

[[noreturn]] void aim_phase() {
    obj::f(kPhase) = kAimingPhase;
    set_params(0x21, 0xC4);
    do {
        next_frame();
        // kAiming is still 0 in this phase, so the hook ticks the script too and it advances
        // faster than in the other phases.
        xr_obj_tick_timer();
    } while (obj::f(obj::kTimer) != kScriptDone);
    // From here the hook neither turns the gunner nor ticks its script, which holds the firing
    // pose until rest_phase() clears the field.
    obj::f(kAiming) = 0x70;
    // The aim is taken once, so the whole salvo flies the same way even if the player moves.
    obj::f(kAim) = halved_aim(xr_obj_aim_at_slot0());
    obj::f(kPhase) = kFiring;
    // Phase and count are set before the first shot, so a hit during the salvo resumes it. The
    // opening shot is not counted: 1 + 10 makes 11 shots, over 24 + 10 x 10 = 124 frames.
    obj::f(kShotsLeft) = 10;
    shoot(0);
    wait_frames(24);
    remaining_shots();
}

[[noreturn]] void remaining_shots() {
    while (obj::f(kShotsLeft) != 0) {
        shoot(2);
        wait_frames(10);
        // Counted after the wait, so a shot followed by a hit within its 10 frames is fired again
        // on resuming.
        --obj::f(kShotsLeft);
    }
    rest_phase();
}

[[noreturn]] void rest_phase() {
    obj::f(kAiming) = 0;
    obj::f(kPhase) = kResting;
    xr_random_below16();
    // The sum is cut to a byte. A hit while resting enters rest_phase() again and draws a new
    // length.
    obj::f(kCount) = static_cast<uint8_t>(cells::rom_b(0, kGunnerRests + *reg_a.b) +
                                          cells::rom_b(0, kGunnerRestByLevel + cells::b(enemy::kDifficultyLevel)));
    set_params(0x21, 0xB6);
    do next_frame();
    while (--obj::f(kCount) != 0);
    walk_phase();
}

[[noreturn]] void flinch_and_resume() {
    do {
        next_frame();
        xr_obj_tick_timer();
        animation_event();
    } while (obj::f(obj::kTimer) != 1);
    xr_obj_activate();
    // The cases need no break, because none of the phase routines returns.
    switch (obj::f(kPhase)) {
        case kWaiting: wait_phase();
        case kWalking: walk_phase();
        case kAimingPhase: aim_phase();
        case kFiring:
            // With kAiming set the hook does not tick the script, so the firing pose has to be
            // brought back by hand. Going on at remaining_shots() keeps the old aim and skips the
            // opening shot.
            set_params(0x21, 0xC4);
            obj::f(obj::kTimer) = 1;
            xr_obj_tick_timer();
            remaining_shots();
        default: rest_phase();
    }
}

}  // namespace

void xr_obj_gunner_init() {
    obj::set_w(obj::kGfxTable, cells::rom_w(0, kGunnerGraphics));
    xr_obj_init_hit_points();
    obj::f(obj::kDrawFlags) = 1;
    obj::f(obj::kSpawnPoint) = 0x2E;
    obj::f(kAiming) = 0;
    obj::f(kPhase) = kWaiting;
    obj::f(obj::kGfxLoaded) = 0xFF;
    obj::f(obj::kRunFlags) = 0x10;
    set_params(0x21, 0xB6);
    obj::set_w(obj::kProbeTable, kGunnerProbeList);
    obj::f(obj::kProbeEntry) = 0;
    xr_obj_activate();
    xr_random_table_pick();
    obj::f(obj::kDirection) = *reg_a.b;
}

void xr_obj_gunner_entry() {
    if (*reg_a.b != 0) {
        set_params(0x21, 0xAE);
        animation_event();
        // The defeat routine deletes the gunner and does not come back, so the flinch below is for
        // survivors.
        if (obj::f(obj::kHitPoints) == 0) xr_obj_gunner_defeat();
        flinch_and_resume();
    }
    const uint8_t stage = cells::b(enemy::kStageNumber);
    obj::f(kTileSource) = cells::rom_b(0, kGunnerTileSources + stage);
    if (ground_walker()) {
        // A ground walker uses a fixed tile slot. The other kind first waits until it is on screen
        // and then takes a pool entry.
        obj::set_w(obj::kTileSlot, 0x01C0);
    } else {
        for (;;) {
            next_frame();
            obj::f(kTileSource) = cells::rom_b(0, kGunnerTileSources + stage);
            // The carry is cleared before each check, so a value left by other code cannot affect
            // the result.
            cells::set_carry(false);
            xr_obj_check_on_screen();
            if (!cells::flag(kFlagC)) break;
        }
        *reg_a.w = 1;
        xr_obj_take_pool_entry();
    }
    xr_obj_gunner_init();
    wait_phase();
}

void xr_obj_gunner_defeat() {
    add_death_score(kGunnerScore);
    obj::f(obj::kSpawnPoint) = 4;
    // Zeroing the parameter also makes ground_walker() true for the 32 frames that remain,
    // whichever kind the gunner was.
    obj::f(obj::kParameter) = 0;
    *reg_a.w = kClusterType;
    xr_spawn_object();
    xr_obj_update_animation_if_visible();
    obj::f(obj::kDrawFlags) |= 0x10;
    wait_frames(32);
    xr_obj_delete_and_exit();
}

void xr_obj_gunner_hook() {
    if (obj::f(kAiming) == 0) {
        xr_obj_side_of_target();
        obj::f(obj::kFacing) = *reg_a.b;
        xr_obj_tick_timer();
    }
    animation_event();
    xr_obj_hit_by_type();
    xr_obj_collide_and_die();
    *reg_x.w = 1;
    xr_obj_touch_player();
    const uint16_t y = obj::w(obj::kY), scroll = cells::w(kScrollY);
    // Each kind is dropped past one edge only. With scroll at 0x200, a ground walker goes once y
    // is above 0x300, the other kind once y is below 0x1E0.
    const bool gone = ground_walker() ? static_cast<uint16_t>(scroll + 0x100) < y : static_cast<uint16_t>(y + 0x20) < scroll;
    if (gone) xr_obj_release();
}

void xr_obj_gunner_shot_start() {
    // Shots with a nonzero parameter skip the wind-up and can collide at once; the others wait 16
    // frames first.
    if (obj::f(obj::kParameter) != 0) {
        set_params(0x21, 0xF8);
    } else {
        set_params(0x21, 0xFA);
        obj::f(kWindUp) = 16;
        do {
            next_frame();
            xr_obj_tick_timer();
        } while (--obj::f(kWindUp) != 0);
    }
    xr_obj_activate_collidable();
    // The hold depends on the difficulty and is used twice: a value of 10 gives 18 + 10 + 10 = 38
    // frames from here to deletion.
    obj::f(kHold) = cells::rom_b(0, kGunnerShotHolds + cells::b(enemy::kDifficultyLevel));
    wait_frames(18);
    set_params(0x21, 0xFA);
    wait_frames(obj::f(kHold));
    set_params(0x21, 0xC6);
    wait_frames(obj::f(kHold));
    xr_obj_delete_and_exit();
}

void xr_obj_gunner_shot_hook() {
    *reg_a.w = 60;
    xr_obj_step_by_table();
    // Returning right after the release keeps the contact tests from running on an object that has
    // been given up.
    if ((obj::f(obj::kRunFlags) & 0x40) == 0) {
        xr_obj_release();
        return;
    }
    xr_obj_update_and_collide();
    *reg_a.w = *reg_x.w = 8;
    xr_obj_contact_companion();
    *reg_x.w = 1;
    xr_obj_touch_player();
    xr_obj_tick_timer();
}

}  // namespace morevant
