/*
 * Defines the port's shared words with their start values, and copies the high-score table and its
 * first score within and out of Z80 memory.
 */
#include "games/fennimor/interfaces/port_cells.h"

#include <cstring>

#include "games/fennimor/program/program_ram.h"
#include "games/fennimor/program/z80_machine.h"

namespace fennimor {

uint8_t music_level = 4;
uint8_t effect_level = 4;
uint16_t vibration_on = 0;
uint8_t high_score_copy[kHighScoreAreaBytes] = {};
uint8_t fire_key_table[2][kFireKeys] = {{0, 1, 0, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0, 0, 0}};

// Takes the first entry as the best without comparing, so the table must already be in order.
void derive_top_score() {
    for (int i = 0; i < 3; ++i) Z80Memory[static_cast<uint16_t>(kTopScore + i)] = Z80Memory[static_cast<uint16_t>(kHighScoreTable + i)];
}

void high_scores_keep() { std::memcpy(high_score_copy, &Z80Memory.bytes[kHighScoreTable], kHighScoreAreaBytes); }

// Repeats the initialisers above, so both must change together; Z80 memory is left alone.
void port_cells_reset() {
    music_level = 4;
    effect_level = 4;
    vibration_on = 0;
    std::memset(high_score_copy, 0, sizeof high_score_copy);
    for (auto& table : fire_key_table) {
        std::memset(table, 0, sizeof table);
        table[1] = 1;
    }
}

}  // namespace fennimor
