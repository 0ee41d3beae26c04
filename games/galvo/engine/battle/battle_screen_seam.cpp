/*
 * Two independent counters stand in for the battle's opening. Each runs while its flag asks for
 * it, changes that flag on its last frame (the 30th or the 60th) and returns to 0 on a frame where
 * the flag no longer asks.
 */
#include "games/galvo/engine/battle/battle_screen_seam.h"

#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/pending_f-task.h"

namespace galvo {

uint8_t layer_refresh_flags[3];
uint8_t battle_screen_shown;

namespace {
int32_t intro_frames;
int32_t announcement_frames;
}  // namespace

void battle_screen_reset() { intro_frames = announcement_frames = 0; }

void battle_screen_frame() {
    ++pending::battle_frames;
    battle_screen_shown = 1;
    layer_refresh_flags[0] = layer_refresh_flags[1] = layer_refresh_flags[2] = 0;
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
