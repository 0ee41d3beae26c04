// The port's words that the save record and the game interface read and write
// and that the program's top level does not hold: the volume levels, the
// vibration option, the copy of the high-score table that outlives the
// program's reset, and the two pads' fire key tables.
#pragma once
#include <cstdint>

namespace fennimor {

constexpr int kHighScoreAreaBytes = 130;  // Z80 0xEE00-0xEE81
constexpr int kFireKeys = 8;              // CIRCLE CROSS SQUARE TRIANGLE R1 R2 L1 L2

extern uint8_t music_level;   // 0..8
extern uint8_t effect_level;  // 0..8
extern uint16_t vibration_on;
extern uint8_t high_score_copy[kHighScoreAreaBytes];
// Entry i = 1 makes button i a fire button of the pad; CROSS alone at start.
extern uint8_t fire_key_table[2][kFireKeys];

// top_score (Z80 0xEE97) = the score of the first high-score entry.
void derive_top_score();
// Z80 0xEE00-0xEE81 into high_score_copy.
void high_scores_keep();

// The words as at module start (test support).
void port_cells_reset();

}  // namespace fennimor
