// A character's computer play as its data gives it (chance masks, reach
// values, scripts and the choice lists over them), the generators of the
// masks and choice lists, and the entry of the block into a side's
// FighterTable words 21 to 32 in the layout of script_data.h: the 32-bit
// address lists are made at the first entry (addresses are known only when
// the program runs).
#pragma once
#include <array>
#include <cstdint>

#include "games/galvo/engine/cpu/chance.h"
#include "games/galvo/engine/cpu/interpreter_tables.h"
#include "games/galvo/engine/cpu/script_data.h"

namespace galvo {

using CpuMasks = std::array<uint32_t, 32>;
using CpuChoices32 = std::array<uint8_t, 32>;
using CpuChoices64 = std::array<uint8_t, 64>;

// Chances rising (or falling) evenly from `first` bits at level 0 to `last`
// at level `at`, then staying.
constexpr CpuMasks cpu_masks(int first, int last, int at) {
    CpuMasks m{};
    for (int l = 0; l < 32; ++l) {
        const int bits = l >= at ? last : first + ((last - first) * l * 2 + (last > first ? at : -at)) / (2 * at);
        m[size_t(l)] = ai_chance_mask(bits);
    }
    return m;
}

// Sub-script choices over `n` scripts: the first half cycles through them,
// the second (from the second round on) leans on the later ones.
constexpr CpuChoices64 cpu_sub_choices(int n, int shift) {
    CpuChoices64 c{};
    for (int i = 0; i < 32; ++i) {
        c[size_t(i)] = uint8_t(i % n);
        c[size_t(32 + i)] = uint8_t((i / 2 + shift) % n);
    }
    return c;
}
// `first` at the first `count` entries, `other` at the rest.
constexpr CpuChoices32 cpu_split(uint8_t first, int count, uint8_t other) {
    CpuChoices32 c{};
    for (int i = 0; i < 32; ++i) c[size_t(i)] = i < count ? first : other;
    return c;
}
// `a` at the first `na` entries, `b` at the next `nb`, `c` at the rest.
constexpr CpuChoices32 cpu_split3(uint8_t a, int na, uint8_t b, int nb, uint8_t c) {
    CpuChoices32 out{};
    for (int i = 0; i < 32; ++i) out[size_t(i)] = i < na ? a : i < na + nb ? b : c;
    return out;
}
constexpr CpuChoices64 cpu_join(const CpuChoices32& a, const CpuChoices32& b) {
    CpuChoices64 c{};
    for (int i = 0; i < 32; ++i) c[size_t(i)] = a[size_t(i)], c[size_t(32 + i)] = b[size_t(i)];
    return c;
}

constexpr int kCpuMaxSubScripts = 8;
constexpr int kCpuMaxReactionScripts = 4;

// A choice list and the scripts its entries name (unused slots null).
struct CpuSubSet {
    const uint8_t* choices;  // 64 bytes
    const uint8_t* scripts[kCpuMaxSubScripts];
};
struct CpuReactionSet {
    const uint8_t* choices;  // 32 bytes, or 64 for a low-vitality kind
    const uint8_t* scripts[kCpuMaxReactionScripts];
};

// The threat kinds' five groups: kind 0, the projectile kinds, the other
// low-vitality kinds, the air attacks (kinds 6, 23, 24), every other kind.
struct CpuThreatGroups {
    CpuReactionSet plain, shot, mid, air, other;
};

struct CpuPlay {
    const uint32_t* chance_script;
    const uint32_t* chance_grid;  // 5 rows of 32
    const uint32_t* chance_attack;
    const uint32_t* chance_react;
    const uint32_t* chance_follow;
    const uint32_t* chance_counter;
    const uint16_t* distances;  // 96 reach values
    const uint8_t* mains[kCpuAggressions];
    CpuSubSet subs[kCpuAggressions];
    CpuThreatGroups threats;
    CpuReactionSet openings[kAiOpportunityKinds];
};

// The address lists a block is entered with, made once.
struct CpuBlock {
    uint32_t mains[kCpuAggressions];
    uint32_t sets[kCpuAggressions][1 + kCpuMaxSubScripts];
    uint32_t set_words[kCpuAggressions];
    uint32_t threat_scripts[5][kCpuMaxReactionScripts];
    AiChoicePair threats[kAiThreatKinds];
    uint32_t opening_scripts[kAiOpportunityKinds][kCpuMaxReactionScripts];
    AiChoicePair openings[kAiOpportunityKinds];
    bool filled;
};

// Enters `play` into `table` for `character` (its threat kinds: 63 for
// character 9, whose table has no kind 63). A block whose scripts do not
// check out (cpu_script_data_check) is not run: its words stay empty.
void cpu_block_enter(FighterTable& table, const CpuPlay& play, CpuBlock& block, int character);

}  // namespace galvo
