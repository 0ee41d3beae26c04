/*
 * Runs character 2's hold, dive, rising attack and victory as step machines: a body is called once
 * a tick and switches on f.step (the victory on f.substep()), which must be 0 when a move starts.
 * A move keeps its own state between ticks in the Char2Work laid over the fighter's char_work, and
 * its animations come from the sets built in char2_data.cpp. Step 0 picks the animation, and for
 * the dive and the rising attack the speeds; later steps move the fighter and watch for a hit, a
 * wall or the ground. The attacking moves finish through end_by_control, which picks the end by
 * the fighter's control.
 */
#include "games/galvo/engine/characters/char2/char2_moves.h"

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/motion.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/fighter_table.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/fighters/fighter_loop.h"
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

// kLeapSound is also an event code: the victory frames in char2_data.cpp carry 109 and
// char2_victory compares their event with this constant, so the two must change together.
constexpr int32_t kLandSound = 47, kLeapSound = 109, kSqueezeSound = 39;
constexpr uint8_t kHoldFrames = 130;
// In the rising set variants 0 to 2 are the rises by strength, 3 to 5 the matching descents and 6
// the shared landing.
constexpr uint8_t kLandingVariant = 6;
constexpr int8_t kLandingPause = 7;
constexpr uint8_t kEndingObjectType = 37, kEndingObjectSubtype = 10, kEndingObjectLayer = 6;
constexpr int8_t kEndingPhase = 2;
constexpr int32_t kEndingReach = 80;

// The holder on its opponent: at the hold point of its frame's hold index
// in the list of the opponent's character.
void hold_place(FighterRecord& f) {
    // The entry's dx is for facing 1 and is mirrored for facing 0. With dx -8 and dy -34, a holder
    // facing 1 sits 8 pixels to the left of the opponent's x and 34 above its y. Without an
    // opponent, list or frame the position stays as it was.
    const FighterRecord* o = f.opponent.get();
    const HoldEntry* list = char2_hold_points(f);
    const auto* frame = reinterpret_cast<const FighterFrame*>(f.anim.get());
    if (o == nullptr || list == nullptr || frame == nullptr) return;
    const HoldEntry& e = list[frame->hold_point];
    f.set_x_px(o->x_px() + (f.facing == 1 ? e.dx : -e.dx));
    f.set_y_px(o->y_px() - e.dy);
}

void jump_off(FighterRecord& f) {
    f.step = 2;
    // Facing 1 looks toward greater x, so this speed carries the holder backwards, off the
    // opponent.
    f.vx = f.facing == 1 ? -384 : 384;
    f.vy = 1536;
    f.ax = 0;
    f.ay = 160;
    player_anim_set(kChar2HoldSet, 1);
}

// The hold: clinging to the opponent for 130 frames, a squeeze on every
// frame with an event code, then a jump off.
void hold_body(FighterRecord& f) {
    Char2Work& w = char2_work(f);
    switch (f.step) {
    case 0: {
        f.step = 1;
        player_anim_set(kChar2HoldSet, 0);
        struggle_init_opponent(35);
        struggle_init(12, 7);
        // 130 does not fit an int8_t and is stored as -126; step 1 must therefore read the count
        // back through uint8_t, or the countdown would start from a negative number.
        f.set_count(int8_t(kHoldFrames));
        const uint32_t* lists = table_data<uint32_t>(f.side, fighter_table_word::hold_points);
        const FighterRecord* o = f.opponent.get();
        const bool known = lists != nullptr && o != nullptr && o->character < kCharacters;
        w.hold_points_list = known ? lists[o->character] : 0;
        hold_place(f);
        return;
    }
    case 1: {
        const uint8_t left = uint8_t(uint8_t(f.count()) - 1);
        f.set_count(int8_t(left));
        if (left == 0 || throw_escape_check()) {
            throw_grab();
            jump_off(f);
            return;
        }
        // Cutting the timer to 1 makes this the current frame's last tick, so the next squeeze
        // comes sooner.
        if (hold_tick()) f.frame_timer() = 1;
        if (frame_event(f) != 0) {
            effect35_spawn(&f);
            // The spark one pixel below the holder (the offset is in 256ths).
            if (throw_drain_hit(10, 0, 0, -1, kSqueezeSound)) {
                jump_off(f);
                return;
            }
        }
        // The animation steps before the holder is placed, because the new frame may name the
        // other hold point.
        player_anim_step();
        hold_place(f);
        return;
    }
    default:
        player_anim_step();
        obj_move_accel(&f);
        // The ground counts only while falling (vy below 0); tested during the way up, it could
        // end the jump as it begins.
        if (f.vy < 0 && player_land_check()) end_by_control(f, player_to_landing, cpu_landing_entry);
        return;
    }
}

