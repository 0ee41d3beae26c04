// What the basic states read of the current fighter and the round in every
// step: the current fighter, the round's decision, the need to turn, the
// held directions, the running animation frame, and an animation switch
// that keeps the running frame's timer.
#pragma once
#include <cstdint>

#include "games/galvo/engine/anim/anim_frames.h"
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/states/basic_states.h"

namespace galvo::states {

inline FighterRecord& current() { return *hot_state().current_fighter; }
inline bool round_decided() { return round_work.round_winner != 0; }
inline bool turn_needed() { return current().facing_wanted != current().facing; }
inline bool down_held() { return (current().buttons & kButtonDown) != 0; }
inline bool sideways_held() { return (current().buttons & (kButtonLeft | kButtonRight)) != 0; }
inline bool non_qz3() { return current().rules_edition() != 0; }

// The running frame's event code (low byte of its flag word); the last frame
// of an animation has a negative flag word.
inline uint8_t frame_event() { return uint8_t(current().frame_flags() & 0xFF); }
inline bool anim_ended() { return current().frame_flags() < 0; }
inline bool crouching_frame() {
    const auto* frame = reinterpret_cast<const FighterFrame*>(current().anim.get());
    return frame && frame->crouching != 0;
}

// Starts `animation` (variant `variant`) with the frame timer left as it ran.
inline void anim_keep_timer(uint8_t animation, uint8_t variant) {
    const uint16_t timer = current().frame_timer();
    player_anim_set(animation, variant);
    current().frame_timer() = timer;
}

// Guard steps: 0 standing held, 1 standing released, 2 crouching held,
// 3 crouching released, each with its animation; a switch keeps the timer.
inline void guard_step_set(bool crouching, bool released) {
    constexpr uint8_t kGuardAnim[2][2] = {{kAnimGuard, kAnimGuardRelease},
                                          {kAnimCrouchGuard, kAnimCrouchGuardRelease}};
    current().step = uint8_t(2 * crouching + released);
    anim_keep_timer(kGuardAnim[crouching][released], 0);
}

}  // namespace galvo::states
