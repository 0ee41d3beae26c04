// What the versus, training and memory-card screens call of engine parts
// that are not in the tree yet, each with the name and arguments its part
// gives it, and minimal stand-ins (pending_v-flow.cpp) that let the callers
// run and be watched. Each goes when its part lands.
#pragma once
#include <cstdint>

namespace galvo {

// Ending flow: the ending's frame, its started flag (the round-end screens'
// too), its character, its text-running flag and its mode flag (the
// training's closing screen lowers it).
void ending_frame();
extern uint8_t ending_started;
extern uint8_t ending_character;
extern uint8_t ending_text_running;
extern uint8_t ending_mode;

// Stage order and round start: the run's two screen words (the first the
// palette set number the ending's scenes load).
extern int16_t run_screen_words[2];

// The shell's play recorder: the copied counter of versus matches (at most
// 99999999), and a player's score noted for the result screens (nothing in
// play mode 3).
void recorder_count_total();
void recorder_note_score(int32_t player);

// What the stand-ins were asked, for the tests of their callers.
namespace pending {
extern int ending_frames, totals_counted, scores_noted;
void flow_reset();
}  // namespace pending

}  // namespace galvo
