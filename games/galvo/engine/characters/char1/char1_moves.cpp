/*
 * Runs character 1's throw, holds, dive, rising kick and victory pose as step machines: a call
 * does the work of the current step and leaves the next one in the fighter record. A move has to
 * be entered with step 0, which picks its animation. Later steps mostly wait for event codes or
 * flag bits in the animation frames, so the frame data and the steps here must change together.
 * The dive also keeps a hit flag and a timer, reached by reference because the two modules lay out
 * char_work differently.
 */
#include "games/galvo/engine/characters/char1/char1_moves.h"

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/motion.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/fighters/fighter_loop.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/run/difficulty.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/throws/throws.h"

namespace galvo {

namespace {

constexpr uint8_t kThrowVariant = 3, kPunchHoldVariant = 4, kKickHoldVariant = 7;
constexpr int32_t kThrowSound = 71, kDiveSound = 108, kRisingSound = 70, kLandSound = 47;
constexpr int32_t kVictorySound = 74, kVictoryOtherSound = 108;
constexpr uint8_t kHoldFrames = 130;
constexpr int32_t kThrowStep = 40;  // pixels the thrower steps after the throw

// The move's end back to standing: the pad-driven one, or the computer's
// end of a move.
void special_end(const FighterRecord& f) { end_by_control(f, player_to_stand, player_move_end); }

// The throw: the pad-driven fighter turns round unless back is held (the
// computer's facing is set as it takes the throw), throws at the first
// event, and steps 40 pixels the new way at the end.
void throw_body(FighterRecord& f) {
    switch (f.step) {
    case 0:
        if (f.pad_driven && (f.pad_rel & 0x2000) == 0) {
            f.facing ^= 1;
            f.facing_wanted = f.facing;
        }
        player_anim_set(32, kThrowVariant);
        f.step = 1;
        return;
    case 1:
        // Moving to step 2 in the same call makes the throw and its sound happen once, even if the
        // event frame stays up for several calls.
        if (frame_event(f) != 0) {
            f.step = 2;
            throw_finish(0, uint8_t(f.facing ^ 1), 13, 0);
            sound_play(0, kThrowSound, f.side);
        }
        player_anim_step();
        return;
    default:
        // The whole flag word is compared, so the closing frame must carry the last-frame bit and
        // nothing else; an event code on it would keep the throw from ending.
        if (uint16_t(f.frame_flags()) == 0x8000) {
            f.facing ^= 1;
            f.set_x_px(f.x_px() + toward_facing(f, kThrowStep));
            move_end_stand(f);
            return;
        }
        player_anim_step();
        return;
    }
}

// The hold: 130 frames of squeezes on the frames with an event code, each
// quicker for the holder's mashing, until the opponent breaks free.
void hold_body(FighterRecord& f) {
    if (f.step == 0) {
        player_anim_set(uint8_t(32 + (f.attack_button & 1)), f.attack_variant);
        f.set_count(int8_t(kHoldFrames));
        struggle_init_opponent(35);
        struggle_init(12, 8);
        f.step = 1;
    }
    // 130 does not fit in an int8_t and is stored as -126, so the count is read back as unsigned.
    // The starting call already takes one off, leaving 129, and the 130th call reaches 0 and ends
    // the hold.
    const uint8_t left = uint8_t(uint8_t(f.count()) - 1);
    f.set_count(int8_t(left));
    if (left == 0 || throw_escape_check()) {
        throw_grab();
        move_end_stand(f);
        return;
    }
    // Cuts the current frame short, which brings the next squeeze sooner.
    if (hold_tick()) f.frame_timer() = 1;
    if (const uint8_t event = frame_event(f)) {
        const bool high = event == 2;
        if (throw_drain_hit(10, 2, toward_facing(f, high ? 40 : 57), high ? 77 : 64, kThrowSound)) {
            move_end_stand(f);
            return;
        }
    }
    player_anim_step();
}

// The hop back after the dive struck or met the opponent.
void dive_rebound(FighterRecord& f) {
    f.step = 4;
    f.ax = -32;
    f.vy = 0;
    f.ay = 0;
    // Starts at 4 pixels a frame (1024 in 8.8) away from the opponent's side; facing 1 looks
    // toward larger x.
    f.vx = f.facing == 1 ? -1024 : 1024;
}

}  // namespace

void char1_attack_body(FighterRecord& f) {
    // The button is tested along with the variant because numbers overlap: variant 3 of a standing
    // kick is a plain attack, not the throw.
    if (f.attack_kind == 0 && f.attack_button == 0 && f.attack_variant == kThrowVariant) return throw_body(f);
    if (f.attack_kind == 0 && ((f.attack_button == 0 && f.attack_variant == kPunchHoldVariant) ||
                               (f.attack_button == 1 && f.attack_variant == kKickHoldVariant)))
        return hold_body(f);
    if (f.attack_kind <= 1) plain_attack_step(f);
}

// Without contact or a wall, a pad-driven dive of strength 0 flies 10 + 9 = 19 calls and a
// stronger one 10 + 40 = 50, while the computer's flies 40. Steps 2 and 3 never advance the
// animation, so the take-off pose holds for the whole flight.
void char1_dive_body(FighterRecord& f, uint8_t strength, Char1Dive d) {
    const bool pad = f.pad_driven != 0;
    switch (f.step) {
    case 0:
        f.step = 1;
        player_anim_set(kChar1DiveSet, strength);
        f.vx = int16_t(toward_facing(f, char1_dive_speeds[strength % 3]));
        [[fallthrough]];
    case 1:
        if (d.special_hit) return dive_rebound(f);
        if (frame_event(f) == 1) {
            // The take-off: the pad-driven dive's first flight, or straight
            // into the computer's 40 frames.
            f.step = pad ? 2 : 3;
            d.timer = pad ? 10 : 40;
            // back_step exists only in the pad module's layout. It is the first byte of char_work,
            // which in the computer's layout is special_hit, so this write must stay behind the
            // test.
            if (pad) {
                cpu_level_points_add();
                char1_work(f).back_step = 0;
            }
            f.vy = 0;
            d.special_hit = 0;
            f.airborne = 1;
            sound_play(0, kDiveSound, f.side);
        }
        player_anim_step();
        return;
    case 2:
        // A hit here leaves special_hit set, so step 3 rebounds on the next call. Running out of
        // time clears it instead, and step 3 begins a fresh stretch of flight.
        if (d.special_hit) {
            f.step = 3;
        } else if (--d.timer <= 0) {
            f.step = 3;
            d.timer = strength == 0 ? 9 : 40;
            d.special_hit = 0;
        }
        obj_move(&f);
        return;
    case 3:
        if (d.special_hit) return dive_rebound(f);
        if (wall_ahead(f, pad)) {
            f.step = 5;
        } else if (bodies_touching) {
            dive_rebound(f);
        } else if (--d.timer <= 0) {
            f.step = 5;
        }
        obj_move(&f);
        return;
    case 4:
        obj_move_accel(&f);
        // The hop ends on the animation's event 2 and not on a ground check; vertical speed was
        // zeroed for the flight and the rebound.
        if (frame_event(f) == 2) {
            f.step = 5;
            sound_play(0, kLandSound, f.side);
        }
        player_anim_step();
        return;
    default:
        f.airborne = 0;
        if (frame_last(f)) {
            f.vx = 0;
            d.special_hit = 0;
            special_end(f);
            return;
        }
        player_anim_step();
        return;
    }
}

void char1_rising_body(FighterRecord& f, uint8_t strength) {
    switch (f.step) {
    case 0: {
        const Char1Rise& r = char1_rising_kick[f.pad_driven ? 0 : 1][strength % 3];
        f.step = 1;
        player_anim_set(kChar1RisingSet, strength);
        f.vx = int16_t(toward_facing(f, r.vx));
        f.ax = int16_t(toward_facing(f, r.ax));
        f.vy = r.vy;
        f.ay = r.ay;
        return;
    }
    case 1:
        // The wind-up frame carries an event code, so the first frame without one marks the
        // take-off.
        if (frame_event(f) == 0) {
            f.step = 2;
            f.airborne = 1;
            sound_play(0, kRisingSound, f.side);
        }
        player_anim_step();
        return;
    case 2:
        obj_move_accel(&f);
        // The animation stops at the first frame with an event code and waits there for the rise
        // to finish.
        if (frame_event(f) == 0) player_anim_step();
        // The rise has no timer: it lasts until the sideways speed turns against the facing. For
        // facing 0 a speed of exactly zero also ends it.
        if (f.facing == 1 ? f.vx < 0 : f.vx >= 0) {
            // Clearing both x terms makes the fall straight down, with its own speed and
            // acceleration in place of the table's.
            f.vx = f.ax = 0;
            f.vy = -1024;
            f.ay = 76;
            f.step = 3;
        }
        return;
    case 3:
        player_anim_step();
        // Nothing moves the fighter in this step, so it hangs at the apex until a frame without
        // bit 0x80 comes up.
        if ((f.frame_flags() & 0x80) == 0) f.step = 4;
        return;
    case 4:
        obj_move_accel(&f);
        if (player_land_check()) {
            f.airborne = 0;
            f.step = 5;
            sound_play(0, kLandSound, f.side);
        } else if (frame_event(f) == 0) {
            player_anim_step();
        }
        return;
    default:
        if (frame_last(f)) {
            special_end(f);
            return;
        }
        player_anim_step();
        return;
    }
}

void char1_rapid_switch(uint8_t strength) {
    const FighterRecord& f = current_fighter();
    // The mask drops the arms' bits and keeps the position: flag word 0x7003 gives frame 3, so a
    // change of strength carries on at the same point of the cycle.
    player_anim_set_at(kChar1RapidSet, strength, f.frame_flags() & 0x1FF);
}

void char1_drift_set(FighterRecord& f, int32_t dx) { f.drift_dir = dx > 0 ? 1 : dx < 0 ? 255 : 0; }

void char1_victory() {
    FighterRecord& f = current_fighter();
    if (f.substep() == 0) {
        f.substep() = 1;
        const FighterRecord* o = f.opponent.get();
        // Turns toward the opponent; with no opponent, or at equal x, the facing is 0.
        f.facing = o != nullptr && f.x_px() < o->x_px() ? 1 : 0;
        win_pose_flag = 1;
        // One of the mask's 16 bits, picked at random, is the pose. 0xAAAA has 8 bits set, an even
        // choice; 0x1083 has 4, so pose 1 comes up one time in four; 0xEFBB has 13, so it comes up
        // 13 times in 16.
        const uint16_t mask = run_state.special_stage ? 0xAAAA : f.rounds_won == 1 ? 0x1083 : 0xEFBB;
        player_anim_set(kChar1VictorySet, uint8_t((mask >> (random_byte() & 15)) & 1));
        return;
    }
    f.finished = 1;
    // The event code doubles as the sound choice: 74 plays sound 74 and any other nonzero code
    // plays 108.
    if (const uint8_t event = frame_event(f)) sound_play(0, event == kVictorySound ? kVictorySound : kVictoryOtherSound, f.side);
    player_anim_step();
}

}  // namespace galvo
