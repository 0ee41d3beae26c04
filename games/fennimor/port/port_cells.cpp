#include "games/fennimor/port/port_cells.h"

#include <cstring>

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

void port_cells_reset() {
    lives_setting = 2;
    remix = 0;
    score_flag = 0;
    furthest_stage = 0;
    music_level = 4;
    effect_level = 4;
    vibration_on = 0;
    std::memset(high_score_copy, 0, sizeof high_score_copy);
    for (auto& table : fire_key_table) {
        std::memset(table, 0, sizeof table);
        table[1] = 1;
    }
    vib_hold = 0;
    remix_wait = 0;
}

}  // namespace fennimor