void special_land(const FighterRecord& f) { end_by_control(f, player_to_landing, player_move_end_land); }

void dive_end(FighterRecord& f) {
    sound_play(0, kLandSound, f.side);
    f.vx = 0;
    char2_work(f).special_hit = 0;
    special_land(f);
}

void dive_rebound(FighterRecord& f) {
    f.vx = f.facing == 1 ? -512 : 512;
    f.ax = 0;
    f.vy = 2560;
    f.ay = 128;
    // Step 3 is the default branch of char2_dive_body, which flies the arc until the ground and
    // then ends the dive.
    f.step = 3;
}

void rising_land_test(FighterRecord& f) {
    if (f.vy < 0 && player_land_check()) {
        f.step = 3;
        sound_play(0, kLandSound, f.side);
        f.vx = 0;
        char2_work(f).special_hit = 0;
        f.set_count(kLandingPause);
        player_anim_set(kChar2RisingSet, kLandingVariant);
        return;
    }
    char2_sound_step(f);
}

}  // namespace

Char2Work& char2_work(FighterRecord& f) { return *reinterpret_cast<Char2Work*>(f.char_work); }

EffectObject* char2_victory_object(FighterRecord& f) {
    return console::Ref32<EffectObject>::from_raw(char2_work(f).victory_object).get();
}

const HoldEntry* char2_hold_points(FighterRecord& f) {
    return console::Ref32<const HoldEntry>::from_raw(char2_work(f).hold_points_list).get();
}

void char2_sound_step(FighterRecord& f) {
    // Tested before the animation steps, since the step may move on to the next frame; asking for
    // the last tick gives one swing per event frame, not one for each of its ticks.
    if (f.frame_timer() == 1 && frame_event(f) != 0) attack_swing_sound(1);
    player_anim_step();
}

void char2_turn_to_wanted(FighterRecord& f) {
    if (f.facing == f.facing_wanted) return;
    f.facing = f.facing_wanted;
    f.frame_new() = 1;
}

void char2_attack_body(FighterRecord& f) {
    if (f.attack_kind == 0 && f.attack_button == 0 && f.attack_variant == kChar2HoldVariant) return hold_body(f);
    if (f.attack_kind <= 1) plain_attack_step(f);
}

void char2_dive_body(FighterRecord& f, uint8_t strength) {
    Char2Work& w = char2_work(f);
    const uint8_t s = uint8_t(strength % 3);
    switch (f.step) {
    case 0:
        player_anim_set(kChar2DiveSet, s);
        f.vx = int16_t(toward_facing(f, char2_dive_speeds[s]));
        if (s == 2) sound_play(0, kLeapSound, f.side);
        f.step = 1;
        [[fallthrough]];
    case 1:
        f.airborne = 1;
        f.vy = 0;
        if (f.pad_driven) cpu_level_points_add();
        // Step 1 moves the fighter once and step 2 counts before it moves, so a value of 25 gives
        // 25 moves: one here, 24 in step 2, and the tick that reaches 0 ends the dive without
        // moving.
        w.dive_timer = char2_dive_frames[s];
        f.step = 2;
        if (w.special_hit) return dive_rebound(f);
        char2_sound_step(f);
        obj_move(&f);
        return;
    case 2:
        // The hit is tested before the wall and the touching bodies, so a dive that connects
        // rebounds even when it also ends up against the opponent.
        if (w.special_hit) return dive_rebound(f);
        if (wall_ahead(f, true) || bodies_touching || --w.dive_timer == 0) return dive_end(f);
        char2_sound_step(f);
        obj_move(&f);
        return;
    default:
        obj_move_accel(&f);
        if (player_land_check()) return dive_end(f);
        char2_sound_step(f);
        return;
    }
}

