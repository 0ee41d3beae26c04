// Action 7: the hit reaction of the current fighter by its reaction type:
// knock-back (shake and push), trip, air hit and the knock-downs with their
// flight, then down, rising and dizziness, or the knock-out.
#include <initializer_list>

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/hits/hit_resolution.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/run/run_state.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/engine/reactions/fighter_effect.h"
#include "games/galvo/engine/reactions/reaction_tables.h"
#include "games/galvo/engine/reactions/reactions.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/states/state_frames.h"
#include "games/galvo/engine/vitality/vitality_update.h"

namespace galvo {

namespace {

constexpr uint8_t kDustType = 53, kSparkType = 35;
constexpr uint8_t kTripAnim = 18, kAirHitAnim = 22, kGuardHighAnim = 15, kGuardLowAnim = 16;
constexpr uint8_t kLongFallAnim = 23, kFallAnim = 19;
constexpr int8_t kDownFrames = 10, kLongFallFrames = 60;
constexpr int16_t kLiftOff = 16, kTripVx = 512, kTripVy = 1472, kGravity = 72;
constexpr int32_t kThudSound = 46, kFeedback = 255;
constexpr int8_t kAirHitEffectGuard = 120;
constexpr int kAnimSetsWord = 11;

// Type 1's heavy spark: none (-1) in 12 of 32 draws, variant 0 or 1 in 10 each.
constexpr int8_t kHeavySpark[32] = {0, -1, 1, 0, 1, -1, 0, 1, -1, 0, 1, 0, -1, 1, 0, -1,
                                    1, 0, -1, 1, 0, -1, 1, -1, 0, 1, -1, 0, 1, -1, 0, 1};

FighterRecord& fighter() { return *hot_state().current_fighter.get(); }

bool has_anims(const FighterRecord& f) { return hot_state().fighter_table[f.side & 1].words[kAnimSetsWord] != 0; }
void anim(const FighterRecord& f, uint8_t animation, uint8_t variant) {
    if (has_anims(f)) player_anim_set(animation, variant);
}

// `kind` goes to cpu_opp_check_kind only when edition is not 0: 2 after a block, 1 after any other
// knock-back, 0 after an air hit.
void ends_reaction(FighterRecord& f, uint8_t kind) {
    f.ground_invuln = 0;
    if (f.edition != 0) {
        f.special_buffered = 1;
        f.cpu_opp_check_kind = kind;
    }
}

// Whether the opponent frame kind `k` is one of `kinds`.
bool kind_in(int k, std::initializer_list<int> kinds) {
    for (int x : kinds)
        if (k == x) return true;
    return false;
}

// Switches a guarding fighter between the high and low guard animations during the push. A
// pad-driven fighter follows the down button on each call. Otherwise signed byte 23 of the
// opponent's frame decides, and the animation changes only if the present posture is the wrong one
// for that value. A null opponent frame counts as 0, which is in neither list.
void guard_refresh(FighterRecord& f) {
    if (!has_anims(f)) return;
    if (f.pad_driven) {
        states::anim_keep_timer((f.buttons & kButtonDown) ? kGuardLowAnim : kGuardHighAnim, 0);
        return;
    }
    const uint8_t* o = f.opponent->anim.get();
    const int k = o ? int8_t(o[23]) : 0;
    const bool crouching = states::crouching_frame();
    if (crouching && kind_in(k, {6, 17, 21, 23, 24})) states::anim_keep_timer(kGuardHighAnim, 0);
    if (!crouching && kind_in(k, {4, 5, 16, 18, 19, 20, 22, 56})) states::anim_keep_timer(kGuardLowAnim, 0);
}

// Sets up a knock-back in one call: strength, shake and push lists, facing, animation and effects.
// No movement happens here; knock_back walks the lists from the next call on.
void knock_back_start(FighterRecord& f, uint8_t type) {
    f.step = 1;
    if (type == 6 || type == 11) f.reaction_strength = 0;
    if (type == 10) f.reaction_strength = 2;
    // kPushLists and kDustStrength have three entries, so a strength above 2 uses the last one.
    // The stored reaction_strength keeps its value.
    const uint8_t strength = f.reaction_strength > 2 ? 2 : f.reaction_strength;
    f.shake_list = kShakeList;
    f.shake_offset() = 0;
    f.push_list = kPushLists[strength];
    // The fighter faces against the push: hit_dir 1 gives facing 0, and hit_dir 0 gives facing 1.
    f.facing = f.hit_dir ^ 1;
    uint8_t animation = kReactionAnim[type];
    // Type 11 alternates by the low bit of hit_toggle: an even value reads row 11 (animation 14),
    // an odd one row 13 (animation 13).
    if (type == 11) animation = kReactionAnim[11 + 2 * (f.hit_toggle & 1)];
    anim(f, animation, strength);
    // The spawn can give no object, so the parameter is written only through a non-null result.
    if (EffectObject* dust = fighter_effect_spawn(kDustType, 1, f.x_px(), f.y_px(), f.facing, &f))
        dust->param = kDustStrength[strength];
    // Only strength 2 goes on to the sparks, and of the types only 0 and 1 have one.
    if (strength != 2) return;
    if (type == 0) {
        if (EffectObject* e = fighter_effect_spawn(kSparkType, 0, f.x_px(), f.y_px(), f.facing, &f))
            e->param = random_byte() & 1;
    } else if (type == 1) {
        const int8_t v = kHeavySpark[random_byte() & 31];
        if (v >= 0)
            if (EffectObject* e = fighter_effect_spawn(kSparkType, 1, f.x_px(), f.y_px(), f.facing, &f))
                e->param = uint8_t(v);
    }
}

void knock_back(FighterRecord& f, uint8_t type) {
    if (f.step == 0) return knock_back_start(f, type);
    const int8_t* shake = f.shake_list.get();
    // The shake runs before the hit-stop test, so the fighter trembles while the push waits. The
    // pointer stays on the end marker once it gets there.
    if (shake && *shake != kShakeEnd) {
        f.shake_offset() = int16_t(f.shake_offset() + *shake);
        f.shake_list = shake + 1;
    }
    if (f.hit_stop > 0) {
        // The call that lowers hit_stop from 1 to 0 still returns, so the first push comes one
        // call later.
        --f.hit_stop;
        return;
    }
    const int8_t* p = f.push_list.get();
    // The end of the push list ends the reaction. A frame with a block class returns to guard, a
    // crouching frame to crouch, and anything else to stand; the block test comes first, so a
    // crouching block stays a guard.
    if (p == nullptr || *p == kPushEnd) {
        f.shake_offset() = 0;
        const uint8_t* frame = f.anim.get();
        if (frame && frame[kBlockClassByte] != 0) {
            ends_reaction(f, 2);
            return player_to_guard();
        }
        if (states::crouching_frame()) {
            ends_reaction(f, 1);
            return player_to_crouch();
        }
        ends_reaction(f, 1);
        return player_to_stand();
    }
    // The list advances whether or not the fighter can move, so a push against the wall lasts as
    // long as one in the open.
    f.push_list = p + 1;
    const bool right = f.hit_dir != 0;  // pushed away from the attacker
    // List entries are positive distances; an entry of 6 moves the fighter by 6 when hit_dir is
    // set and by -6 when it is 0.
    const int8_t d = right ? *p : int8_t(-*p);
    // At a wall the distance goes to the opponent in the opposite direction. The latched effect
    // flag holds that back, and then neither fighter moves.
    if (f.hit_kind == 0 && pinned(f, right)) {
        if (!f.effect_hit_latched) f.opponent->set_x_px(f.opponent->x_px() - d);
    } else {
        f.set_x_px(f.x_px() + d);
        // The push can carry the fighter off its footing, so the airborne test must follow the new
        // position.
        if (player_airborne()) player_start_fall();
    }
    if (type == 3 || type == 4) guard_refresh(f);
}

// Starts the flight shared by the trip and the air hit, and sets step 2 itself. Since facing was
// set to the opposite of hit_dir, facing 0 flies with +512, the same direction as the push of a
// knock-back.
void knockdown_launch(FighterRecord& f) {
    f.step = 2;
    f.wall_hit = f.wall_hit_freeze = 0;
    f.airborne = -1;
    f.vx = f.facing ? -kTripVx : kTripVx;
    f.ax = 0;
    f.vy = kTripVy;
    f.ay = kGravity;
    f.saved_vx = f.vx;
    f.push_list = kPushLists[1];
}

// A vitality of 0 still counts as standing; only a negative value is a knock-out.
bool both_standing(const FighterRecord& f) { return f.vitality >= 0 && f.opponent->vitality >= 0; }

// Runs as steps 0 to 5: start, hit stop, flight, down, rising, dizzy. down_step and rising_step
// move on by incrementing `step`, so the last three must stay consecutive.
void trip(FighterRecord& f) {
    switch (f.step) {
    case 0:
        f.facing = f.hit_dir ^ 1;
        f.step = 1;
        return anim(f, kTripAnim, 0);
    case 1:
        if (f.hit_stop > 0) {
            --f.hit_stop;
            return;
        }
        return knockdown_launch(f);
    case 2:
        // Both a wall frame and plain movement stay in this step; only the landing goes on.
        if (knockdown_flight_move() != kLanded) return;
        f.step = 3;
        f.airborne = 0;
        sound_play(0, kThudSound, f.side);
        anim(f, kTripAnim, 1);
        f.set_count(kDownFrames);
        // Must come before the rise, because rising_step reads dizzy_timer to choose between
        // standing up and dizziness.
        dizzy_check();
        if (both_standing(f)) hit_feedback(f.opponent.get(), kFeedback, 0);
        return;
    case 3: return down_step();
    case 4: return rising_step();
    default: return dizzy_step();
    }
}

// Unlike the trip, this has no down or rising steps: the landing goes straight to
// player_to_landing, with the get-up delay and effect guard set here.
void air_hit(FighterRecord& f) {
    switch (f.step) {
    case 0:
        f.facing = f.hit_dir ^ 1;
        f.step = 1;
        f.substep() = 0;
        return anim(f, kAirHitAnim, 0);
    case 1:
        if (f.hit_stop > 0) {
            --f.hit_stop;
            return;
        }
        knockdown_launch(f);
        // y grows upward, so the flight begins 16 pixels above the place of the hit.
        f.set_y_px(f.y_px() + kLiftOff);
        return;
    default:
        if (knockdown_flight_move() != kLanded) return;
        f.airborne = 0;
        f.throw_protect = int8_t(kGetUpDelay[random_byte() & 31]);
        f.effect_guard = kAirHitEffectGuard;
        ends_reaction(f, 0);
        return player_to_landing();
    }
}

// Kind 2's long fall: animation 23 for 60 frames, then a launch straight
// down from the hit stop, animation 19 once falling.
bool long_fall_wait(FighterRecord& f) {
    // Returns true while the wait uses up the frame. A count of 60 only counts for 59 calls, the
    // 60th lifts off, and later calls return false so that the flight runs.
    if (f.count() > 0) {
        f.set_count(int8_t(f.count() - 1));
        if (f.count() > 0) return true;
        knockdown_flight_step();  // lift-off
        // Cleared after the lift-off step so that no launch speed from it remains. Clearing
        // hit_stop keeps the flight's hit-stop substep from holding the fighter in the air.
        f.vx = f.vy = 0;
        f.hit_stop = 0;
        anim(f, kLongFallAnim, 0);
        return true;
    }
    return false;
}

// Steps run 0 setup, 1 flight, 2 down, 3 rising, 4 dizzy. knockdown_setup itself raises `step` to
// 1, so the setup branch doesn't.
void knockdown_run(FighterRecord& f, uint8_t kind, uint8_t type) {
    if (f.step == 0) {
        knockdown_setup(kind);
        if (type == 12) f.down_pose = 1;
        if (type == 17) f.down_pose = 2;
        if (kind == 2) {
            // Zeroes the fly set's x and y velocity but leaves its gravity of 72, so the fighter
            // drops from rest. The bounce and slide sets stay as they were set up.
            f.knockdown_sets[0] = f.knockdown_sets[1] = 0;
            f.down_anim = kLongFallAnim;
            anim(f, kLongFallAnim, 0);
            f.set_count(kLongFallFrames);
            return;
        }
        knockdown_flight_step();
        // Only the current speed is cleared, after the lift-off; the stored bounce and slide sets
        // keep their x velocities.
        if (kind == 4 || kind == 8) f.vx = 0;
        return;
    }
    if (f.step == 1) {
        if (kind == 2 && long_fall_wait(f)) return;
        knockdown_flight_step();
        // A negative vy means falling. Changing down_anim as well makes this switch happen once
        // per fall.
        if (kind == 2 && f.down_anim == kLongFallAnim && f.vy < 0) {
            f.down_anim = kFallAnim;
            anim(f, kFallAnim, 0);
        }
        if (f.flying) return;
        f.set_count(kDownFrames);
        // A knock-out leaves this action at the end of the flight. Phase 2 starts from step 0, so
        // both counters are cleared; type 12, for example, goes on as action 2.
        if (f.vitality < 0) {
            f.phase() = 2;
            f.action() = kKnockOutAction[reaction_row(type)];
            f.step = f.substep() = 0;
            return;
        }
        dizzy_check();
        f.step = 2;
        return;
    }
    if (f.step == 2) return down_step();
    if (f.step == 3) return rising_step();
    return dizzy_step();
}

}  // namespace

void hit_reaction_run() {
    FighterRecord& f = fighter();
    // From here on `type` is a valid table index, since reaction_row turns an out-of-range type
    // into 0.
    uint8_t type = reaction_row(f.reaction_type);
    // Type 14 is also written back to the record, so later frames stay on it. This changes the
    // knock-down kind from 2, the long fall, to 4.
    if (type == 13 && f.edition == 0 && f.character == 2) type = f.reaction_type = 14;
    // Must precede the dispatch, which moves `step` off 0; this way the feedback is given once per
    // reaction.
    if (f.step == 0) hit_feedback(f.opponent.get(), type, 0);
    switch (kReactionFamily[type]) {
    case ReactionFamily::knock_back: return knock_back(f, type);
    case ReactionFamily::knock_back_start:
        // This family is set up once and then left alone: no shake, push or ending is run for it
        // here.
        if (f.step == 0) knock_back_start(f, type);
        return;
    case ReactionFamily::trip: return trip(f);
    case ReactionFamily::air_hit: return air_hit(f);
    case ReactionFamily::knockdown: return knockdown_run(f, kKnockdownKind[type], type);
    }
}

}  // namespace galvo
