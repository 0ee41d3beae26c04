// The port's words that the program, the save record and the game interface
// share: the player's options (lives, music set, volume levels, vibration),
// the score flag and the furthest stage, the copy of the high-score table that
// outlives the program's reset, the two pads' fire key tables, and the two
// words the program keeps in the port (the throw-vibration hold and the remix
// opening's wait). The frame loop's own words are in frame_loop.h.
#pragma once
#include <cstdint>

namespace fennimor {

constexpr int kHighScoreAreaBytes = 130;  // Z80 0xEE00-0xEE81
constexpr int kFireKeys = 8;              // CIRCLE CROSS SQUARE TRIANGLE R1 R2 L1 L2

extern uint16_t lives_setting;  // 0-3: index into the lives table (1, 2, 3, 4)
extern uint8_t remix;           // non-zero: the remixed music set
extern uint8_t score_flag;      // 1 once the top score's middle byte reaches 0x70
extern uint8_t furthest_stage;  // the settings area's furthest-stage byte
extern uint8_t music_level;     // 0..8
extern uint8_t effect_level;    // 0..8
extern uint16_t vibration_on;
extern uint8_t high_score_copy[kHighScoreAreaBytes];
// Entry i = 1 makes button i a fire button of the pad; CROSS alone at start.
extern uint8_t fire_key_table[2][kFireKeys];
extern uint8_t vib_hold;  // raised by the throw sound (or a flying barrel): keeps the throw vibration
extern int remix_wait;    // frames left before the remix opening ends

}  // namespace fennimor
