/*
 * Ends the round intro and its announcement by counting frames: while a flag is up its counter
 * runs, the frame that reaches the limit sets intro_done or clears round_start_flags[0], and a
 * flag that is down puts its counter back to 0.
 */
#include "games/galvo/engine/battle/round_intro_seam.h"

#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/pending_f-task.h"

namespace galvo {

namespace {
int32_t intro_frames;
int32_t announcement_frames;
}  // namespace

void round_intro_reset() { intro_frames = announcement_frames = 0; }

void round_intro_frame() {
    ++pending::battle_frames;
    if (round_intro_active && !intro_done) {
        if (++intro_frames >= kIntroFrames) intro_done = 1;
    } else {
        intro_frames = 0;
    }
    if (round_start_flags[0]) {
        if (++announcement_frames >= kAnnouncementFrames) round_start_flags[0] = 0;
    } else {
        announcement_frames = 0;
    }
}

}  // namespace galvo
