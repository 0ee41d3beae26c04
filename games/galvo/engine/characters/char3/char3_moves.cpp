/*
 * Runs the moves that the pad-driven and the computer-driven module have in common, each as a
 * small state machine on the fighter's record. A body reads `step`, does one call's worth of work
 * and returns, and the standing and crouching ones start their animation in step 0 and hand over
 * to an end routine chosen by the fighter's control. The choice functions turn strength, button,
 * gap and direction into `attack_variant`, and char3_attack_body uses that variant to pick the
 * body. Frame event codes in the animations time the releases, repeats and holds, so the animation
 * data and the steps here must be changed together.
 */
#include "games/galvo/engine/characters/char3/char3_moves.h"

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/motion.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/characters/projectile_common.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/cpu/script_throws.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/run/difficulty.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/throws/throws.h"
#include "games/galvo/engine/vitality/effect_spawners.h"

namespace galvo {

namespace {

constexpr uint8_t kProjectileType = 3;
constexpr uint8_t kThrowPoseSet = 38, kLeapSet = 39, kAirThrowSet = 41, kPunchThrowGroundSet = 42;
constexpr uint8_t kKickThrowLandSet = 43, kLandingSet = 5;
constexpr int32_t kThrowSound = 112, kProjectileVoice = 138, kLandSound = 47, kThrowHitSound = 46;
constexpr uint16_t kRight = 0x2000, kLeft = 0x8000;
// These bits are tested against `pad_rel`, kRight and kLeft against the raw `buttons`. The values
// coincide because facing 0 looks left: its back is right and its forward is left.
constexpr uint16_t kRelBack = 0x2000, kRelUp = 0x1000, kRelForward = 0x8000;

bool cpu(const FighterRecord& f) { return f.pad_driven == 0; }
uint8_t strength3(const FighterRecord& f) { return move_strength(f); }

void stand_end(const FighterRecord& f) { end_by_control(f, player_to_stand, player_move_end_stand); }
void crouch_end(const FighterRecord& f) { end_by_control(f, player_to_crouch, player_move_end_crouch); }
// Kind 1 is the crouching attack; the other kinds end standing.
void attack_end(const FighterRecord& f) { (f.attack_kind == 1 ? crouch_end : stand_end)(f); }

// The land check runs only with a negative `vy`, so a fighter still rising close to the ground at
// take-off doesn't count as landed.
bool falling_landed(const FighterRecord& f) { return f.vy < 0 && player_land_check(); }

// Sets 32 and 33 are the standing punch and kick, 34 and 35 the crouching ones: a crouching kick
// gives 32 + 2 + 1 = 35. Only bit 0 of the kind counts, so this doesn't serve the jumping sets 36
// and 37.
uint8_t set_of(const FighterRecord& f) { return uint8_t(32 + 2 * (f.attack_kind & 1) + (f.attack_button & 1)); }

void both_hit_stop(FighterRecord& f, uint8_t frames) {
    f.hit_stop = frames;
    if (FighterRecord* o = f.opponent.get()) o->hit_stop = frames;
}

// Step 0 of a standing or crouching attack: the pad-driven fighter chose
// its variant in its check; the computer chooses it here, with the swing,
// and steps its animation once.
void attack_start(FighterRecord& f) {
    // Callers read the step afterwards: 1 means the attack has begun here, 0 that a throw or the
    // hop kick must still run its own step 0.
    f.step = 1;
    if (!cpu(f)) {
        player_anim_set(set_of(f), f.attack_variant);
        return;
    }
    const Char3Choice c = f.attack_kind == 1 ? char3_crouch_choice(f) : char3_stand_choice(f, f.cpu_throw_request != 0);
    f.attack_variant = c.variant;
    if (c.swing >= 0) attack_swing_sound(c.swing);
    if (f.attack_kind == 0 && f.attack_button == 0 && (c.variant == 6 || c.variant == 7)) {
        // The throws take their own start.
        f.step = 0;
        return;
    }
    // Variant 5 is the hop kick, which sets its motion and animation in hop_body. Variant 6, the
    // heavy kick with a direction, is a plain attack and starts below.
    if (f.attack_kind == 0 && f.attack_button == 1 && c.variant == 5) {
        f.step = 0;
        return;
    }
    player_anim_set(set_of(f), f.attack_variant);
    player_anim_step();
}

// Plays a medium or heavy attack through once. The last frame is tested before the animation is
// stepped, so the attack ends on the call after that frame is reached. With `kick_sounds`, event
// code 1 plays swing 1 and other nonzero codes swing 2.
void plain_body(FighterRecord& f, bool kick_sounds) {
    if (f.step == 0) {
        attack_start(f);
        return;
    }
    if (frame_last(f)) {
        attack_end(f);
        return;
    }
    if (kick_sounds) {
        if (const uint8_t c = frame_event(f)) attack_swing_sound(c == 1 ? 1 : 2);
    }
    player_anim_step();
}

// A light attack can be cut short or repeated while a frame with an event code shows. In both
// controls a recovery that can be chosen goes before the repeat.
void light_body(FighterRecord& f) {
    if (f.step == 0) {
        attack_start(f);
        return;
    }
    if (frame_last(f)) {
        attack_end(f);
        return;
    }
    if (frame_event(f) != 0) {
        if (cpu(f)) {
            if (attack_rehit_roll()) {
                if (cpu_recovery_choose()) {
                    cpu_recovery_run();
                } else {
                    // The next call goes through attack_start again, so the variant is chosen
                    // afresh from the gap at that time.
                    f.step = 0;
                }
                return;
            }
        } else if (f.buttons_new & (f.attack_button & 1 ? 0x40 : 0x80)) {
            if (ground_recovery_choose()) {
                ground_recovery_run();
                return;
            }
            // The repeat counts as an attack of its own: the counter moves on and the opponent's
            // last hit id is cleared, as it still belongs to the previous blow.
            ++round_work.attack_counter;
            if (FighterRecord* o = f.opponent.get()) o->last_hit_id = 0;
            if (f.attack_kind == 0 && f.attack_button == 0) f.attack_variant = 0;
            player_anim_set(set_of(f), f.attack_variant);
            attack_swing_sound(0);
            if (f.attack_kind == 1 && f.attack_button == 1) f.step = 0;
            return;
        }
    }
    player_anim_step();
}

}  // namespace

// Throw A (standing punch 6, thrown away at the event) and B (punch 7,
// struck away with a spark 128 pixels ahead).
void char3_throw_body(FighterRecord& f, bool b, const Char3ThrowForm& form) {
    switch (f.step) {
    case 0:
        if (cpu(f)) {
            f.facing = b ? uint8_t(f.cpu_direction ^ 1) : f.cpu_direction;
        } else {
            // Throw A is finished toward the opposite of this facing, throw B toward it. With
            // kThrows, right held on A gives facing 0 and a finish with 1; left held on B gives
            // facing 0 and a finish with 0. Without the bit the facing is 1.
            f.facing = (f.buttons & form.face_away[b ? 1 : 0]) ? 0 : 1;
        }
        f.step = 1;
        player_anim_set(32, b ? 7 : 6);
        return;
    case 1:
        // The animation isn't stepped on the call that finds the event, so the finish runs once
        // and step 2 goes on from that same frame.
        if (frame_event(f) == 0) {
            player_anim_step();
            return;
        }
        f.step = 2;
        if (b) {
            both_hit_stop(f, 12);
            throw_finish_fx(1, f.facing, 13, 2, 128, 0, kThrowHitSound);
            effect54_spawn_once();
        } else {
            throw_finish(0, uint8_t(f.facing ^ 1), 13, 0);
        }
        return;
    case 2:
        if (frame_last(f)) {
            if (b && form.slam_wait != 0) {
                f.step = 3;
                // The count is a signed byte, so a form's wait must stay within 127. A wait of n
                // ends on the nth call of the last step.
                f.set_count(int8_t(form.slam_wait));
                return;
            }
            // Throw A sent the opponent behind the thrower, who now turns to face that way.
            if (!b) {
                f.facing ^= 1;
                if (cpu(f)) f.frame_new() = 1;
            }
            f.facing_wanted = f.facing;
            stand_end(f);
            return;
        }
        player_anim_step();
        return;
    default:  // throw B's wait after its last frame
        f.set_count(int8_t(f.count() - 1));
        if (f.count() <= 0) {
            f.facing_wanted = f.facing;
            stand_end(f);
        }
        return;
    }
}

namespace {

constexpr Char3ThrowForm kThrows = {{kRight, kLeft}, 0};

void throw_body(FighterRecord& f, bool b) { char3_throw_body(f, b, kThrows); }

// The hop is 8.8 motion: 1024 is 4 pixels a step forward, and 1536 falling by 128 a step reaches
// zero after 12 steps, after which the landing can be found.
void hop_body(FighterRecord& f) {
    switch (f.step) {
    case 0:
        f.step = 1;
        f.vx = int16_t(toward_facing(f, 1024));
        f.ax = 0;
        f.vy = 1536;
        f.ay = 128;
        f.airborne = 1;
        player_anim_set(33, 5);
        return;
    case 1:
        obj_move_accel_current();
        if (falling_landed(f)) {
            // Written for the computer only: in the pad layout the same byte is `back_step`, the
            // state of the back charge.
            if (cpu(f)) char3_cpu_work(f).hop_landed = 1;
            f.airborne = 0;
            f.step = 2;
            // The attack is over at the landing; the seven calls counted below are recovery, with
            // the landing animation left unstepped.
            f.attacking = 0;
            f.air_attacking = 0;
            sound_play(0, kLandSound, f.side);
            f.set_count(7);
            player_anim_set0(kLandingSet);
            return;
        }
        player_anim_step();
        return;
    default:
        f.set_count(int8_t(f.count() - 1));
        if (f.count() <= 0) stand_end(f);
        return;
    }
}

// The air throws' facing: the pad's stick held back or up (not forward)
// throws backward; the computer's from its direction (the kick throw the
// other way).
void air_throw_facing(FighterRecord& f, bool kick) {
    if (cpu(f)) {
        f.facing = kick ? uint8_t(f.cpu_direction ^ 1) : f.cpu_direction;
    } else if ((f.pad_rel & (kRelBack | kRelUp)) != 0 && (f.pad_rel & kRelForward) == 0) {
        // This turns the thrower from the present facing, while the standing throws set the facing
        // outright.
        f.facing ^= 1;
    }
    f.hit_stop = 12;
    f.facing_wanted = f.facing;
}

void air_landing_end(FighterRecord& f) {
    if (cpu(f)) {
        f.cpu_jump_request = 0;
        player_move_end_land();
    } else {
        player_to_landing();
    }
}

// Has two ways out. If the animation ends in the air, the opponent is released there and step 2
// falls to the landing. If the ground comes first, on_ground switches to set 42 and the default
// step finishes the throw at the end of that animation.
void punch_air_throw(FighterRecord& f) {
    auto on_ground = [&f] {
        if (!falling_landed(f)) return false;
        f.step = 3;
        player_anim_set(kPunchThrowGroundSet, 0);
        return true;
    };
    switch (f.step) {
    case 0:
        f.step = 1;
        air_throw_facing(f, false);
        player_anim_set(kAirThrowSet, 0);
        obj_move_accel_current();
        on_ground();
        return;
    case 1:
        if (frame_last(f)) {
            f.step = 2;
            throw_finish(4, f.facing, 15, 0);
        } else {
            player_anim_step();
        }
        obj_move_accel_current();
        on_ground();
        return;
    case 2:
        if (falling_landed(f)) {
            air_landing_end(f);
            return;
        }
        obj_move_accel_current();
        return;
    default:
        if (frame_last(f)) {
            throw_finish(0, f.facing, cpu(f) ? 32 : 15, 0);
            air_landing_end(f);
            return;
        }
        player_anim_step();
        return;
    }
}

void kick_air_throw(FighterRecord& f) {
    switch (f.step) {
    case 0:
        f.step = 1;
        air_throw_facing(f, true);
        // A rise is cut to zero but a fall keeps its speed: 500 becomes 0, -300 stays. With `vx`
        // cleared too, the pair drops straight down.
        if (f.vy >= 0) f.vy = 0;
        f.vx = 0;
        player_anim_set(kAirThrowSet, 1);
        obj_move_accel_current();
        return;
    case 1:
        player_anim_step();
        obj_move_accel_current();
        if (falling_landed(f)) {
            // The opponent is still held here; the slam, its hit stop and spark come on the next
            // call, in step 2.
            f.step = 2;
            f.airborne = 0;
            player_anim_set(kKickThrowLandSet, 0);
        }
        return;
    case 2:
        f.step = 3;
        both_hit_stop(f, 12);
        throw_finish_fx(5, f.facing, 15, 2, 16, 60, kThrowHitSound);
        effect54_spawn_once();
        return;
    default:
        if (frame_last(f)) {
            if (cpu(f)) f.cpu_jump_request = 0;
            stand_end(f);
            return;
        }
        player_anim_step();
        return;
    }
}

}  // namespace

// Both views lie over the same `char_work` bytes, so use the one that fits the fighter's control:
// writing `back_step` also changes `hop_landed`.
Char3Work& char3_work(FighterRecord& f) { return *reinterpret_cast<Char3Work*>(f.char_work); }
Char3CpuWork& char3_cpu_work(FighterRecord& f) { return *reinterpret_cast<Char3CpuWork*>(f.char_work); }

FighterRecord& char3_fighter() { return *hot_state().current_fighter.get(); }

// Writes through the pad layout, so it must not be used for a computer-driven fighter. Step and
// substep go to zero because the bodies start there. Only the charge that was spent is cleared;
// the other one keeps its progress.
void char3_special_start(FighterRecord& f, uint8_t kind, uint8_t strength) {
    Char3Work& w = char3_work(f);
    f.action() = 6;
    f.step = 0;
    f.substep() = 0;
    f.attacking = 1;
    w.special_kind = kind;
    if (kind == 0) {
        w.back_step = 0;
        w.projectile_strength = int8_t(strength);
    } else {
        w.down_step = 0;
        w.leap_strength = int8_t(strength);
    }
    cpu_level_points_add();
    ++round_work.attack_counter;
}

void char3_projectile_body(FighterRecord& f, uint8_t strength) {
    // The sets and tables have three strengths, so larger values use the last.
    const uint8_t s = strength > 2 ? 2 : strength;
    switch (f.step) {
    case 0: {
        const bool first = f.substep() == 0;
        if (first) {
            f.substep() = 1;
            player_anim_set(kThrowPoseSet, s);
            sound_play(0, kThrowSound, f.side);
        }
        // Leaving step 0 at the event keeps the release to one per move. If no projectile could be
        // made, only the voice is left out: the pose and its recovery still run.
        if (frame_event(f) != 0 && !(first && cpu(f))) {
            if (projectile_throw(f, kProjectileType, s) != nullptr) sound_play_arranged(0, kProjectileVoice, f.side);
            f.step = 1;
        }
        player_anim_step();
        return;
    }
    case 1:
        player_anim_step();
        if (frame_last(f)) {
            f.step = 2;
            f.set_count(char3_projectile_recovery[s]);
        }
        return;
    default:
        // A recovery of 20 steps the animation on 19 calls and ends the move on the 20th.
        f.set_count(int8_t(f.count() - 1));
        if (f.count() <= 0) {
            stand_end(f);
            return;
        }
        player_anim_step();
        return;
    }
}

// The speeds and `airborne` are set at once, but the fighter stays in place until the take-off
// frame's event brings step 2, where the motion is first applied. At strength 0, 2048 less 96 a
// step is 32 after 21 steps and -64 after 22, when the landing test begins.
void char3_leap_body(FighterRecord& f, uint8_t strength) {
    const uint8_t s = strength > 2 ? 2 : strength;
    switch (f.step) {
    case 0:
        f.step = 1;
        f.vx = int16_t(toward_facing(f, char3_leap_vx[s]));
        f.ax = 0;
        f.vy = char3_leap_vy[s];
        f.ay = char3_leap_ay[s];
        f.airborne = 1;
        player_anim_set(kLeapSet, s);
        attack_swing_sound(2);
        player_anim_step();
        return;
    case 1:
        player_anim_step();
        if (frame_event(f) != 0) f.step = 2;
        return;
    case 2:
        obj_move_accel_current();
        if (f.vy < 0) {
            if (player_land_check()) {
                f.airborne = 0;
                f.step = 3;
                sound_play(0, kLandSound, f.side);
                player_anim_step();
                return;
            }
            // The take-off frame carries an event code too, so the hold applies only once `vy` is
            // negative; otherwise the animation would freeze on the way up. Landing steps past the
            // held frame.
            if (frame_event(f) != 0) return;  // the fall's frame holds
        }
        player_anim_step();
        return;
    case 3:
        player_anim_step();
        if (frame_last(f)) {
            f.step = 4;
            f.substep() = 0;
        }
        return;
    default:
        stand_end(f);
        return;
    }
}

// Call this once per attack, since throw_try can take hold of the opponent. It is asked only with
// a direction held, with box 0 for medium and 1 for heavy, and a refusal falls back to the near or
// far punch: medium is far from a gap of 40, heavy from 61. With a direction, the medium kick is
// the hop at any gap, while the heavy kick is variant 6 up to 70 and the far kick, 4, at 71.
Char3Choice char3_stand_choice(FighterRecord& f, bool direction) {
    const uint8_t s = strength3(f);
    if ((f.attack_button & 1) == 0) {
        switch (s) {
        case 0: return {0, 0};
        case 1:
            if (direction && throw_try(0)) return {6, -1};
            return {uint8_t(f.gap >= 40 ? 3 : 2), 1};
        default:
            if (direction && throw_try(1)) return {7, -1};
            return {uint8_t(f.gap > 60 ? 5 : 4), 2};
        }
    }
    switch (s) {
    case 0: return {0, 0};
    case 1:
        if (direction) return {5, 1};
        return {uint8_t(f.gap > 37 ? 2 : 1), 1};
    default:
        if (direction && f.gap <= 70) return {6, 2};
        return {uint8_t(f.gap >= 40 ? 4 : 3), 2};
    }
}

Char3Choice char3_crouch_choice(const FighterRecord& f) {
    const uint8_t s = strength3(f);
    const bool heavy_kick = (f.attack_button & 1) && s == 2;
    // The heavy kick has no swing here because plain_body sounds it from the animation's event
    // codes.
    return {s, int8_t(heavy_kick ? -1 : s)};
}

Char3Choice char3_jump_choice(const FighterRecord& f) {
    const uint8_t s = strength3(f);
    const bool diagonal = f.vx != 0;
    static const uint8_t kPunch[2][3] = {{3, 4, 5}, {0, 1, 2}};  // straight, diagonal
    static const uint8_t kKick[2][3] = {{0, 1, 4}, {2, 3, 5}};
    // The strength must be 0 to 2, as it indexes the rows directly. A heavy kick is variant 4
    // going straight up and 5 with any sideways speed.
    const uint8_t v = (f.attack_button & 1) ? kKick[diagonal][s] : kPunch[diagonal][s];
    return {v, int8_t(s)};
}

bool char3_air_throw_height(const FighterRecord& f) {
    // The ground line is at 40, so a falling fighter passes from a height of 88, a rising one or
    // one at the peak from 72.
    const int32_t above = f.y_px() - 40;
    return f.vy < 0 ? above >= 48 : above >= 32;
}

void char3_attack_body(FighterRecord& f) {
    const bool kick = (f.attack_button & 1) != 0;
    // Taken before attack_start can change the variant. The standing cases therefore read the
    // field again; for a crouching start an old value does no harm, since both bodies begin with
    // the same attack_start.
    const uint8_t v = f.attack_variant;
    switch (f.attack_kind) {
    case 0:
        if (!kick) {
            // The computer chooses its variant here, before a body is picked. A throw leaves the
            // step at 0 and goes on below, so its own step 0 runs in this same call.
            if (f.step == 0 && cpu(f)) {
                attack_start(f);
                if (f.step == 1) return;
            }
            if (f.attack_variant == 6 || f.attack_variant == 7) {
                throw_body(f, f.attack_variant == 7);
            } else if (f.attack_variant <= 1) {
                light_body(f);
            } else {
                plain_body(f, false);
            }
            return;
        }
        if (f.step == 0 && cpu(f)) {
            attack_start(f);
            if (f.step == 1) return;
        }
        if (f.attack_variant == 5) {
            hop_body(f);
        } else if (f.attack_variant == 0) {
            light_body(f);
        } else {
            plain_body(f, false);
        }
        return;
    case 1:
        if (v == 0) {
            light_body(f);
        } else {
            plain_body(f, kick);
        }
        return;
    case 2:
        if (v == 0) {
            punch_air_throw(f);
        } else {
            kick_air_throw(f);
        }
        return;
    default: return;
    }
}

}  // namespace galvo
