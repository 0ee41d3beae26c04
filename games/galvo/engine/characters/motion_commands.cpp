/*
 * Chooses and runs the normal attacks, throw, projectile pose and victory pose of the
 * motion-command fighters. A check turns a new press into an attack kind and variant; a body,
 * called once a frame, then starts the animation at step 0 and advances it until the last frame
 * hands over to the move's end. All progress lives in the fighter record. The player_ calls take
 * no fighter, so the record passed in has to be the current one.
 */
#include "games/galvo/engine/characters/motion_commands.h"

#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/projectile_common.h"
#include "games/galvo/engine/cpu/script_throws.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/run/difficulty.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/throws/throws.h"

namespace galvo {

namespace {

constexpr uint16_t kAnyAttack = 0xfc;
constexpr uint16_t kHoldLeft = 0x8000, kHoldRight = 0x2000;

// A button counts only in the frame it goes down, so holding it starts nothing further.
bool new_attack_press(const FighterRecord& f) { return (f.buttons & ~f.buttons_prev & kAnyAttack) != 0; }

// The button of an attack of this kind and strength.
uint16_t attack_bit(const FighterRecord& f) {
    // Rows go by the low bit of `attack_button`, columns by strength: button 1 with strength 2
    // gives 0x08. The six bits together make up kAnyAttack.
    static const uint16_t kBits[2][3] = {{0x80, 0x10, 0x04}, {0x40, 0x20, 0x08}};
    return kBits[f.attack_button & 1][f.strength % 3];
}

uint8_t ground_set(const FighterRecord& f, bool crouch) { return uint8_t((crouch ? 34 : 32) + (f.attack_button & 1)); }

}  // namespace

uint8_t motion_stand_variant(const FighterRecord& f) {
    // A gap equal to the threshold still counts as close: button 0 at strength 1 gives variant 2
    // at gap 31 and 3 at gap 32.
    static const int16_t kFar[2][3] = {{25, 31, 41}, {0, 0, 40}};
    const uint8_t s = uint8_t(f.strength % 3);
    return uint8_t(2 * s + (f.gap > kFar[f.attack_button & 1][s] ? 1 : 0));
}

bool motion_air_gate(const FighterRecord& f) {
    if (!f.pad_driven || f.vy <= -1281) return false;
    // The gate's state rules, without its airborne test.
    FighterRecord& g = const_cast<FighterRecord&>(f);
    // The gate reads the live record, so the airborne state is cleared just for the call and must
    // be put back before returning.
    const int8_t airborne = g.airborne;
    g.airborne = 0;
    const bool open = player_special_gate() == 0;
    g.airborne = airborne;
    return open;
}

uint8_t motion_stand_check(FighterRecord& f) {
    if (!new_attack_press(f)) return 0;
    ++round_work.attack_counter;
    player_attack_button();
    f.attack_kind = 0;
    // throw_try comes last, so a throw is attempted only with a side held and a strength above 0;
    // otherwise the press becomes a plain standing attack.
    if ((f.buttons & (kHoldLeft | kHoldRight)) != 0 && f.strength != 0 && throw_try(f.attack_button)) {
        f.attack_kind = 3;
        f.attack_variant = f.attack_button;
        // Left wins when both sides are held.
        f.facing = (f.buttons & kHoldLeft) ? 1 : 0;
        return 1;
    }
    f.attack_variant = motion_stand_variant(f);
    return 1;
}

uint8_t motion_crouch_check(FighterRecord& f) {
    if (!new_attack_press(f)) return 0;
    ++round_work.attack_counter;
    player_attack_button();
    f.attack_kind = 1;
    f.attack_variant = f.strength;
    return 1;
}

int8_t motion_air_check(FighterRecord& f) {
    if (!new_attack_press(f)) return 0;
    ++round_work.attack_counter;
    player_attack_button();
    motion_jump_attack_start(f);
    return 1;
}

void motion_jump_attack_start(FighterRecord& f) {
    attack_swing_sound(f.strength);
    // Strength 2 gives variant 4 in a straight jump and 5 when moving sideways.
    f.attack_variant = uint8_t(2 * f.strength + (f.vx != 0 ? 1 : 0));
    player_anim_set(uint8_t(36 + (f.attack_button & 1)), f.attack_variant);
}

void motion_ground_attack(FighterRecord& f, bool crouch, bool late_ends) {
    if (f.step == 0) {
        attack_swing_sound(f.strength);
        f.step = 1;
        player_anim_set(ground_set(f, crouch), f.attack_variant);
        return;
    }
    // The end is tested before the repeat, so a press on the last frame no longer repeats the
    // attack.
    if (frame_last(f)) {
        (crouch ? player_to_crouch : player_to_stand)();
        if (late_ends) player_anim_step();
        return;
    }
    // The new presses must be exactly this attack's button; a second attack button pressed in the
    // same frame blocks the repeat.
    if (frame_event(f) != 0 && (f.buttons_new & kAnyAttack) == attack_bit(f)) {
        if (ground_recovery_choose()) {
            ground_recovery_run();
            return;
        }
        ++round_work.attack_counter;
        // The gap may have changed since the first swing, so the variant is chosen again. Step 0
        // makes the next call play the sound and restart the animation.
        f.attack_variant = crouch ? f.strength : motion_stand_variant(f);
        f.step = 0;
        return;
    }
    player_anim_step();
}

void motion_cpu_ground_attack(FighterRecord& f, bool crouch) {
    if (f.step == 0) {
        // No check has chosen a variant for the computer, so it is set here, at each start and
        // repeat.
        f.attack_variant = crouch ? f.strength : motion_stand_variant(f);
        attack_swing_sound(f.strength);
        f.step = 1;
        player_anim_set(ground_set(f, crouch), f.attack_variant);
        return;
    }
    if (frame_last(f)) {
        (crouch ? player_move_end_crouch : player_move_end_stand)();
        return;
    }
    if (frame_event(f) != 0 && attack_rehit_roll()) {
        // Step is cleared before the recovery is tried; if none is chosen, the next call starts
        // the attack over.
        f.step = 0;
        if (cpu_recovery_choose()) cpu_recovery_run();
        return;
    }
    player_anim_step();
}

// Works only at step 0, so it has to run before the attack body raises the step.
void motion_cpu_throw_test(FighterRecord& f) {
    if (f.step == 0 && f.attack_kind == 0 && (f.strength == 1 || f.strength == 2) && f.cpu_throw_request &&
        throw_try(f.attack_button)) {
        f.attack_kind = 3;
        f.attack_variant = f.attack_button;
        f.dir_input() = f.cpu_direction;
        f.facing = f.cpu_direction;
    }
}

void motion_close_throw(FighterRecord& f) {
    if (f.step == 0) {
        f.step = 1;
        f.substep() = 0;
        sound_play(0, 71, f.side);
        player_anim_set(42, f.attack_variant);
        return;
    }
    if (f.substep() == 0) {
        if (frame_event(f) != 0) {
            // The victim is thrown opposite to the thrower's facing; substep 1 keeps later event
            // frames from throwing again.
            throw_finish(0, uint8_t(f.facing ^ 1), 13, 0);
            f.substep() = 1;
        }
        player_anim_step();
        return;
    }
    if (frame_last(f)) {
        f.facing ^= 1;
        f.facing_wanted = f.facing;
        move_end_stand(f);
        return;
    }
    player_anim_step();
}

void motion_projectile_special(FighterRecord& f, uint8_t type) {
    switch (f.step) {
    case 0:
        f.step = 1;
        player_anim_set(38, f.strength);
        break;
    case 1:
        if (frame_last(f)) {
            f.step = 2;
            // With no projectile record the sounds are skipped, but the pose and its 40-frame
            // count go on.
            if (projectile_throw(f, type, f.strength) != nullptr) {
                sound_play(0, 116, f.side);
                sound_play_arranged(0, 137, f.side);
            }
            f.set_count(40);
        }
        player_anim_step();
        break;
    default:
        // The count was set to 40 in the previous step, so the move ends on the 40th call here.
        f.set_count(int8_t(f.count() - 1));
        player_anim_step();
        if (f.count() == 0) move_end_stand(f);
        break;
    }
}

void motion_start_count() {
    cpu_level_points_add();
    ++round_work.attack_counter;
}

bool victory_slow_motion() { return slowmo_frames != 0; }

void victory_pose_start(FighterRecord& f, uint8_t set, uint16_t one_round, uint16_t two_rounds) {
    f.finished = 1;
    f.facing = f.facing_wanted;
    win_pose_flag = 1;
    const uint8_t draw = uint8_t(random_byte() & (run_state.special_stage ? 1 : 15));
    // With mask 0x1082, draws 1, 7 and 12 give variant 1 and the rest 0. Other round counts leave
    // the mask 0, hence variant 0.
    const uint16_t mask = f.rounds_won == 2 ? two_rounds : f.rounds_won == 1 ? one_round : 0;
    player_anim_set(set, ((mask >> draw) & 1) ? 1 : 0);
}

}  // namespace galvo
