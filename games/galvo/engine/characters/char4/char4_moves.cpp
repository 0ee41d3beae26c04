/*
 * Holds what both character 4 modules share: access to the work area, the profile for the motion
 * moves, the throws and the victory. Throws and victory are small state machines called once a
 * frame, with their place kept in the fighter's step and substep. The kick throw's hop is passed
 * in by reference so that each caller can store it where it likes.
 */
#include "games/galvo/engine/characters/char4/char4_moves.h"

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/throws/throws.h"
#include "games/galvo/engine/vitality/effect_spawners.h"

namespace galvo {

namespace {

constexpr uint8_t kThrowSet = 42, kEndingPoseSet = 43, kWalkSet = 0;
constexpr uint8_t kEndingObjectType = 37, kEndingObjectSubtype = 9;
constexpr int8_t kEndingPhase = 2;
constexpr int16_t kEndingSide = 192;  // beyond the camera's x: the fighter walks toward smaller x

// The position moves by the old speed before gravity is applied. From 2 pixels up and -0.125 a
// frame, the hop rises 17 pixels in 16 steps, and the speed first turns negative on the 17th.
void hop_step(FighterRecord& f, Char4Hop& hop) {
    f.x += hop.vx;
    f.y += hop.vy;
    hop.vy += hop.ay;
}

void throw_turn_end(FighterRecord& f) {
    f.facing ^= 1;
    // Both facings change together, so the wanted facing does not ask for a turn back.
    f.facing_wanted = f.facing;
    move_end_stand(f);
}

// The kick throw after its start: the hop off, the throw at an event frame
// in the air, the landing, the turn.
void kick_throw(FighterRecord& f, Char4Hop& hop) {
    switch (f.substep()) {
    case 0:
        // The hop waits for a frame without an event code, which ends the grip.
        if (frame_event(f) == 0) f.substep() = 1;
        player_anim_step();
        return;
    case 1:
        hop_step(f, hop);
        // The ground is tested only on the way down, since the hop starts at ground level. The
        // result is not used here: the throw event, not the landing, ends this substep.
        if (hop.vy < 0) player_land_check();
        if (frame_event(f) != 0) {
            throw_finish(0, uint8_t(f.facing ^ 1), 13, 0);
            f.substep() = 2;
        }
        player_anim_step();
        return;
    case 2:
        hop_step(f, hop);
        // The animation is not advanced during the fall, so its frame holds until the landing.
        if (hop.vy < 0 && player_land_check()) {
            f.substep() = 3;
            effect54_spawn_once();
        }
        return;
    default:
        if (frame_last(f)) {
            throw_turn_end(f);
            return;
        }
        player_anim_step();
        return;
    }
}

}  // namespace

// Views the fighter's raw bytes as the packed layout, so changing a field changes the fighter
// itself.
Char4Work& char4_work(FighterRecord& f) { return *reinterpret_cast<Char4Work*>(f.char_work); }

EffectObject* char4_ending_object(FighterRecord& f) {
    return console::Ref32<EffectObject>::from_raw(char4_work(f).ending_object).get();
}

FighterRecord& char4_fighter() { return *hot_state().current_fighter.get(); }

const MotionProfile& char4_profile() {
    static const MotionProfile p = {char4_command_patterns,
                                    char4_command_windows,
                                    5,
                                    {char4_rising_speeds[0], char4_rising_speeds[1], char4_rising_speeds[2]},
                                    true};
    return p;
}

void char4_throw_body(FighterRecord& f) {
    Char4Work& w = char4_work(f);
    // The hop is copied out and all three values are copied back, because the first call sets them
    // and later calls change the upward speed.
    Char4Hop hop{w.move_vx, w.move_vy, w.move_ay};
    char4_throw_body_on(f, hop);
    w.move_vx = hop.vx;
    w.move_vy = hop.vy;
    w.move_ay = hop.ay;
}

void char4_throw_body_on(FighterRecord& f, Char4Hop& hop) {
    if (f.step == 0) {
        f.step = 1;
        f.substep() = 0;
        // The hop goes backward: facing 1 moves 4.5 pixels a frame toward smaller x, facing 0
        // toward larger x.
        hop.vx = f.facing == 1 ? -kChar4HopVx : kChar4HopVx;
        hop.vy = kChar4HopVy;
        hop.ay = kChar4HopAy;
        sound_play(0, 71, f.side);
        player_anim_set(kThrowSet, f.attack_variant);
        return;
    }
    if (f.attack_variant == 1) {
        kick_throw(f, hop);
        return;
    }
    motion_close_throw(f);  // the punch throw after its start
}

void char4_victory() {
    FighterRecord& f = char4_fighter();
    Char4Work& w = char4_work(f);
    switch (f.substep()) {
    case 0:
        motion_victory_pose(f, w);
        return;
    case 1:
        // Until all three conditions hold, the fighter just goes on animating its victory pose.
        if (f.rounds_won == 2 && run_last_stage && flow_signal == kEndingPhase) {
            f.substep() = 2;
            EffectObject* o = obj_alloc();
            if (o != nullptr) {
                o->in_use = 1;
                o->type = kEndingObjectType;
                o->sub_type = kEndingObjectSubtype;
            }
            // A zero address records that no object was obtained, and substep 3 then ends the walk
            // at once.
            w.ending_object = o != nullptr ? console::Ref32<EffectObject>(o).raw() : 0;
            // With the camera at 100 the limit is 292: a fighter at 292 faces 1 and walks toward
            // larger x, one at 293 faces 0.
            f.facing = f.x_px() <= camera.x_px() + kEndingSide ? 1 : 0;
            f.facing_wanted = f.facing;
            player_anim_set(kEndingPoseSet, 0);
            return;
        }
        player_anim_step();
        return;
    case 2:
        if (frame_last(f)) {
            f.substep() = 3;
            player_anim_set(kWalkSet, 0);
        }
        player_anim_step();
        return;
    case 3: {
        // No object (the pool was full): no walk, the fighter stands.
        const EffectObject* o = char4_ending_object(f);
        // The in-use flag is tested as well, because the stored address outlives an object that
        // has been released.
        if (o == nullptr || !o->in_use) {
            f.substep() = 4;
            return;
        }
        f.set_x_px(f.x_px() + (f.facing == 1 ? kChar4EndingWalk : -kChar4EndingWalk));
        // The gap is signed and measured after the move. Facing 1 with the object at 300, a step
        // to 252 leaves 48 and the walk goes on; the next, to 254, leaves 46 and ends it.
        if (o->x_px() - f.x_px() >= kChar4EndingReach) {
            player_anim_step();
        } else {
            f.substep() = 4;
        }
        return;
    }
    default: return;
    }
}

}  // namespace galvo
