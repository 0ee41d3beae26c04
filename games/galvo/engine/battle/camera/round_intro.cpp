// The round intro's timing on the battle screen.
#include "games/galvo/engine/battle/camera/round_intro.h"

#include "games/galvo/engine/fight/fight_state.h"

namespace galvo {

namespace {
int32_t intro_frames;
int32_t announcement_frames;
}  // namespace

void round_intro_reset() { intro_frames = announcement_frames = 0; }

// The intro count goes back to 0 on any frame the intro is inactive or already done, so raising
// intro_done on frame 30 clears the count on the frame after.
void round_intro_frame() {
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
