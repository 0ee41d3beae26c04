/*
 * Copies the port's shared words during static initialisation and writes that copy back on each
 * call of port_cells_reset, so one test's changes do not reach the next. The copy is constant, so
 * the reset can run any number of times. A word added to the set needs a member here and a line in
 * the reset, or it keeps its last value.
 */
#include "games/fennimor/tests/support/port_cells_reset.h"

#include <cstring>

#include "games/fennimor/port/port_cells.h"

namespace fennimor {
namespace {

// The words as the program's image holds them: they are constant-initialised,
// so they have their start values when this copy is taken, before main.
struct StartWords {
    // The `fennimor::` is needed: without it the name would mean the member itself, which would be
    // initialised from its own unset value.
    uint16_t lives_setting = fennimor::lives_setting;
    uint8_t remix = fennimor::remix;
    uint8_t score_flag = fennimor::score_flag;
    uint8_t furthest_stage = fennimor::furthest_stage;
    uint8_t music_level = fennimor::music_level;
    uint8_t effect_level = fennimor::effect_level;
    uint16_t vibration_on = fennimor::vibration_on;
    uint8_t high_score_copy[kHighScoreAreaBytes];
    uint8_t fire_key_table[2][kFireKeys];
    uint8_t vib_hold = fennimor::vib_hold;
    int remix_wait = fennimor::remix_wait;
    // Arrays cannot be copied by a member initialiser, so these two are filled here.
    StartWords() {
        std::memcpy(high_score_copy, fennimor::high_score_copy, sizeof high_score_copy);
        std::memcpy(fire_key_table, fennimor::fire_key_table, sizeof fire_key_table);
    }
};
const StartWords g_start;

}  // namespace

void port_cells_reset() {
    lives_setting = g_start.lives_setting;
    remix = g_start.remix;
    score_flag = g_start.score_flag;
    furthest_stage = g_start.furthest_stage;
    music_level = g_start.music_level;
    effect_level = g_start.effect_level;
    vibration_on = g_start.vibration_on;
    std::memcpy(high_score_copy, g_start.high_score_copy, sizeof high_score_copy);
    std::memcpy(fire_key_table, g_start.fire_key_table, sizeof fire_key_table);
    vib_hold = g_start.vib_hold;
    remix_wait = g_start.remix_wait;
}

}  // namespace fennimor
