/*
 * Runs character 6's throws, holds, slam, command throw, spin trail and victory scene as state
 * machines advanced one call per frame, with the step or substep naming the stage reached. The
 * attack button and variant, set when the grab was taken, lead char6_grab_body to one of the
 * bodies; a false result hands the attack back as a plain one. State that lasts between frames
 * sits in the fighter record and in Char6Work, laid over the fighter's work bytes. Several stages
 * wait for an event code on an animation frame, so the frame tables and these steps must change
 * together.
 */
#include "games/galvo/engine/characters/char6/char6_moves.h"

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/motion.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/run/difficulty.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/throws/throws.h"
#include "games/galvo/engine/vitality/effect_spawners.h"

namespace galvo {

namespace {

constexpr uint8_t kStandPunchSet = 32, kStandKickSet = 33, kCrouchPunchSet = 34;
constexpr int32_t kThrowSound = 46, kSlamVoice = 70, kThrowVoice = 71, kAirSound = 39;
constexpr uint8_t kThrowCode = 13, kLowThrowCode = 12, kCommandCode = 144, kSqueezeCode = 10;
constexpr int8_t kThrowWait = 20;
constexpr uint8_t kTrailType = 53, kTrailSubtype = 2, kTrailFrames = 28;
constexpr uint8_t kEndingType = 37, kEndingSubtype = 15;
constexpr int8_t kEndingPhase = 2, kEndingDelay = 45;
constexpr int16_t kEndingOffset = 128, kEndingY = 240, kEndingSideLimit = 144;

// The squeezes of the holds by kind: spark kind, spark place (in front,
// up) and sound.
constexpr uint8_t kSqueezeSpark[4] = {1, 2, 1, 2};
constexpr int16_t kSqueezeDx[4] = {85, 42, 79, 79}, kSqueezeDy[4] = {85, 82, 72, 72};
constexpr int32_t kSqueezeSound[4] = {70, 44, 71, 71};

bool right_held(const FighterRecord& f) { return (f.buttons & kButtonRight) != 0; }
bool left_held(const FighterRecord& f) { return (f.buttons & kButtonLeft) != 0; }

// The pad's move handlers count hit_stop down and return before they run a body, so after this
// call the next step waits 12 frames. The opponent may be null.
void both_hit_stop(FighterRecord& f) {
    f.hit_stop = 12;
    if (FighterRecord* o = f.opponent.get()) o->hit_stop = 12;
}

// Blanks the event code in the low byte and keeps the marks in the high byte, so an event already
// acted on is not met again while its frame is still up.
void clear_event(FighterRecord& f) { f.frame_flags() = int16_t(f.frame_flags() & int16_t(0xFF00)); }

void count_down(FighterRecord& f) { f.set_count(int8_t(f.count() - 1)); }

void end_crouch(const FighterRecord& f) { end_by_control(f, player_to_crouch, player_move_end_crouch); }

// The jumping slam's held frame, kept by the module that runs it.
struct SlamFrame {
    uint8_t anim_frozen;
};

// The jumping slam: up at its first event, the animation held from the
// frame of event 2, down on the opponent, and a bounce back.

void slam_body(FighterRecord& f, SlamFrame& w) {
    switch (f.step) {
    case 0:
        f.step = 1;
        player_anim_set(kStandPunchSet, 4);
        sound_play(0, kSlamVoice, f.side);
        return;
    case 1:
        player_anim_step();
        if (frame_event(f) != 0) {
            f.step = 2;
            // The flag outlives the move, so a value left by an earlier slam would stop the
            // animation from the first airborne frame.
            w.anim_frozen = 0;
            const bool right = f.pad_driven ? right_held(f) : f.cpu_direction != 0;
            f.vx = right ? 512 : -512;
            // Positive vy is upward. With 72 taken off per move it turns negative at the 22nd
            // (1536 - 1584 = -48), and only then does step 2 look for the ground; at take-off the
            // test could succeed at once.
            f.vy = 1536;
            f.ax = 0;
            f.ay = 72;
        }
        return;
    case 2: {
        if (!w.anim_frozen) {
            player_anim_step();
            if (frame_event(f) == 2) w.anim_frozen = 1;
        }
        obj_move_accel_current();
        if (f.vy >= 0 || !player_land_check()) return;
        f.step = 3;
        both_hit_stop(f);
        if (!w.anim_frozen) {
            f.frame_timer() = 1;
            player_anim_step();
        }
        f.facing_wanted = f.facing;
        throw_finish_fx(1, f.facing, kThrowCode, 2, toward_facing(f, 16), 0, kThrowSound);
        effect54_spawn_once();
        return;
    }
    case 3:
        f.step = 4;
        f.frame_timer() = 1;
        player_anim_step();
        f.vx = f.facing == 1 ? -640 : 640;
        f.vy = 640;
        f.ax = 0;
        f.ay = 72;
        return;
    default:
        obj_move_accel_current();
        if (f.vy < 0 && player_land_check()) player_to_landing();
        return;
    }
}

// The turn-around throw (standing punch 6) and the kick throws (standing
// kick 6 and 7): the finish at the first event, 20 frames, then the
// animation to its last frame.
void turn_throw_body(FighterRecord& f, bool kick) {
    switch (f.step) {
    case 0:
        f.step = 1;
        // The two throws read the stick in opposite ways because they finish on opposite sides.
        // With right held, the kick throw faces 1 and finishes ahead; the punch throw faces 0 and
        // finishes with facing ^ 1 at a point 119 behind, which is also to the right.
        if (kick) {
            f.facing = f.pad_driven ? (left_held(f) ? 0 : 1) : f.cpu_direction;
        } else {
            f.facing = f.pad_driven ? (right_held(f) ? 0 : 1) : uint8_t(f.cpu_direction ^ 1);
        }
        player_anim_set(kick ? kStandKickSet : kStandPunchSet, f.attack_variant);
        sound_play(0, kThrowVoice, f.side);
        return;
    case 1:
        // The event is tested before the animation is stepped, so the event frame is still current
        // when the throw finishes and stays up through the wait in step 2.
        if (frame_event(f) == 0) {
            player_anim_step();
            return;
        }
        f.step = 2;
        both_hit_stop(f);
        f.facing_wanted = f.facing;
        if (kick) {
            const int16_t ahead = f.attack_variant == 6 ? 100 : 96;
            throw_finish_fx(1, f.facing, kThrowCode, 2, toward_facing(f, ahead), 0, kThrowSound);
        } else {
            throw_finish_fx(0, uint8_t(f.facing ^ 1), kThrowCode, 2, toward_facing(f, -119), 0, kThrowSound);
        }
        f.set_count(kThrowWait);
        effect54_spawn_once();
        return;
    case 2:
        count_down(f);
        if (f.count() <= 0) {
            f.step = 3;
            f.frame_timer() = 1;
            player_anim_step();
        }
        return;
    default:
        if (frame_last(f)) return move_end_stand(f);
        player_anim_step();
        return;
    }
}

// The low throws (crouching punch 3 and 4).
void low_throw_body(FighterRecord& f, bool second) {
    switch (f.step) {
    case 0:
        f.step = 1;
        // Only the first throw picks a side. It faces away from the direction asked for, since
        // step 2 throws toward facing ^ 1: left held gives facing 1 and a throw toward 0.
        if (!second) f.facing = f.pad_driven ? (left_held(f) ? 1 : 0) : uint8_t(f.cpu_direction ^ 1);
        player_anim_set(kCrouchPunchSet, f.attack_variant);
        sound_play(0, kSlamVoice, f.side);
        return;
    case 1:
        // throw_put puts event 1 on the second frame and the last-frame mark on the fourth, after
        // 6 and 32 ticks, so the first throw lets go early and the second after the full lift.
        if (second ? frame_last(f) : frame_event(f) != 0) {
            f.step = 2;
            return;
        }
        player_anim_step();
        return;
    case 2:
        f.step = 3;
        f.set_count(kThrowWait);
        throw_finish(second ? 3 : 2, uint8_t(f.facing ^ 1), kLowThrowCode, 0);
        effect54_spawn_once();
        return;
    default:
        count_down(f);
        if (f.count() > 0) return;
        if (second) {
            f.facing_wanted = uint8_t(f.facing ^ 1);
            return end_crouch(f);
        }
        f.facing ^= 1;
        f.facing_wanted = f.facing;
        return move_end_stand(f);
    }
}

// A hold: at most its frames, a squeeze on every frame with an event code.
void hold_body(FighterRecord& f) {
    Char6Work& w = char6_work(f);
    const int kind = w.hold_kind & 3;
    if (f.step == 0) {
        f.step = 1;
        struggle_init_opponent(35);
        struggle_init(12, 5);
        // Kept in a 16-bit work field because count() is set through a signed byte, which cannot
        // hold 180.
        w.hold_timer = char6_hold_frames[kind];
        player_anim_set(f.attack_kind != 0 ? kCrouchPunchSet : kStandPunchSet, f.attack_variant);
        return;
    }
    // With 180 loaded, the call that sees 1 lets go, so at most 179 calls go on to the squeeze.
    // The escape check is skipped on that last call, as the time is already up.
    const int16_t left = w.hold_timer;
    w.hold_timer = int16_t(left - 1);
    if (left <= 1 || throw_escape_check()) {
        throw_grab();
        return move_end_by_frame(f);
    }
    if (hold_tick()) f.frame_timer() = 1;
    if (frame_event(f) != 0) {
        clear_event(f);
        if (kind == 1) effect35_spawn(&f);
        if (throw_drain_hit(kSqueezeCode, kSqueezeSpark[kind], toward_facing(f, kSqueezeDx[kind]), kSqueezeDy[kind],
                            kSqueezeSound[kind]))
            return move_end_by_frame(f);
    }
    player_anim_step();
}

const EffectObject* ending_owner_record(const EffectObject* o) {
    return o == nullptr ? nullptr : reinterpret_cast<const EffectObject*>(o->owner.get());
}

}  // namespace

Char6Work& char6_work(FighterRecord& f) { return *reinterpret_cast<Char6Work*>(f.char_work); }

// Call it once the grab has succeeded, before the hold's body runs. The kind picks the entry in
// the length, spark and sound tables: kind 1 lasts 150 frames with sound 44, kind 0 lasts 180 with
// sound 70.
void char6_hold_choose(FighterRecord& f, uint8_t variant, int16_t kind) {
    f.attack_variant = variant;
    char6_work(f).hold_kind = kind;
}

bool char6_throw_body(FighterRecord& f) {
    Char6Work& w = char6_work(f);
    uint8_t frozen = w.anim_frozen;
    const bool ran = char6_grab_body(f, f.attack_kind != 0, frozen, true);
    w.anim_frozen = frozen;
    return ran;
}

// Variants are numbered separately for standing punches, standing kicks and crouching punches: 6
// is a turn-around throw, a kick throw and a hold in turn. Crouching kicks have no grab and give
// false, and so do hold variants when `holds` is false.
bool char6_grab_body(FighterRecord& f, bool crouching, uint8_t& slam_frozen, bool holds) {
    const uint8_t v = f.attack_variant;
    SlamFrame slam{slam_frozen};
    const auto run_slam = [&] {
        slam_body(f, slam);
        slam_frozen = slam.anim_frozen;
    };
    if (!crouching && f.attack_button == 0) {
        switch (v) {
        case 4: return run_slam(), true;
        case 5:
        case 7: return holds && (hold_body(f), true);
        case 6: return turn_throw_body(f, false), true;
        default: return false;
        }
    }
    if (!crouching) {
        if (v == 6 || v == 7) return turn_throw_body(f, true), true;
        return false;
    }
    if (f.attack_button != 0) return false;
    switch (v) {
    case 3: return low_throw_body(f, false), true;
    case 4: return low_throw_body(f, true), true;
    case 5:
    case 6: return holds && (hold_body(f), true);
    default: return false;
    }
}

// spin_start zeroes the timer, so the first call spawns at once; the 61 calls of a long spin spawn
// on calls 1, 29 and 57. The timer is reloaded before the allocation, so when no object is to be
// had that trail is dropped and the next try comes 28 calls later.
void char6_spin_trail(FighterRecord& f) {
    Char6Work& w = char6_work(f);
    if (w.trail_timer == 0) {
        w.trail_timer = kTrailFrames;
        if (EffectObject* o = obj_alloc()) {
            o->in_use = 1;
            o->type = kTrailType;
            o->sub_type = kTrailSubtype;
            o->state = 0;
            o->owner = &f;
            o->facing = f.facing;
        }
    }
    --w.trail_timer;
}

// Call it after throw_try has succeeded. A special_kind of 0 sends char6_special_move to the
// command throw instead of a spin, and clearing circle_step makes the player enter a new circle
// for the next one.
void char6_command_throw_start(FighterRecord& f, uint8_t strength) {
    Char6Work& w = char6_work(f);
    w.throw_strength = strength;
    w.throw_leftward = right_held(f) ? 0 : 1;
    w.special_kind = 0;
    w.circle_step = 0;
    f.action() = 6;
    f.step = 0;
    f.substep() = 0;
    f.attacking = 1;
}

// The caller handles step 0, which starts the animation and moves on to step 1. It must also count
// hit_stop down between calls, or the bounce would follow the impact without a pause.
void char6_command_throw_body(FighterRecord& f, const Char6CommandThrowNumbers& n) {
    Char6Work& w = char6_work(f);
    const bool pad = f.pad_driven != 0;
    switch (f.step) {
    case 1:
        if (frame_event(f) != 0) {
            f.step = 2;
            f.airborne = 1;
            f.vx = w.throw_leftward ? -256 : 256;
            f.vy = n.rise_vy;
            f.ax = 0;
            f.ay = n.rise_ay;
            if (!pad) {
                // The computer's take-off: its sound, the frame's flags
                // cleared, the animation held this frame.
                sound_play(0, kAirSound, f.side);
                f.frame_flags() = 0;
                return;
            }
        }
        player_anim_step();
        return;
    case 2:
        obj_move_accel_current();
        // The rise ends on the first negative speed: 1792 with gravity 40 gets there at the 45th
        // move (1792 - 1800 = -8). The fall then starts from rest with 144, more than three times
        // that pull.
        if (f.vy < 0) {
            f.step = 3;
            f.vy = 0;
            f.ay = 144;
        }
        player_anim_step();
        return;
    case 3:
        obj_move_accel_current();
        if (player_land_check()) {
            // Set one call before the impact, so the landing animation's first frame, with the
            // opponent at the down hold point, is in place when step 4 finishes the throw.
            f.step = 4;
            player_anim_set(kChar6CommandThrowSet, 1);
            return;
        }
        if (frame_event(f) != 0) {
            sound_play(0, kAirSound, f.side);
            if (!pad) {
                f.frame_flags() = 0;
                return;
            }
            clear_event(f);
        }
        player_anim_step();
        return;
    case 4:
        f.step = 5;
        both_hit_stop(f);
        throw_finish_fx(n.power, f.facing, kCommandCode, w.throw_strength, 0, 0, kThrowSound);
        f.vx = int16_t(f.facing == 1 ? -n.bounce_vx : n.bounce_vx);
        f.vy = n.bounce_vy;
        f.ax = 0;
        f.ay = n.bounce_ay;
        effect54_spawn_once();
        return;
    case 5:
        f.frame_timer() = 1;
        f.step = 6;
        player_anim_step();
        return;
    default:
        obj_move_accel_current();
        if (f.vy < 0 && player_land_check()) player_to_landing();
        return;
    }
}

void char6_victory() {
    FighterRecord& f = current_fighter();
    Char6Work& w = char6_work(f);
    switch (f.substep()) {
    case 0: {
        f.substep() = 1;
        win_pose_flag = 1;
        f.finished = 1;
        // Each mask holds one bit per draw of 0 to 15, and a set bit picks pose 0: 0x5555 has 8
        // set, 0x1044 has 3 (bits 2, 6 and 12) and 0xefbb has the other 13. With 0x1044 a draw of
        // 6 gives pose 0 and a draw of 7 gives pose 1.
        const uint16_t mask = run_state.special_stage ? 0x5555 : f.rounds_won == 1 ? 0x1044 : 0xefbb;
        const uint8_t pose = ((mask >> (random_byte() & 15)) & 1) ? 0 : 1;
        player_anim_set(kChar6VictorySet, pose);
        return;
    }
    case 1:
        // The ending starts from the pose's marked frame after the run's
        // last match; never in an exhibition fight.
        if ((uint16_t(f.frame_flags()) >> 8) != 0 && f.rounds_won == 2 && run_last_stage && no_damage == 0) {
            f.set_count(kEndingDelay);
            f.substep() = 2;
        }
        // The event code is itself the sound number, so pose 0's event 70 plays sound 70.
        if (frame_event(f) != 0) sound_play(0, frame_event(f), f.side);
        player_anim_step();
        return;
    default:
        break;
    }
    f.frame_new() = 1;
    if (flow_signal != kEndingPhase) return;
    if (f.count() > 0) {
        count_down(f);
        return;
    }
    switch (w.ending_step) {
    case 0: {
        EffectObject* o = obj_alloc();
        if (o == nullptr) return;  // taken again next frame
        o->in_use = 1;
        o->type = kEndingType;
        o->sub_type = kEndingSubtype;
        f.linked_object = o;
        // With the camera at 300, a fighter at 460 is 160 across, past the limit, so the object
        // goes to 332 facing 1. A fighter at 400 gets it at 528 facing 0.
        if (f.x_px() - camera.x_px() >= kEndingSideLimit) {
            o->facing = 1;
            o->set_x_px(f.x_px() - kEndingOffset);
        } else {
            o->facing = 0;
            o->set_x_px(f.x_px() + kEndingOffset);
        }
        o->set_y_px(kEndingY);
        w.ending_step = 1;
        return;
    }
    case 1: {
        const EffectObject* o = f.linked_object.get();
        if (o == nullptr) {
            // No object to turn to: the walk is not taken.
            w.ending_step = 0;
            return;
        }
        // The sequence names a record whose work word 4 to 7 it sets; with
        // no record named the sequence's signal alone ends the wait.
        if (const EffectObject* r = ending_owner_record(o)) {
            const uint8_t* b = effect_fields(const_cast<EffectObject*>(r)).work;
            if ((b[4] | b[5] | b[6] | b[7]) == 0) return;
        }
        w.ending_step = 2;
        f.facing = uint8_t(o->facing ^ 1);
        player_anim_set(kChar6EndingSet, 0);
        return;
    }
    // The ending animation loops from its last frame to its first, so this stage has no exit of
    // its own.
    default:
        player_anim_step();
        return;
    }
}

}  // namespace galvo
