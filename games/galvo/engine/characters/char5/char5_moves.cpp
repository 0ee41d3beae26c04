/*
 * Runs the move bodies that both of character 5's modules share, as state machines on `f.step`,
 * one step of work a call. Thin entry points look at `pad_driven` and pick the work area;
 * templates then run the same code on either layout. The attack dispatchers call `char5_hit_stop`
 * before the bodies, and the `dive_hit` it leaves behind is how the dive learns that it connected.
 * Bodies finish by handing the fighter to another state, or by setting a new action and step
 * themselves.
 */
#include "games/galvo/engine/characters/char5/char5_moves.h"

#include "games/galvo/engine/characters/char5/char5_spin.h"

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/motion.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/characters/projectile_common.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/run/difficulty.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/throws/throws.h"

namespace galvo {

namespace {

constexpr int32_t kShotVoice = 72, kShotArranged = 139, kThrowVoice = 72;
constexpr int8_t kShotRecovery = 40, kThrowWait = 10;
constexpr uint8_t kProjectileType = 6;

// A template because the two work areas keep `projectile_strength` at different offsets.
template <class Work>
void projectile_body(FighterRecord& f, Work& w) {
    switch (f.step) {
    case 0:
        f.step = 1;
        player_anim_set(kChar5ProjectileSet, 0);
        return;
    case 1:
        if (frame_last(f)) {
            f.step = 2;
            // With no projectile made the sounds are skipped, but the recovery still runs in full.
            if (projectile_throw(f, kProjectileType, w.projectile_strength) != nullptr) {
                sound_play(0, kShotVoice, f.side);
                sound_play_arranged(0, kShotArranged, f.side);
            }
            f.set_count(kShotRecovery);
        }
        player_anim_step();
        return;
    default:
        // From 40, the move ends on the fortieth call.
        f.set_count(int8_t(f.count() - 1));
        if (f.count() <= 0) move_end_stand(f);
        return;
    }
}

template <class Work>
void dive_body(FighterRecord& f, Work& w) {
    // Zero means still in flight; anything else was left by the hit stop and starts the bounce.
    if (w.dive_hit == 0) {
        obj_move_accel_current();
        // Landing is tested only on the way down, when `vy` is negative.
        if (f.vy < 0 && player_land_check()) {
            if (f.pad_driven) return player_to_landing();
            f.cpu_jump_request = 0;
            return player_move_end_land();
        }
        player_anim_step();
        return;
    }
    // The bounce off the target: toward the middle of the view near its
    // edges, else on in the dive's direction (or the facing's).
    const int16_t x = f.x_px(), left = camera.x_px();
    // With the view's left edge at 100, an x below 196 goes toward larger x and one above 388
    // toward smaller; from 196 to 388 the dive's own direction decides.
    bool toward_larger;
    if (x < left + 96) {
        toward_larger = true;
    } else if (x > left + 288) {
        toward_larger = false;
    } else {
        toward_larger = f.vx != 0 ? f.vx > 0 : f.facing == 1;
    }
    f.action() = 2;
    f.step = 1;
    f.substep() = 0;
    f.attacking = 0;
    f.vx = 1024;
    f.vy = 1536;
    f.ax = 5;
    f.ay = 72;
    // Speed and acceleration are mirrored together, so their signs keep matching.
    if (!toward_larger) f.vx = int16_t(-f.vx), f.ax = int16_t(-f.ax);
    w.dive_hit = 0;
    if (!f.pad_driven) {
        f.cpu_air_rearm = 35;
        f.cpu_air_attack_armed = 0;
    }
}

}  // namespace

// Both accessors view the same bytes, so a caller must use the one that matches `pad_driven`.
Char5Work& char5_work(FighterRecord& f) { return *reinterpret_cast<Char5Work*>(f.char_work); }
Char5CpuWork& char5_cpu_work(FighterRecord& f) { return *reinterpret_cast<Char5CpuWork*>(f.char_work); }

// A hit stop of 3 stores 2, then 1; the last count stores nothing, so `dive_hit` is still 1 when
// the body next runs. A hit stop of 1 leaves `dive_hit` as it was.
bool char5_hit_stop(FighterRecord& f) {
    if (f.hit_stop == 0) return false;
    --f.hit_stop;
    if (f.hit_stop != 0) {
        if (f.pad_driven) {
            char5_work(f).dive_hit = uint8_t(f.hit_stop);
        } else {
            char5_cpu_work(f).dive_hit = uint8_t(f.hit_stop);
        }
    }
    return true;
}

void char5_spin_body(FighterRecord& f) {
    if (f.pad_driven) {
        Char5Work& w = char5_work(f);
        return char5_spin_run(f, w, w.air_spin != 0);
    }
    char5_spin_run(f, char5_cpu_work(f), false);
}

void char5_projectile_body(FighterRecord& f) {
    if (f.pad_driven) return projectile_body(f, char5_work(f));
    projectile_body(f, char5_cpu_work(f));
}

void char5_dive_body(FighterRecord& f) {
    if (f.pad_driven) return dive_body(f, char5_work(f));
    dive_body(f, char5_cpu_work(f));
}

void char5_throw_steps(FighterRecord& f, uint8_t first) {
    // Counting from `first` lets callers keep earlier steps of their own.
    const int step = f.step - first;
    if (step == 0) {
        // The animation steps before the event is read, so the finish comes in the same call that
        // reaches the marked frame.
        player_anim_step();
        if ((frame_event(f) & 0x80) != 0) {
            f.step = uint8_t(first + 1);
            f.facing_wanted = f.facing;
            f.set_count(kThrowWait);
            throw_finish(6, f.facing, 13, 0);
        }
        return;
    }
    if (step == 1) {
        f.set_count(int8_t(f.count() - 1));
        if (f.count() <= 0) f.step = uint8_t(first + 2);
        return;
    }
    if (frame_last(f)) return move_end_stand(f);
    player_anim_step();
}

void char5_air_throw_body(FighterRecord& f) {
    const bool pad = f.pad_driven != 0;
    switch (f.step) {
    case 0:
        f.step = 1;
        f.facing = pad ? ((f.buttons & kButtonRight) ? 1 : 0) : f.cpu_direction;
        // Both dispatchers count this down first, so the next 12 calls hold the grip still.
        f.hit_stop = 12;
        // The pad's animation was already set by `char5_air_check`.
        if (!pad) player_anim_set(36, 6);
        sound_play(0, kThrowVoice, f.side);
        return;
    case 1:
        obj_move_accel_current();
        // Landing is tested before the event, so a fighter who touches down first finishes on the
        // ground with set 36, variant 8.
        if (f.vy < 0 && player_land_check()) {
            f.step = 2;
            player_anim_set(36, 8);
            f.facing_wanted = f.facing;
            throw_finish(6, f.facing, 14, 0);
            return;
        }
        if ((frame_event(f) & 0x80) != 0) {
            f.action() = 2;
            f.step = pad ? 3 : 4;
            f.substep() = 0;
            f.attacking = 0;
            f.facing_wanted = f.facing;
            if (!pad) f.cpu_attack_request = 0, f.cpu_air_attack_armed = 0;
            throw_finish(4, f.facing, 14, 0);
            return;
        }
        player_anim_step();
        return;
    case 2:
        // The pad goes straight on to the recovery step; the computer plays the finish out here
        // and clears its jump and air attack bytes.
        if (pad) {
            f.step = 3;
            return;
        }
        if (frame_last(f)) {
            f.cpu_air_attack_armed = 0;
            f.cpu_jump_request = 0;
            return player_move_end_land();
        }
        player_anim_step();
        return;
    default:
        if (frame_last(f)) return player_to_stand();
        player_anim_step();
        return;
    }
}

void char5_victory() {
    FighterRecord& f = current_fighter();
    switch (f.substep()) {
    case 0: {
        f.substep() = 1;
        f.facing = uint8_t(f.facing_wanted ^ 1);
        // Four random bits pick one bit of the mask, and a set bit gives pose 1: 8 chances in 16
        // for 0xAAAA, 3 for 0x1044 and 13 for 0xEFBB.
        const uint16_t mask = run_state.special_stage ? 0xAAAA : f.rounds_won == 1 ? 0x1044 : 0xEFBB;
        player_anim_set(kChar5VictorySet, ((mask >> (random_byte() & 15)) & 1) ? 1 : 0);
        return;
    }
    case 1:
        player_anim_step();
        if (frame_event(f) != 0) {
            f.substep() = 2;
            win_pose_flag = 1;
            f.finished = 1;
        }
        return;
    default: {
        const uint8_t c = frame_event(f);
        // Codes 1 to 127 are sound numbers; the turning code 0x80 is 128 and stays silent.
        if (c >= 1 && c <= 127) sound_play(0, c, f.side);
        player_anim_step();
        return;
    }
    }
}

}  // namespace galvo
