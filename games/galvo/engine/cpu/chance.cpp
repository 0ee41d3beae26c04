/*
 * Tests one bit, picked by a random byte, of the mask for the current fighter's computer level, in
 * tables found through its side's fighter table.
 */
#include "games/galvo/engine/cpu/chance.h"

#include <algorithm>
#include <bit>

#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {
namespace {

// `current_fighter` must be set before any chance is taken; `word` is used as an index unchecked.
const uint32_t* side_table(int word) {
    const FighterRecord& f = *hot_state().current_fighter;
    return console::Ref32<const uint32_t>::from_raw(hot_state().fighter_table[f.side & 1].words[word]).get();
}

// The clamp keeps the index inside a table's 32 masks.
int level() { return std::clamp<int>(hot_state().current_fighter->cpu_level, 0, 31); }

}  // namespace

// At level 3 a draw of 0x45 tests bit 5 of `table[3]`.
bool ai_chance(const uint32_t* table) {
    const uint8_t r = random_byte();
    if (!table) return false;
    return (table[level()] >> (r & 31)) & 1;
}

bool ai_chance_word(int word) { return ai_chance(side_table(word)); }

bool ai_opp_chance(int kind) {
    if (kind < 0 || kind >= kAiOpportunityKinds) return false;
    const uint32_t* grid = side_table(kCpuChanceGridWord);
    // Kind 2 at level 5 reads mask 2 * 32 + 5 = 69; a null grid is passed on as null, without the
    // offset, so that `ai_chance` still recognises it.
    return ai_chance(grid ? grid + kind * 32 : nullptr);
}

int ai_chance_bits(uint32_t mask) { return std::popcount(mask); }

}  // namespace galvo
