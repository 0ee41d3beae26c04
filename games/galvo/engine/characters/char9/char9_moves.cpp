/*
 * Runs character 9's projectile, rising attack, leap and throw as state machines that advance by
 * one frame per call. Progress is kept in the fighter's step, and for the rising attack in substep
 * too, so a special must be entered with both at 0. Both modules call the same bodies, and
 * pad_driven selects the recovery counter, the leap's rows and the routine that ends a move.
 * Animation frame flags drive many of the changes: an event code marks a wait or the moment of a
 * throw, and a negative word marks the last frame. The fighter's char_work bytes hold the rising
 * attack's motion between calls.
 */
#include "games/galvo/engine/characters/char9/char9_moves.h"

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/motion.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/characters/projectile_common.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/throws/throws.h"

namespace galvo {

namespace {

constexpr uint8_t kProjectileType = 4;
// These numbers must match the sets filled in char9_data.cpp. In the leap set, variants 0 to 2 are
// the climb by strength and variant 3 is the fall they share.
constexpr uint8_t kThrowPoseSet = 37, kRiseSet = 38, kLeapSet = 40, kLeapFall = 3;
constexpr int32_t kLaunchSound = 118, kLaunchVoice = 142, kRiseSound = 119, kLandSound = 47;
constexpr int16_t kLeapFallVx = 256, kLeapFallAy = 96;

bool last_frame(const FighterRecord& f) { return f.frame_flags() < 0; }
uint8_t event_code(const FighterRecord& f) { return uint8_t(f.frame_flags() & 0xFF); }

// The pad-driven module counts the recovery in the fighter's timer, the
// computer's in its count.
int16_t recovery_left(const FighterRecord& f) { return f.pad_driven ? f.timer : f.count(); }
void set_recovery(FighterRecord& f, int16_t frames) {
    if (f.pad_driven) {
        f.timer = frames;
    } else {
        // The count takes a signed byte, so the computer's recovery must stay within 127 frames.
        f.set_count(int8_t(frames));
    }
}

void launch(FighterRecord& f, int low) {
    // May give no object. The sounds and the recovery below still follow, so the move ends in the
    // same way without a projectile.
    EffectObject* p = projectile_throw(f, kProjectileType, f.strength);
    if (p != nullptr) {
        if (f.pad_driven) {
            // The pad-driven module hands the object its pixel position only.
            p->x = int32_t(uint32_t(uint16_t(f.x_px())) << 16);
            // The pixel goes into the upper 16 bits with a zero fraction: pixel 40 becomes
            // 0x280000. The unsigned casts keep the shift well defined for a negative pixel.
            p->y = int32_t(uint32_t(uint16_t(f.y_px())) << 16);
            // The pad-driven module runs this for commands 0 and 2, so the variant is 0 or 2 here,
            // but 0 or 1 for the computer.
            effect_fields(p).variant = int8_t(char9_work(f).special_command);
        } else {
            effect_fields(p).variant = int8_t(low);
            hot_state().cur_projectile = p;
        }
    }
    sound_play(0, kLaunchSound, f.side);
    sound_play_arranged(0, kLaunchVoice, f.side);
    set_recovery(f, kChar9ProjectileRecovery[low & 1]);
}

}  // namespace

FighterRecord& char9_fighter() { return *hot_state().current_fighter.get(); }

// The same bytes are read through two layouts; use the one that belongs to the module driving this
// fighter.
Char9Work& char9_work(FighterRecord& f) { return *reinterpret_cast<Char9Work*>(f.char_work); }
Char9CpuWork& char9_cpu_work(FighterRecord& f) { return *reinterpret_cast<Char9CpuWork*>(f.char_work); }

void char9_end_stand(const FighterRecord& f) {
    if (f.pad_driven) {
        player_to_stand();
    } else {
        player_move_end_stand();
    }
}

void char9_projectile_body(FighterRecord& f, int low) {
    switch (f.step) {
    case 0:
        f.step = 1;
        player_anim_set(kThrowPoseSet, uint8_t(low & 1));
        break;
    case 1:
        if (last_frame(f)) {
            // Leaving step 1 at once makes sure the object is launched a single time, although the
            // last frame is held.
            f.step = 2;
            launch(f, low);
        }
        player_anim_step();
        break;
    default:
        // Counts down before the test, so a recovery of 20 ends the move on the 20th call after
        // the launch.
        set_recovery(f, int16_t(recovery_left(f) - 1));
        if (recovery_left(f) == 0) {
            char9_end_stand(f);
            return;
        }
        player_anim_step();
        break;
    }
}

template <class Work>
void char9_rise_body(FighterRecord& f, Work& w, int32_t rise_ax) {
    Char9Rise& rise = w.rise;
    if (f.step == 0) {
        f.step = 1;
        sound_play(0, kLaunchSound, f.side);
        // With 1 here the first rising frame counts down to 0 and plays the rise sound; the frames
        // after it pass 0 and stay silent.
        w.rise_sound_timer = 1;
        const uint8_t s = move_strength(f);
        // Strength 0 starts with 0x40000 across and 0x50000 up, strength 2 with 0x80000 and
        // 0x90000.
        rise = {char9_rise_speeds[s][0], rise_ax, char9_rise_speeds[s][1], kChar9RiseAy};
        player_anim_set(kRiseSet, s);
        return;
    }
    if (f.step != 1) {
        char9_end_stand(f);
        return;
    }
    switch (f.substep()) {
    case 0:
        // The wind-up frame has an event code, so the fighter stays on the ground until a frame
        // without one comes.
        if (event_code(f) == 0) {
            f.substep() = 1;
            f.airborne = 1;
        }
        player_anim_step();
        break;
    case 1:
        // The sideways motion is over once the slowdown has taken vx below 0. Substep 2 moves the
        // fighter vertically only, so it never drifts backwards.
        if (rise.vx < 0) {
            f.substep() = 2;
            player_anim_step();
            break;
        }
        f.y += rise.vy;
        rise.vy += rise.ay;
        f.x += f.facing == 1 ? rise.vx : -rise.vx;
        rise.vx += rise.ax;
        if (--w.rise_sound_timer == 0) sound_play(0, kRiseSound, f.side);
        player_anim_step();
        break;
    case 2:
        f.y += rise.vy;
        rise.vy += rise.ay;
        // The landing is asked for only on the way down; the order of the test keeps the check
        // from running while the fighter still climbs.
        if (rise.vy < 0 && player_land_check()) {
            f.substep() = 3;
            f.airborne = 0;
            sound_play(0, kLandSound, f.side);
            player_anim_step();
        } else if (event_code(f) == 0) {
            // A falling frame with an event code is held here until the landing branch steps past
            // it.
            player_anim_step();
        }
        break;
    default:
        if (last_frame(f)) {
            f.step = 2;
            f.substep() = 0;
            return;
        }
        player_anim_step();
        break;
    }
}

// The template's body is in this source file, so other files can link only to the layouts
// instantiated here. A further work layout needs its own line.
template void char9_rise_body(FighterRecord& f, Char9Work& w, int32_t rise_ax);
template void char9_rise_body(FighterRecord& f, Char9CpuWork& w, int32_t rise_ax);

void char9_leap_body(FighterRecord& f) {
    const bool pad = f.pad_driven != 0;
    switch (f.step) {
    case 0: {
        f.step = 1;
        const int16_t* row = char9_leap_rows[pad ? 0 : 1][move_strength(f)];
        // Rows are written for facing 1 and mirrored for facing 0: the pad-driven strength 1 gives
        // vx 2176 or -2176.
        f.vx = f.facing == 0 ? int16_t(-row[0]) : row[0];
        f.ax = row[1];
        f.vy = row[2];
        f.ay = row[3];
        player_anim_set(kLeapSet, move_strength(f));
        sound_play(0, kLaunchSound, f.side);
        break;
    }
    case 1:
        if (event_code(f) == 0) {
            f.step = 2;
            f.airborne = 1;
        }
        player_anim_step();
        break;
    case 2:
        obj_move_accel_current();
        if (f.vy >= 0) {
            player_anim_step();
            break;
        }
        f.step = 3;
        // Past the top the climb's motion is dropped: every strength falls with the same vx of
        // 256, from a vertical speed of 0.
        f.vx = f.facing == 0 ? int16_t(-kLeapFallVx) : kLeapFallVx;
        f.ax = 0;
        f.vy = 0;
        f.ay = kLeapFallAy;
        player_anim_set(kLeapSet, kLeapFall);
        break;
    case 3:
        obj_move_accel_current();
        if (player_land_check()) {
            f.step = 4;
            f.airborne = 0;
            sound_play(0, kLandSound, f.side);
            player_anim_step();
        } else if (pad ? f.frame_flags() == 0 : event_code(f) == 0) {
            // The pad-driven fall holds on any flagged frame, the computer's
            // only on one with an event code.
            player_anim_step();
        }
        break;
    case 4:
        if (last_frame(f)) {
            f.step = 5;
            break;
        }
        player_anim_step();
        break;
    default:
        char9_end_stand(f);
        break;
    }
}

// The pad-driven module passes 1 and the computer's passes 2, because its step 1 is already the
// plain attack.
void char9_throw_steps(FighterRecord& f, uint8_t first) {
    if (f.step == first) {
        if (event_code(f) != 0) {
            throw_finish(0, uint8_t(f.facing ^ 1), 13, 0);
            f.step = uint8_t(first + 1);
        }
        player_anim_step();
        return;
    }
    if (last_frame(f)) {
        // The held fighter has been carried behind the thrower, so the thrower turns to face it.
        // facing_wanted is set as well so that both agree when standing resumes.
        f.facing ^= 1;
        f.facing_wanted = f.facing;
        char9_end_stand(f);
        return;
    }
    player_anim_step();
}

}  // namespace galvo
