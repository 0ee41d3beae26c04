/*
 * Runs a jumping enemy and the shot it fires, each as an endless routine that advances one frame
 * at a time, with a separate frame routine for contacts. The shooter's cycle is stand, crouch,
 * load a jump motion, stand again, jump, then clear the jump's fields and repeat. kVulnerable
 * links the two halves: jump() raises it and the frame routine reads it to choose which hit tests
 * apply. Inside the jump, kShotsFired, kAttacks and kTopAttackUsed decide whether another attack
 * may start.
 */
#include "games/morevant/program/enemies/ground/hopping_shooter.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/rules/aiming.h"
#include "games/morevant/program/rules/map_probes.h"
#include "games/morevant/program/rules/random_picks.h"

namespace morevant {

namespace {

using enemy::next_frame;
using enemy::set_params;

// Shooter fields.
constexpr uint32_t kJumpSelector = 0x2D, kVulnerable = 0x2E, kTopAttackUsed = 0x2F, kShotsFired = 0x30;
constexpr uint32_t kAttackFrames = 0x31, kStanding = 0x32, kAttacks = 0x33, kRandomStanding = 0x34;
constexpr uint32_t kLastFrame = 0x3C;
// Shot fields.
constexpr uint32_t kFlagIn = 0x33, kLifeLeft = 0x34;
constexpr uint8_t kShotOffset = 0x72;

// Z clear after the map routine means ground was found; landed() reads the flag the same way after
// xr_obj_map_probe().
bool on_ground() {
    xr_obj_map_adjust_y();
    return !cells::flag(kFlagZ);
}
bool landed() {
    xr_obj_map_probe();
    return !cells::flag(kFlagZ);
}
// Frame by frame on the ground until the counter runs out (0: 256 frames).
void stand(uint32_t counter) {
    // The counter is passed as a field offset, not as a value. Losing the ground deletes the
    // object at once, so callers go on only after the full wait.
    do {
        next_frame();
        if (!on_ground()) xr_obj_delete_and_exit();
    } while (--obj::f(counter) != 0);
}

// One frame of the jump: false when it has landed.
bool airborne() {
    next_frame();
    xr_obj_accel_y_and_move();
    return !landed();
}

// The attack: false when it landed during it.
bool attack() {
    // A count above 0 bars the attack at the top of the jump. The level attack is barred by
    // kShotsFired instead, so it stays possible after an attack that fired nothing.
    ++obj::f(kAttacks);
    set_params(0x22, 0x4C);
    obj::f(kAttackFrames) = 16;
    do {
        if (!airborne()) return false;
        // Fires on the change to frame 1, not for as long as it is shown: frames 0, 1, 1, 2 give
        // one shot, at the first 1.
        if (obj::f(obj::kGfxWanted) == 1 && obj::f(kLastFrame) != 1) {
            obj::f(obj::kSpawnPoint) = kShotOffset;
            *reg_a.w = kHopShotType;
            xr_spawn_object();
            ++obj::f(kShotsFired);
        }
        obj::f(kLastFrame) = obj::f(obj::kGfxWanted);
    } while (--obj::f(kAttackFrames) != 0);
    return true;
}

bool level_with_player() {
    *reg_a.w = 0;
    xr_obj_near_target_y();
    return !cells::flag(kFlagC);
}

// The jump to its landing; after an attack the level test is skipped once.
void jump() {
    set_params(0x22, 0x4A);
    ++obj::f(kVulnerable);
    if (!airborne()) return;
    bool after_attack = false;
    for (;;) {
        // An attack has already flown its own frames, so the loop comes round without flying
        // another. Without after_attack, an attack that fired nothing would start again at once
        // while the player stays level.
        if (!after_attack && obj::f(kShotsFired) == 0 && level_with_player()) {
            if (!attack()) return;
            after_attack = true;
            continue;
        }
        // The sign bit of the y velocity is clear from the top of the jump onwards.
        if (obj::f(kTopAttackUsed) == 0 && (obj::f(0x1B) & 0x80) == 0 && obj::f(kAttacks) == 0) {
            obj::f(kTopAttackUsed) = 1;
            if (!attack()) return;
            after_attack = true;
            continue;
        }
        if (!enemy::in_view()) xr_obj_delete_and_exit();
        if (!airborne()) return;
        after_attack = false;
    }
}

}  // namespace

void xr_hop_shooter_init() {
    obj::f(obj::kDrawFlags) = 1;
    obj::f(obj::kRunFlags) = 0x90;
    // Clears offsets 0x2D to 0x33 in one run, so a field that must start at 0 has to lie within
    // it. kRandomStanding at 0x34 is outside and is filled before each use.
    for (uint32_t f = kJumpSelector; f <= kAttacks; ++f) obj::f(f) = 0;
    obj::set_w(obj::kProbeTable, kHopShooterProbeList);
    obj::f(obj::kProbeEntry) = 0;
    xr_obj_init_hit_points();
}

void xr_hop_shooter_entry() {
    xr_hop_shooter_init();
    for (;;) {
        set_params(0x22, 0x46);
        *reg_x.w = 0x26;
        xr_random_list_pick();
        obj::f(kRandomStanding) = *reg_a.b;
        stand(kRandomStanding);
        set_params(0x22, 0x48);
        obj::f(kStanding) = 160;
        stand(kStanding);
        const bool first = obj::f(kJumpSelector) == 0;
        obj::f(kJumpSelector) = first ? 1 : 0;
        *reg_a.w = first ? 0x1B : 0x1A;
        // The motion is loaded 104 frames early, but stand() does not apply it; it takes effect in
        // jump().
        xr_obj_set_motion_from_table();
        obj::f(kStanding) = 104;
        stand(kStanding);
        jump();
        // Closes the hit window and lets the next jump attack again.
        obj::f(kVulnerable) = obj::f(kTopAttackUsed) = obj::f(kShotsFired) = obj::f(kAttacks) = 0;
    }
}

void xr_hop_shooter_frame() {
    xr_obj_side_of_target();
    obj::f(obj::kFacing) = *reg_a.b;
    xr_obj_tick_timer();
    if (obj::f(kVulnerable) == 0) {
        xr_obj_hit_test_kill_other();
    } else {
        xr_obj_collide_and_die();
        xr_obj_hit_by_type();
    }
    *reg_x.w = 1;
    xr_obj_touch_player();
}

void xr_hop_shooter_end() {
    sound_command(0x3B);
    xr_obj_award_score();
}

void xr_hop_shot_init() {
    obj::f(obj::kDrawFlags) = 0;
    obj::f(obj::kRunFlags) = 0x80;
    *reg_a.w = 21;
    xr_obj_set_vel_x_from_table();
    set_params(0x22, 0x4E);
    xr_obj_side_of_target();
    // The side is taken once at the start, so the shot does not follow a player who crosses over.
    obj::f(obj::kDirection) = obj::f(obj::kFacing) = *reg_a.b;
    obj::f(kFlagIn) = 192;
    obj::f(kLifeLeft) = 248;
}

void xr_hop_shot_entry() {
    xr_hop_shot_init();
    for (;;) {
        next_frame();
        xr_obj_move_x_signed();
        if (!enemy::in_view()) xr_obj_delete_and_exit();
        if (--obj::f(kLifeLeft) == 0) xr_obj_delete_and_exit();
        // Reaches 0 once, at frame 192. The byte then wraps to 255, but kLifeLeft deletes the shot
        // 56 frames later, before a second 0.
        if (--obj::f(kFlagIn) == 0) obj::f(obj::kDrawFlags) |= 0x10;
    }
}

void xr_hop_shot_frame() {
    xr_obj_tick_timer();
    *reg_a.w = *reg_x.w = 4;
    xr_obj_contact_companion();
    xr_obj_update_and_collide();
    *reg_x.w = 1;
    xr_obj_touch_player();
}

}  // namespace morevant
