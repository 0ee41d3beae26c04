// Minimal stand-ins for what pending_f-score.h declares: state bytes that
// start at 0 and calls that only note what they were asked.
#include "games/galvo/engine/pending_f-score.h"

namespace galvo {

uint8_t rounds_to_win = 2;

namespace pending {
int perfect_counts = 0, straight_counts = 0;
int captions_shown = 0;
int forward_sounds = 0, last_forward_sound = 0;
}  // namespace pending

void cleared_caption_show() { ++pending::captions_shown; }

void sound_play_forward(int32_t, int32_t code, int32_t) {
    ++pending::forward_sounds;
    pending::last_forward_sound = code;
}

void bg_ot_clear() {}
void draw_lists_redraw() {}

void recorder_count_perfect() { ++pending::perfect_counts; }
void recorder_count_straight_win() { ++pending::straight_counts; }

}  // namespace galvo
