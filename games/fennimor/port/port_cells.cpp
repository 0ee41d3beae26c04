/*
 * Holds the start values of the shared option words; both volume levels begin at 4, which
 * sound_volume_apply also substitutes for levels above 8.
 */
#include "games/fennimor/port/port_cells.h"

namespace fennimor {

uint16_t lives_setting = 2;
uint8_t remix = 0;
uint8_t score_flag = 0;
uint8_t furthest_stage = 0;
uint8_t music_level = 4;
uint8_t effect_level = 4;
uint16_t vibration_on = 0;
uint8_t high_score_copy[kHighScoreAreaBytes] = {};
uint8_t fire_key_table[2][kFireKeys] = {{0, 1, 0, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0, 0, 0}};
uint8_t vib_hold = 0;
int remix_wait = 0;

}  // namespace fennimor