void char2_rising_body(FighterRecord& f, uint8_t strength) {
    Char2Work& w = char2_work(f);
    const uint8_t s = uint8_t(strength % 3);
    switch (f.step) {
    case 0: {
        const Char2Rise& r = char2_rising_attack[s];
        f.step = 1;
        player_anim_set(kChar2RisingSet, s);
        f.vx = int16_t(toward_facing(f, r.vx));
        f.ax = int16_t(toward_facing(f, r.ax));
        f.vy = r.vy;
        f.ay = r.ay;
        f.airborne = 1;
        if (s == 2) sound_play(0, kLeapSound, f.side);
        return;
    }
    case 1:
        obj_move_accel(&f);
        // The table's speeds and accelerations are positive and both were turned toward the
        // facing, so they start with the same sign. Once the signs differ the sideways speed has
        // passed zero, and it is stopped here before the attack drifts back.
        if ((f.vx < 0 && f.ax >= 0) || (f.vx >= 0 && f.ax < 0)) {
            f.vx = f.ax = 0;
            f.step = 2;
            // The descent from the frame the rise had reached.
            w.descent_frame = f.anim.raw();
            // Read before the descent's animation replaces the rise's. The mask drops the top bit
            // and 16 units make one frame: a flag word of 32 gives frame 2. The cap keeps the
            // index within the descent's four frames.
            const int index = (f.frame_flags() & 0x7FFF) / 16;
            player_anim_set_at(kChar2RisingSet, uint8_t(s + 3), index > 3 ? 3 : index);
        }
        rising_land_test(f);
        return;
    case 2:
        obj_move_accel(&f);
        rising_land_test(f);
        return;
    default:
        f.set_count(int8_t(f.count() - 1));
        if (f.count() <= 0) end_by_control(f, player_to_stand, player_move_end_land);
        return;
    }
}

void char2_victory() {
    FighterRecord& f = current_fighter();
    Char2Work& w = char2_work(f);
    switch (f.substep()) {
    case 0: {
        f.substep() = f.rounds_won == 2 && run_last_stage ? 2 : 1;
        const FighterRecord* o = f.opponent.get();
        f.facing = o != nullptr && f.x_px() < o->x_px() ? 1 : 0;
        win_pose_flag = 1;
        // A random bit of the mask picks the variant, so its set bits are the odds of variant 1: 8
        // in 16 on a special stage, 3 in 16 with no rounds won, else 13 in 16. With 0x1044, a draw
        // of 6 finds a set bit.
        const uint16_t mask = run_state.special_stage ? 0xAAAA : f.rounds_won == 0 ? 0x1044 : 0xEFBB;
        player_anim_set(kChar2VictorySet, uint8_t((mask >> (random_byte() & 15)) & 1));
        return;
    }
    case 1:
    case 2:
        f.finished = 1;
        // When no object can be had the substep stays 2, so the allocation is tried again on the
        // next tick.
        if (f.substep() == 2 && flow_signal == kEndingPhase) {
            // The ending's part: the object this victory walks up to.
            if (EffectObject* o = obj_alloc()) {
                o->in_use = 1;
                o->type = kEndingObjectType;
                o->sub_type = kEndingObjectSubtype;
                o->layer = kEndingObjectLayer;
                o->owner = &f;
                w.victory_object = console::Ref32<EffectObject>(o).raw();
                f.substep() = 3;
            }
        }
        if (frame_event(f) == kLeapSound) sound_play(0, kLeapSound, f.side);
        player_anim_step();
        return;
    case 3: {
        const EffectObject* o = char2_victory_object(f);
        // Both conditions must hold: the animation has reached its last frame, marked by the upper
        // byte, and the object is within 80 pixels on either side. Until then the pose simply goes
        // on.
        if ((uint16_t(f.frame_flags()) >> 8) != 0 && o != nullptr) {
            const int32_t d = o->x_px() - f.x_px();
            if (d >= -kEndingReach && d <= kEndingReach) {
                f.substep() = 4;
                if (o->facing == f.facing) {
                    f.facing ^= 1;
                    player_anim_set(kChar2EndingFaceSet, 0);
                } else {
                    player_anim_set(kChar2EndingTurnSet, 0);
                }
                return;
            }
        }
        player_anim_step();
        return;
    }
    default:
        player_anim_step();
        return;
    }
}

}  // namespace galvo
