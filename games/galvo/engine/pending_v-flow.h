// What the versus, training and memory-card screens call of engine parts
// that are not in the tree yet, each with the name and arguments its part
// gives it, and minimal stand-ins (pending_v-flow.cpp) that let the callers
// run and be watched. Each goes when its part lands.
#pragma once
#include <cstdint>

#include "games/galvo/engine/ending/ending.h"  // ending_character, ending_text_running, ending_mode

namespace galvo {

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
