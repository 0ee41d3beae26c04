// What the versus, training and memory-card screens call of engine parts
// that are not in the tree yet, each with the name and arguments its part
// gives it, and minimal stand-ins (pending_v-flow.cpp) that let the callers
// run and be watched. Each goes when its part lands.
#pragma once
#include <cstdint>

#include "games/galvo/engine/pending_f-record.h"  // ending_character

namespace galvo {

// Ending flow (its frame: screens/ending_seam.h; its started flag:
// screens/between_fights.h; its character: pending_f-record.h): its
// text-running flag and its mode flag (the training's closing screen raises
// and lowers it).
extern uint8_t ending_text_running;
extern uint8_t ending_mode;

// The shell's play recorder: the copied counter of versus matches (at most
// 99999999), and a player's score noted for the result screens (nothing in
// play mode 3).
void recorder_count_total();
void recorder_note_score(int32_t player);

// What the stand-ins were asked, for the tests of their callers.
namespace pending {
extern int totals_counted, scores_noted;
void flow_reset();
}  // namespace pending

}  // namespace galvo
