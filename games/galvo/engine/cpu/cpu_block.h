// What a character's computer-play block is built from (our own data, in
// the layout of script_data.h): chance masks rising or falling by level,
// choice lists, reach values, and the 32-bit pointer lists of words 21 to 32
// made from the character's scripts at its first entry.
#pragma once
#include <array>
#include <cstdint>

#include "games/galvo/engine/cpu/chance.h"
#include "games/galvo/engine/cpu/interpreter_tables.h"
#include "games/galvo/engine/cpu/script_data.h"

namespace galvo {

using ChanceMasks = std::array<uint32_t, 32>;
using Choices32 = std::array<uint8_t, 32>;
using Choices64 = std::array<uint8_t, 64>;

// Chances rising (or falling) evenly from `first` bits at level 0 to `last`
// at level `at`, then staying.
constexpr ChanceMasks chance_masks(int first, int last, int at) {
    ChanceMasks m{};
    for (int l = 0; l < 32; ++l) {
        const int bits = l >= at ? last : first + ((last - first) * l * 2 + (last > first ? at : -at)) / (2 * at);
        m[size_t(l)] = ai_chance_mask(bits);
    }
    return m;
}

// Sub-script choices over n scripts: the first half cycles through them, the
// second (from the second round on) leans on the later ones.
constexpr Choices64 sub_choices(int n, int shift) {
    Choices64 c{};
    for (int i = 0; i < 32; ++i) {
        c[size_t(i)] = uint8_t(i % n);
        c[size_t(32 + i)] = uint8_t((i / 2 + shift) % n);
    }
    return c;
}
// `first` at the first `count` entries, `other` at the rest.
constexpr Choices32 choice_split(uint8_t first, int count, uint8_t other) {
    Choices32 c{};
    for (int i = 0; i < 32; ++i) c[size_t(i)] = i < count ? first : other;
    return c;
}
// `a` at the first `na` entries, `b` at the next `nb`, `c` at the rest.
constexpr Choices32 choice_split3(uint8_t a, int na, uint8_t b, int nb, uint8_t c) {
    Choices32 out{};
    for (int i = 0; i < 32; ++i) out[size_t(i)] = i < na ? a : i < na + nb ? b : c;
    return out;
}
// The two halves of a 64-byte list.
constexpr Choices64 choice_join(const Choices32& a, const Choices32& b) {
    Choices64 c{};
    for (int i = 0; i < 32; ++i) c[size_t(i)] = a[size_t(i)], c[size_t(32 + i)] = b[size_t(i)];
    return c;
}

// Reach by threat kind: the first ten as given, then the common values.
std::array<uint16_t, kAiReachKinds> cpu_reaches(const uint16_t (&first)[10]);

// A choice list (32 or 64 bytes) and the scripts its entries name.
constexpr int kCpuListScripts = 13;
struct CpuScriptList {
    const uint8_t* choices;
    std::array<const uint8_t*, kCpuListScripts> scripts;
};

// A character's block: main scripts and sub-script sets by aggression; the
// threat lists by kind (kind 0; the projectile kinds; the other low-vitality
// kinds; the air attacks 6, 23 and 24; every other kind), the first three
// with 64-byte choice lists; the opportunity lists of kinds 0 to 4; the
// chance masks (the grid five rows) and the reach values.
struct CpuBlockPlan {
    std::array<const uint8_t*, kCpuAggressions> mains;
    std::array<CpuScriptList, kCpuAggressions> subs;
    CpuScriptList threat_plain, threat_shot, threat_mid, threat_air, threat_other;
    std::array<CpuScriptList, kAiOpportunityKinds> openings;
    const ChanceMasks* chance_script;
    const ChanceMasks* chance_attack;
    const ChanceMasks* chance_react;
    const ChanceMasks* chance_follow;
    const ChanceMasks* chance_counter;
    const ChanceMasks* chance_grid;  // kAiOpportunityKinds rows
    const uint16_t* distances;       // kAiReachKinds values
};

// The pointer lists of one block, filled from its plan at its first entry.
struct CpuBlock {
    uint32_t mains[kCpuAggressions];
    uint32_t sets[kCpuAggressions][1 + kCpuListScripts];
    uint32_t set_words[kCpuAggressions];
    uint32_t threat_lists[5][kCpuListScripts];
    AiChoicePair threats[kAiThreatKinds];
    uint32_t opening_lists[kAiOpportunityKinds][kCpuListScripts];
    AiChoicePair openings[kAiOpportunityKinds];
    bool filled;
};

// Words 21 to 32 of `table` from the block (the shared delay table in 32).
void cpu_block_enter(FighterTable& table, CpuBlock& block, const CpuBlockPlan& plan);

// A computer-driven init's entry of its character's block: `enter`, then,
// when the block does not check out for `character`, words 21 to 32 emptied
// (a block that fails is not run).
void cpu_block_enter_checked(FighterTable& table, int character, void (*enter)(FighterTable& table));

}  // namespace galvo
