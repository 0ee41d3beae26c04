/*
 * Runs character 11's moves for both the pad-driven and the computer's fighter, one frame per
 * call. Each body is a state machine kept in the fighter record: `step` picks the phase, `substep`
 * the stage within a leap's phase, and handlers advance them for the next frame. A leap goes from
 * an edge leap or a climb to a dive or throw jump, then ends in a landing or the dive throw.
 * Speeds are in 1/256 pixel per frame and y grows upward; outside `arc_move`, `ay` is taken off
 * `vy`, so a negative `vy` is a fall. A move must begin with `step` and `substep` at 0.
 */
#include "games/galvo/engine/characters/char11/char11_moves.h"

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/motion.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/throws/throws.h"
#include "games/galvo/engine/vitality/effect_spawners.h"

namespace galvo {

namespace {

constexpr uint16_t kLeft = 0x8000, kRight = 0x2000, kDirections = 0xF000, kPunches = 0x94;
constexpr uint8_t kLeapSet = 42;
constexpr int32_t kHopSound = 39, kDiveSound = 117, kLandSound = 47, kThrowSound = 46;

bool cpu(const FighterRecord& f) { return f.pad_driven == 0; }
// The low byte alone does not count: a flag word of 255 is not flagged, 256 is.
bool flagged(const FighterRecord& f) { return f.frame_flags() >= 256; }
void sound(const FighterRecord& f, int32_t code) { sound_play(0, code, f.side); }
FighterRecord& opponent(FighterRecord& f) { return *f.opponent.get(); }

void land_end(const FighterRecord& f) { end_by_control(f, player_to_landing, cpu_landing_entry); }

// The nearer screen edge's side: the view's left when the fighter is less
// than 192 pixels right of it.
bool left_half(const FighterRecord& f) { return f.x_px() - camera.x_px() < 192; }

void steer(FighterRecord& f) {
    // The 4 pixels go straight into the position and not into `vx`, so letting go ends the
    // steering at once, and holding both directions cancels out.
    if (f.buttons & kLeft) f.x -= 4 << 16;
    if (f.buttons & kRight) f.x += 4 << 16;
}

void arc_move(FighterRecord& f) {
    // Here `ay` is an extra rising speed on top of a constant `vy`. From 1024 it adds 4 pixels on
    // the first call and a quarter pixel less on each later one, 34 pixels in all; on the 17th
    // call it drops below 0, is set to 0 and the phase flips. Phase 1 takes the same amounts off
    // again, growing from 0, so the path bulges above a straight line and rejoins it. `arc_phase`
    // must be cleared before the first call.
    Char11Work& w = char11_work(f);
    f.x += int32_t(f.vx) * 256;
    f.y += int32_t(f.vy) * 256;
    if (w.arc_phase == 0) {
        f.y += int32_t(f.ay) * 256;
        f.ay = int16_t(f.ay - 64);
        if (f.ay < 0) f.ay = 0, w.arc_phase = 1;
    } else {
        f.y -= int32_t(f.ay) * 256;
        f.ay = int16_t(f.ay + 64);
    }
}

// The leap to the screen's edge (step 0) and the cling there.
void edge_leap(FighterRecord& f) {
    Char11Work& w = char11_work(f);
    switch (f.substep()) {
    case 0:
        w.arc_phase = 0;
        f.attacking = 0;
        player_anim_set(kLeapSet, 12);
        f.substep() = 1;
        break;
    case 1: {
        // Set again on each frame of the wind-up, so the 30 frames are counted from the take-off.
        w.immune_delay = 30;
        if (frame_event(f) != 0) {
            f.airborne = 1;
            const int32_t cx = camera.x_px();
            const int32_t target = (f.buttons & kLeft) ? cx : (f.buttons & kRight) ? cx + 384 : left_half(f) ? cx : cx + 384;
            // Times 8 covers the distance in 256 / 8 = 32 frames: 100 pixels away gives 800, or
            // 3.125 pixels a frame. The height heads for 144 in the same time.
            f.vx = int16_t((target - f.x_px()) * 8);
            f.vy = int16_t((144 - f.y_px()) * 8);
            f.ax = 0, f.ay = 1024;
            f.facing = f.vx >= 0 ? 1 : 0;
            f.substep() = 2;
        }
        player_anim_step();
        break;
    }
    case 2:
        // Immunity starts on the 30th frame of flight, near the end of the 32-frame path. The test
        // for above 0 stops the spent counter from running on below zero.
        if (w.immune_delay > 0 && --w.immune_delay == 0) f.hit_immune = 2;
        arc_move(f);
        // The landing test waits for the second phase of the arc, because the flight begins at the
        // ground.
        if (w.arc_phase == 1 && player_land_check()) return land_end(f);
        // Touching the edge below a height of 64 does not cling; the flight then goes on until it
        // is high enough or lands.
        if (f.y_px() >= 64 && f.edge_contact != 0) {
            f.substep() = 3;
            f.set_count(4);
            player_anim_set(38, 0);
            break;
        }
        player_anim_step();
        break;
    default:
        // Four frames of clinging, then step 1, which `char11_leap_body` hands to `dive` when the
        // leap is an edge leap.
        f.set_count(int8_t(f.count() - 1));
        if (f.count() <= 0) {
            f.step = 1;
            f.substep() = 0;
            f.attacking = 1;
        }
        break;
    }
}

void broken_off(FighterRecord& f) {
    // Substep 3 is the default case of `climb`, where the fighter drops from rest until it lands.
    f.substep() = 3;
    f.vx = f.vy = f.ax = 0;
    f.ay = 176;
    player_anim_set(kLeapSet, 6);
}

// The climb toward a point near the opponent: `form` 0 the pad-driven one,
// 1 and 2 the computer's.
void climb(FighterRecord& f, int form) {
    f.shake_offset() = 0;
    switch (f.substep()) {
    case 0: {
        const bool pad = form == 0;
        // The masks must fit the tables, 32 draws for the pad and 16 for the computer, and `form -
        // 1` is an index, so a computer form has to be 1 or 2.
        const uint8_t point =
            pad ? char11_climb_draws[random_byte() & 31] : char11_cpu_leap_draws[form - 1][random_byte() & 15];
        const int8_t(&points)[12][2] = pad ? char11_leap_points : char11_cpu_leap_points;
        const FighterRecord& o = opponent(f);
        // The x offset counts from where the opponent stands now, while the y value is a height of
        // its own plus 40. The target is fixed here and does not follow the opponent during the
        // climb.
        const int32_t dx = o.x_px() + points[point][0] - f.x_px();
        const int32_t dy = points[point][1] - f.y_px() + 40;
        const int32_t across = dx < 0 ? -dx : dx;
        // Factor and timer multiply to 256 in each band (2 x 128, 4 x 64, 8 x 32), so speed times
        // time gives the distance: 100 pixels across means `vx` 400 for 64 frames. Change both
        // together. The frame that brings the timer to 0 does not move, so the climb stops one
        // step short of the point.
        const int times = across >= 128 ? 2 : across < 64 ? 8 : 4;
        f.timer = int16_t(across >= 128 ? 128 : across < 64 ? 32 : 64);
        f.vx = int16_t(dx * times), f.vy = int16_t(dy * times);
        f.ax = f.ay = 0;
        f.substep() = 1;
        break;
    }
    case 1:
        if (round_work.round_winner != 0) return broken_off(f);
        if (--f.timer <= 0) {
            f.substep() = 2;
            player_anim_set(kLeapSet, 2);
            break;
        }
        obj_move_accel_current();
        player_anim_step();
        break;
    case 2:
        if (round_work.round_winner != 0) return broken_off(f);
        if (form != 0) f.hit_immune = 2;
        // Nothing moves in this substep: the fighter hangs at its point until a flagged frame,
        // then step 2 starts the dive or the computer's throw jump.
        if (flagged(f)) {
            f.step = 2;
            f.substep() = 0;
            f.attacking = 1;
            f.hit_immune = 2;
        }
        player_anim_step();
        break;
    default:
        obj_move_accel_current();
        if (player_land_check()) land_end(f);
        break;
    }
}

// The rise of the stage-11 form before its climb (step 0).
void climb_rise(FighterRecord& f) {
    // The animation times the rise: a nonzero frame event launches the fighter and the next zero
    // event ends the movement. Substeps 3 and 4 then hold it in the air through two flagged
    // checks, with at least one animation step between them, before `climb` takes over as step 1.
    switch (f.substep()) {
    case 0:
        f.attacking = 0;
        player_anim_set(kLeapSet, 0);
        f.substep() = 1;
        break;
    case 1:
        if (frame_event(f) != 0) {
            f.airborne = 1;
            f.vx = int16_t(toward_facing(f, 896));
            f.ax = int16_t(toward_facing(f, 5));
            f.vy = 2048, f.ay = 88;
            f.substep() = 2;
        }
        player_anim_step();
        break;
    case 2:
        if (frame_event(f) == 0) f.substep() = 3;
        obj_move_accel_current();
        player_anim_step();
        break;
    case 3:
        if (flagged(f)) f.shake_offset() = 0, f.substep() = 4;
        player_anim_step();
        break;
    default:
        if (!flagged(f)) {
            f.shake_offset() = 0;
            player_anim_step();
            break;
        }
        f.step = 1;
        f.substep() = 0;
        player_anim_set(kLeapSet, 1);
        break;
    }
}

// The dive onto the opponent's place in about 40 frames.
void dive_start(FighterRecord& f, uint8_t variant) {
    const FighterRecord& o = opponent(f);
    // The distance is spread over 40 frames. A pull of 112 a frame costs 112 x 40 / 2 = 2240 of
    // average speed, so that much is added to `vy`: a target at the same height gives exactly
    // 2240, which peaks after 20 frames and is back down after about 40. The 40, 112 and 2240 have
    // to change together.
    f.vx = int16_t((o.x_px() - f.x_px()) * 256 / 40);
    f.vy = int16_t((o.y_px() - f.y_px()) * 256 / 40 + 2240);
    f.ax = 0, f.ay = 112;
    sound(f, kDiveSound);
    f.hit_immune = 2;
    player_anim_set(kLeapSet, variant);
    f.substep() = 1;
}

void bounce_start(FighterRecord& f) {
    // Callers set substep 2 first, even when landing from 1, so this gives 3, the `first` they
    // pass to `after_bounce`. The speeds set below are not used until the last part of
    // `after_bounce`.
    f.substep() = uint8_t(f.substep() + 1);
    f.facing = opponent(f).x_px() >= f.x_px() ? 1 : 0;
    // Must come after the facing is set: the negative speed then carries the fighter backward,
    // away from the opponent it has just turned to.
    f.vx = int16_t(toward_facing(f, -768));
    f.vy = 2048, f.ax = 0, f.ay = 512;
    f.set_count(1);
    player_anim_set(5, 0);
}

// After the bounce: the count, the recovery's wait, the fall to the landing.
void after_bounce(FighterRecord& f, uint8_t first) {
    if (f.substep() == first) {
        f.set_count(int8_t(f.count() - 1));
        if (f.count() <= 0) {
            player_anim_set(4, 1);
            f.substep() = uint8_t(first + 1);
        }
    } else if (f.substep() == first + 1) {
        player_anim_step();
        if (frame_event(f) == 0) f.substep() = uint8_t(first + 2);
    } else {
        obj_move_accel_current();
        // Landing is tested only while falling, since the bounce leaves the ground with an upward
        // speed.
        if (f.vy < 0 && player_land_check()) return land_end(f);
        player_anim_step();
    }
}

void dive(FighterRecord& f) {
    Char11Work& w = char11_work(f);
    switch (f.substep()) {
    case 0:
        dive_start(f, 4);
        f.facing = f.vx >= 0 ? 1 : 0;
        break;
    case 1:
        // The rise is immune and ignores punches. Falling drops the immunity and opens the punch,
        // and substep 2 leaves `hit_immune` at that 0.
        if (f.vy >= 0) {
            f.hit_immune = 2;
        } else {
            f.hit_immune = 0;
            if (f.buttons_new & kPunches) {
                ++round_work.attack_counter;
                // A held direction asks for the throw; without one, or when the try fails, the
                // same punch becomes the dive's attack. Success moves `step` to 2 after an edge
                // leap or 3 after a climb, and `char11_leap_body` gives either to `dive_throw`.
                if ((f.buttons & kDirections) != 0 && throw_try_air(2)) {
                    f.step = uint8_t(f.step + 1);
                    f.substep() = 0;
                    return;
                }
                f.substep() = 2;
                f.facing = f.vx < 0 ? 1 : 0;
                player_anim_set(kLeapSet, uint8_t(w.dive_strength + 9));
                return;
            }
        }
        [[fallthrough]];
    case 2:
        steer(f);
        obj_move_accel_current();
        if (player_land_check()) {
            f.substep() = 2;
            return bounce_start(f);
        }
        // Once the attack has begun its animation is no longer stepped, so the pose holds until
        // the landing.
        if (f.substep() == 1) player_anim_step();
        break;
    default: after_bounce(f, 3); break;
    }
}

// The computer's dive attack: by itself, no steering.
void cpu_dive(FighterRecord& f) {
    switch (f.substep()) {
    case 0:
        dive_start(f, 3);
        f.attacking = 1;
        f.facing = f.vx < 0 ? 1 : 0;
        break;
    case 1:
    case 2: {
        const FighterRecord& o = opponent(f);
        // The attack needs a flagged frame, a fall, and an opponent within 63 pixels across and
        // 127 in height. If the distance fails, the dive goes on and the test is made again on the
        // next frame.
        if (f.substep() == 1 && flagged(f) && f.vy < 0) {
            f.hit_immune = 0;
            const int dx = o.x_px() - f.x_px(), dy = o.y_px() - f.y_px();
            if ((dx < 0 ? -dx : dx) < 64 && (dy < 0 ? -dy : dy) < 128) {
                player_anim_set(kLeapSet, 13);
                f.substep() = 2;
                break;
            }
        } else {
            // Before the attack even an unflagged fall is immune; after it, immunity lasts only
            // while `vy` is not negative.
            f.hit_immune = f.substep() == 1 || f.vy >= 0 ? 2 : 0;
        }
        // A nonzero frame event stops the movement for that frame while the animation still runs.
        if (frame_event(f) == 0) obj_move_accel_current();
        if (player_land_check()) {
            f.substep() = 2;
            return bounce_start(f);
        }
        player_anim_step();
        break;
    }
    default: after_bounce(f, 3); break;
    }
}

// The computer's direct jump at the opponent for its air throw.
void cpu_throw_jump(FighterRecord& f) {
    if (f.substep() == 0) {
        const FighterRecord& o = opponent(f);
        f.cpu_throw_request = 1, f.strength = 1, f.attacking = 1;
        // Aimed like `dive_start`, but over 32 frames: 320 x 32 / 2 = 5120 makes up for the pull.
        f.vx = int16_t((o.x_px() - f.x_px()) * 8);
        f.vy = int16_t((o.y_px() - f.y_px()) * 8 + 5120);
        f.ax = 0, f.ay = 320;
        f.facing = f.vx >= 0 ? 1 : 0;
        sound(f, kDiveSound);
        player_anim_set(kLeapSet, 4);
        f.substep() = 1;
        return;
    }
    f.hit_immune = f.vy >= 0 ? 2 : 0;
    obj_move_accel_current();
    if (player_land_check()) return cpu_landing_entry();
    // The grab is tried again on each frame with a zero event, until it succeeds or the fighter
    // has landed.
    if (frame_event(f) == 0 && throw_try_air(2)) {
        f.step = uint8_t(f.step + 1);
        f.substep() = 0;
        return;
    }
    player_anim_step();
}

void dive_throw(FighterRecord& f) {
    switch (f.substep()) {
    case 0:
        // Substep 3 is the usual entry. A grab below a height of 64 replaces it with the lift of
        // substeps 1 and 2, so that there is some height to drop from.
        f.substep() = 3;
        if (cpu(f)) {
            f.facing = uint8_t(f.cpu_direction ^ 1);
        } else {
            f.facing = (f.buttons & kLeft) ? 0 : (f.buttons & kRight) ? 1 : left_half(f) ? 0 : 1;
        }
        f.facing_wanted = f.facing;
        if (f.y_px() < 64) {
            f.set_y_px(int16_t(kGroundLine));
            f.substep() = 1;
            // After 8 frames at the ground line, 1536 less 128 a frame turns negative on the 13th
            // move, which ends the lift.
            f.vx = -16, f.ax = 0, f.vy = 1536, f.ay = 128;
            f.set_count(8);
        }
        player_anim_set(kLeapSet, 5);
        break;
    case 1:
        f.set_count(int8_t(f.count() - 1));
        if (f.count() <= 0) f.substep() = 2;
        break;
    case 2:
        obj_move_accel_current();
        player_anim_step();
        if (f.vy < 0) f.substep() = 3;
        break;
    case 3: {
        // The computer's wait leaves its fall as it was.
        if (!cpu(f)) f.ay = 128;
        // The fighter hangs here until a frame event. The `ay` kept for the computer is 320 from
        // its throw jump, or 128 if the lift ran, so its drop can be faster than the pad's.
        f.vx = f.ax = f.vy = 0;
        if (frame_event(f) != 0) {
            f.substep() = 4;
        } else {
            player_anim_step();
        }
        break;
    }
    case 4:
        if (player_land_check()) {
            f.substep() = 5;
            f.set_y_px(int16_t(kGroundLine));
            throw_finish_fx(1, f.facing, 140, 2, toward_facing(f, 64), 0, kThrowSound);
            effect54_spawn_once();
        } else {
            obj_move_accel_current();
        }
        break;
    default:
        if (flagged(f)) {
            f.facing_wanted = f.facing;
            end_by_control(f, player_to_stand, player_move_end_stand);
        } else {
            player_anim_step();
        }
        break;
    }
}

}  // namespace

FighterRecord& char11_fighter() { return *hot_state().current_fighter.get(); }
// A view onto the fighter's own `char_work` bytes and not a copy, so what one frame writes is
// there for the next.
Char11Work& char11_work(FighterRecord& f) { return *reinterpret_cast<Char11Work*>(f.char_work); }

void char11_hops_body(FighterRecord& f, int8_t hops) {
    Char11Work& w = char11_work(f);
    switch (f.step) {
    case 0:
        f.step = 1;
        w.hops_left = hops;
        // Only the animation variant is held to 0 to 2; `hops_left` keeps the number as given.
        player_anim_set(41, uint8_t(hops < 0 ? 0 : hops > 2 ? 2 : hops));
        break;
    case 1:
        if (frame_event(f) == 0) {
            f.step = 2;
            // Set anew for each hop: 2048 less 256 a frame is back at the ground after about 16
            // frames, some 80 pixels on, unless a frame event cuts the hop short.
            f.vy = 2048, f.ay = 256;
            f.vx = int16_t(toward_facing(f, 1280));
            f.ax = 0;
            f.airborne = 1;
            sound(f, kHopSound);
        }
        player_anim_step();
        break;
    case 2:
        if (frame_event(f) == 0) {
            obj_move_accel_current();
            if (!player_land_check()) {
                player_anim_step();
                break;
            }
        }
        // Reached by landing or by a nonzero event, which can come in the air, hence the reset to
        // the ground line. With `hops` 2 the count goes 1, 0, -1, giving three hops; a negative
        // start still gives one.
        --w.hops_left;
        f.step = w.hops_left >= 0 ? 1 : 3;
        f.airborne = 0;
        f.set_y_px(int16_t(kGroundLine));
        player_anim_step();
        break;
    default:
        if (flagged(f)) {
            end_by_control(f, player_to_stand, player_move_end_stand);
        } else {
            player_anim_step();
        }
        break;
    }
}

void char11_leap_body(FighterRecord& f) {
    // `edge_leap` decides what each step number means, so it must not change during a leap. An
    // edge leap has no climb, and its dive and throw come one step earlier.
    const bool edge = char11_work(f).edge_leap != 0;
    const uint8_t dive_step = edge ? 1 : 2;
    if (f.step == 0) return edge ? edge_leap(f) : climb_rise(f);
    if (!edge && f.step == 1) return climb(f, 0);
    if (f.step == dive_step) return dive(f);
    dive_throw(f);
}

void char11_cpu_leap_body(FighterRecord& f, int form) {
    switch (f.step) {
    case 0: return climb_rise(f);
    case 1: return climb(f, form);
    // `cpu_dive` ends through its bounce and leaves `step` alone, so only the throw jump goes on
    // to the throw below.
    case 2: return form == 1 ? cpu_dive(f) : cpu_throw_jump(f);
    default: return dive_throw(f);
    }
}

void char11_back_flip_body(FighterRecord& f) {
    switch (f.step) {
    case 0:
        f.step = 1;
        f.vx = int16_t(toward_facing(f, -768));
        f.ax = 0, f.vy = 2560, f.ay = 160;
        player_anim_set(33, 0);
        [[fallthrough]];
    case 1:
        player_anim_step();
        if (frame_event(f) == 0) f.step = 2, sound(f, kHopSound);
        break;
    case 2:
        player_anim_step();
        if (frame_event(f) != 0) f.step = 3;
        obj_move_accel_current();
        // This step has no landing test, so the clamp is what keeps the fighter from sinking below
        // the ground.
        if (f.y_px() < kGroundLine) f.set_y_px(int16_t(kGroundLine));
        break;
    case 3:
        obj_move_accel_current();
        // Only `vy` is cleared. `vx` and `ay` are not set again in this routine, and the second
        // hop relies on them.
        if (player_land_check()) f.step = 4, f.vy = 0, sound(f, kLandSound);
        break;
    case 4:
        player_anim_step();
        if (frame_event(f) == 2) {
            f.step = 5;
            // With `ay` still 160 the second hop lasts about 16 frames, half as long as the first.
            f.vy = 1280;
            f.set_count(10);
            // Clears the event byte and keeps the upper one, as step 5 steps the animation only
            // while the event is zero.
            f.frame_flags() = int16_t(f.frame_flags() & ~0xFF);
        }
        break;
    case 5:
        // The hop sound comes on the tenth frame; the test for above 0 keeps it from playing
        // again.
        if (f.count() > 0) {
            f.set_count(int8_t(f.count() - 1));
            if (f.count() == 0) sound(f, kHopSound);
        }
        obj_move_accel_current();
        if (player_land_check()) {
            f.step = 6;
            f.frame_timer() = 1;
            player_anim_step();
            sound(f, kLandSound);
        } else if (frame_event(f) == 0) {
            player_anim_step();
        }
        break;
    default:
        if (frame_last(f)) {
            end_by_control(f, player_to_stand, player_move_end_stand);
        } else {
            player_anim_step();
        }
        break;
    }
}

void char11_attack_body(FighterRecord& f) {
    switch (f.attack_kind) {
    case 0:
        // Variants from 3 up are the throws; `char11_stand_check` makes them by adding 2 to
        // strength 1 or 2.
        if (f.attack_variant < 3) {
            if (f.step == 0) {
                f.step = 1;
                player_anim_set(34, f.attack_variant);
                return;
            }
            if (frame_last(f)) return end_by_control(f, player_end_by_frame, player_move_end_stand);
            return player_anim_step();
        }
        switch (f.step) {
        case 0:
            f.step = 1;
            player_anim_set(34, f.attack_variant);
            return;
        case 1:
            if (frame_event(f) == 0) return player_anim_step();
            f.step = 2;
            throw_finish_fx(1, f.facing, 12, 2, toward_facing(f, 64), 0, kThrowSound);
            effect54_spawn_once();
            return;
        default:
            if (!flagged(f)) return player_anim_step();
            f.facing_wanted = f.facing;
            return end_by_control(f, player_end_by_frame, player_move_end);
        }
    case 1:
        if (f.step == 0) {
            f.step = 1;
            if (f.attack_button == 0) return player_anim_set(35, f.attack_variant);
            player_anim_set(36, f.attack_variant);
            // This attack slides. It goes to step 2 because step 1 would end it without moving.
            if (move_strength(f) == 2) {
                f.step = 2;
                f.vx = int16_t(toward_facing(f, 2560));
                f.ax = int16_t(toward_facing(f, 128));
                f.vy = f.ay = 0;
            }
            return;
        }
        if (f.step == 1) {
            if (frame_last(f)) return end_by_control(f, player_end_by_frame, player_move_end_crouch);
            return player_anim_step();
        }
        // While the slide moves, the animation waits; it goes on once the event is zero or the
        // speed is used up.
        if (frame_event(f) != 0 && f.vx != 0) return obj_move_accel(&f);
        if ((f.frame_flags() & 0xFF00) != 0) return end_by_control(f, player_to_crouch, player_move_end_crouch);
        return player_anim_step();
    default:
        switch (f.step) {
        case 0:
            // `char11_air_check` has already set facing and animation for a pad-driven fighter;
            // the computer's gets them here. Substep 1 keeps the animation from starting over on
            // each frame of the wait.
            if (cpu(f) && f.substep() == 0) {
                f.substep() = 1;
                f.facing = f.facing_wanted = f.cpu_direction;
                player_anim_set(40, 0);
            }
            if (frame_event(f) == 0) f.step = 1;
            return player_anim_step();
        case 1: {
            const bool event = frame_event(f) != 0;
            bool landed = false;
            if (!event) {
                obj_move_accel_current();
                landed = player_land_check() != 0;
            }
            // The event or the ground, whichever comes first, finishes the throw, and moving to
            // step 2 makes that happen once.
            if (event || landed) {
                if (landed) f.cpu_jump_request = 0, player_anim_set(40, 1);
                f.step = 2;
                throw_finish(6, f.facing, 12, 0);
                return;
            }
            return player_anim_step();
        }
        default:
            obj_move_accel_current();
            if (player_land_check()) {
                f.cpu_jump_request = 0;
                return end_by_control(f, player_to_landing, cpu_landing_entry);
            }
            return player_anim_step();
        }
    }
}

// Both victories: the pose by the rounds won, then its sounds.
void char11_victory_by(bool any_sound, const Char11VictoryPicks& picks) {
    FighterRecord& f = char11_fighter();
    if (f.substep() == 0) {
        f.substep() = 1;
        const uint16_t mask = f.rounds_won == 1 ? picks.one_round : picks.otherwise;
        // `draws` must be a power of two for this mask. With 32, `r` runs from 0 to 31, and the
        // upper half gives pose 0 whatever the mask holds.
        const uint8_t r = uint8_t(random_byte() & (picks.draws - 1));
        const uint8_t pose = r < 16 && ((mask >> r) & 1) != 0 ? 1 : 0;
        player_anim_set(32, pose);
        win_pose_flag = 1;
        f.facing = f.x_px() < f.opponent.get()->x_px() ? 1 : 0;
        return;
    }
    f.finished = 1;
    // The frame event doubles as the sound code.
    const uint8_t code = frame_event(f);
    if (any_sound ? code != 0 : (code == 77 || code == 117)) sound(f, code);
    player_anim_step();
}

namespace {
// 0x1084 has 3 bits set and 0xDEFB has 13, so they give pose 1 on 3 or 13 of the 32 draws.
constexpr Char11VictoryPicks kPicks = {0x1084, 0xDEFB, 32};
}  // namespace

void char11_victory() { char11_victory_by(false, kPicks); }
void char11_cpu_victory() { char11_victory_by(true, kPicks); }

}  // namespace galvo
