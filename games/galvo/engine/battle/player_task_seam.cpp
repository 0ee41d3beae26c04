// The player task's stand-in (player_task_seam.h).
#include "games/galvo/engine/battle/player_task_seam.h"

#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/screens/between_fights.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/threads/game_threads.h"

namespace galvo {

uint8_t continue_mask = 0;

namespace {
constexpr uint16_t kStart = 0x0800;
constexpr int16_t kContinuePhase = 4, kGameOverPhase = 5;

bool start_pressed(int side) { return (pad_states[side].pressed & kStart) != 0; }

// Works in two stages: the first call that qualifies loads the counters and sets the side's bit in
// continue_mask, and later calls count down. panel_state stays 2 when the count ends, which keeps
// it from starting again within the phase.
void continue_countdown() {
    const int s = continuing_side & 1;
    FighterRecord& f = fighters[s];
    const uint8_t bit = uint8_t(s + 1);
    if (!(continue_mask & bit)) {
        // The countdown starts once the continue screen waits for it (its
        // step 5), for a side out of play that has not counted yet.
        if (game_flow.step < 5 || f.panel_active != 0 || f.panel_state == 2) return;
        f.panel_state = 2;
        f.continue_count = kContinueUnits;
        f.continue_timer = kContinueUnitFrames;
        continue_mask |= bit;
        return;
    }
    // Tested before the timer, so a press on the countdown's last frame still continues.
    if (start_pressed(s)) {
        join_request |= bit;
        active_sides |= bit;
        f.continued = 1;
        continue_mask &= uint8_t(~bit);
        return;
    }
    if (--f.continue_timer > 0) return;
    f.continue_timer = kContinueUnitFrames;
    // A count of 2 sounds at 1 and at 0; the third unit's end gives -1 and closes the countdown
    // silently.
    if (--f.continue_count < 0) {
        continue_mask &= uint8_t(~bit);
        return;
    }
    sound_request(kContinueUnitSound, 0, 0);
}

}  // namespace

void player_task_frame() {
    if (game_flow.mode != 1) return;
    // Clearing the sides first lets the next line move the mark from 1 to 2 in the same frame.
    if (game_flow.phase == kGameOverPhase && game_over_mark == 1) active_sides = 0;
    if (game_over_mark == 1 && (active_sides & 3) == 0) game_over_mark = 2;
    if (game_flow.phase == kContinuePhase) return continue_countdown();
    // Reached only outside the continue phase: dropping the 2 lets a later continue screen count
    // again.
    for (FighterRecord& f : fighters) f.panel_state = f.panel_state == 2 ? 0 : f.panel_state;
    if (game_flow.phase != 2 || play_kind != kPlayArcade || (active_sides & 3) == 0) return;
    for (int s = 0; s < 2; ++s)
        if (!(active_sides & (1 << s)) && start_pressed(s)) join_request |= uint8_t(s + 1);
}

void player_task() {
    for (;;) {
        player_task_frame();
        // Without this sleep the frame-counted timers would run down at once.
        task_sleep(1);
    }
}

}  // namespace galvo
