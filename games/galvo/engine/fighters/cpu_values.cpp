/*
 * Works out a computer fighter's aggression and reaction delays for the current fighter, which
 * must be set in the hot state first. Aggression is the lower of a vitality class and a clock
 * class, while each delay adds a random part to a base chosen by level.
 */
#include "games/galvo/engine/fighters/cpu_values.h"

#include <algorithm>

#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/run/run_state.h"

namespace galvo {

uint8_t vitality_class(int16_t vitality) {
    // The lowest vitality of classes 1 to 7.
    constexpr int16_t kClassStart[7] = {3, 37, 54, 71, 88, 105, 122};
    uint8_t c = 0;
    while (c < 7 && vitality >= kClassStart[c]) ++c;
    return c;
}

void cpu_aggression_update() {
    FighterRecord* f = hot_state().current_fighter.get();
    if (scripted_scene) {
        f->cpu_aggression = 7;
        return;
    }
    // k - 1: the clock's tens digit, 7 from 70 up.
    const int by_clock = std::min(round_work.round_clock / 10, 7);
    // Vitality 60 is class 3 and a clock of 25 gives 2, so the aggression is 2.
    f->cpu_aggression = int16_t(std::min<int>(vitality_class(f->vitality), by_clock));
}

void cpu_delays_roll() {
    FighterRecord* f = hot_state().current_fighter.get();
    const uint32_t address = hot_state().fighter_table[f->side & 1].words[kCpuDelaysWord];
    const int8_t* table = console::Ref32<const int8_t>::from_raw(address).get();
    if (!table) return;  // no computer module filled the side's table
    const int level = std::clamp<int>(f->cpu_level, 0, 31);
    for (int i = 0; i < 8; ++i) {
        // The sum is narrowed to a signed byte before the test: 100 + 50 becomes -106, and the
        // delay is then 1.
        const int8_t v = int8_t(table[i * 32 + level] + table[(8 + i) * 32 + (random_byte() & 31)]);
        f->cpu_delays[i] = v <= 0 ? int8_t(1) : v;
    }
}

}  // namespace galvo
