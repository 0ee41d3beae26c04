// Character 5's spinning kick, step by step, on any work area that keeps
// its spin fields (`spin_strength`, `spin_period`, `spin_period_max`,
// `spin_period_step`, `spin_frame_timer`, `spin_frame`, `spin_hold`): the
// start pose, the take-off (896 toward the facing, 1024 up with gravity 96
// from the ground, level from the air), the spin speeding up frame by
// frame to full speed, its frames there, a 12-frame hover, the descent
// slowing again, and the landing pose to the stand. Each edition's module
// runs it on its own work area.
#pragma once
#include <cstdint>

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/motion.h"
#include "games/galvo/engine/characters/char5/char5.h"
#include "games/galvo/engine/characters/char5/char5_moves.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/run/difficulty.h"
#include "games/galvo/engine/sound/sound.h"

namespace galvo {

namespace char5_spin {
constexpr int16_t kSpinSpeed = 896, kTakeOffVy = 1024, kTakeOffAy = 96, kDescentVy = -1024, kDescentAy = -96;
constexpr int8_t kHoverFrames = 12;
constexpr int32_t kSpinVoice = 115, kSpinSound = 37, kLandSound = 47;

// The next spin frame: its time by the period, its image, its sound when
// marked last, one motion step.
template <class Work>
inline void next_spin_frame(FighterRecord& f, Work& w, bool air) {
    w.spin_frame_timer = uint8_t(w.spin_period / 256);
    const uint8_t s = uint8_t(w.spin_strength % 3);
    player_anim_set(air ? kChar5AirSpinSets[s] : kChar5GroundSpinSets[s], uint8_t(w.spin_frame & 7));
    if (frame_last(f)) sound_play(0, kSpinSound, f.side);
    obj_move_accel_current();
}

}  // namespace char5_spin

template <class Work>
void char5_spin_run(FighterRecord& f, Work& w, bool air) {
    using namespace char5_spin;
    const uint8_t s = uint8_t(w.spin_strength % 3);
    switch (f.step) {
    case 0:
        f.step = 1;
        player_anim_set(kChar5SpinStartSet, air ? 1 : 0);
        [[fallthrough]];
    case 1:
        if (frame_last(f)) {
            f.step = 2;
            w.spin_frame = 0;
            w.spin_period = w.spin_period_max = char5_spin_first_period[s];
            w.spin_period_step = decltype(w.spin_period_step)(char5_spin_period_step[s]);
            w.spin_hold = char5_spin_hold[s];
            f.vx = int16_t(toward_facing(f, kSpinSpeed));
            f.ax = 0;
            f.vy = air ? -1 : kTakeOffVy;
            f.ay = air ? 0 : kTakeOffAy;
            cpu_level_points_add();
            f.airborne = 1;
            sound_play(0, kSpinVoice, f.side);
        }
        player_anim_step();
        return;
    case 2:
        f.step = 3;
        next_spin_frame(f, w, air);
        return;
    case 3:
        if (f.vy < 0) f.vy = f.ay = 0;  // the hover
        if (--w.spin_frame_timer != 0) {
            obj_move_accel_current();
            return;
        }
        w.spin_period = uint16_t(w.spin_period - w.spin_period_step);
        w.spin_frame = uint8_t((w.spin_frame + 1) & 7);
        if (w.spin_period < 256) {
            w.spin_period = 256;
            f.step = 4;
        }
        next_spin_frame(f, w, air);
        return;
    case 4:
        if (w.spin_hold-- == 1) {
            f.step = 5;
            f.set_count(kHoverFrames);
            obj_move_accel_current();
            return;
        }
        w.spin_frame = uint8_t((w.spin_frame + 1) & 7);
        next_spin_frame(f, w, air);
        return;
    case 5:
        f.set_count(int8_t(f.count() - 1));
        if (f.count() < 0) {
            if (player_land_check()) {
                f.step = 6;
                player_anim_set(kChar5SpinLandSet, air ? 1 : 0);
                player_anim_step();
                return;
            }
            f.vy = kDescentVy;
            f.ay = kDescentAy;
        }
        if (--w.spin_frame_timer != 0) {
            obj_move_accel_current();
            return;
        }
        w.spin_period = uint16_t(w.spin_period + w.spin_period_step);
        if (w.spin_period > w.spin_period_max) w.spin_period = w.spin_period_max;
        w.spin_frame = uint8_t((w.spin_frame + 1) & 7);
        next_spin_frame(f, w, air);
        return;
    default:
        if (frame_last(f)) {
            sound_play(0, kLandSound, f.side);
            f.airborne = 0;
            return move_end_stand(f);
        }
        player_anim_step();
        return;
    }
}

}  // namespace galvo
