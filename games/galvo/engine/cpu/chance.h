// The computer's chances: a 32-bit mask per computer level, one random draw,
// success when bit (draw AND 31) of the level's mask is set.
#pragma once
#include <cstdint>

#include "games/galvo/engine/characters/fighter_table.h"

namespace galvo {

// The FighterTable words of the computer's chance tables.
constexpr int kCpuChanceScriptWord = fighter_table_word::cpu_chance_script;
constexpr int kCpuChanceGridWord = fighter_table_word::cpu_chance_grid;
constexpr int kCpuChanceAttackWord = fighter_table_word::cpu_chance_attack;
constexpr int kCpuChanceReactWord = fighter_table_word::cpu_chance_react;
constexpr int kCpuChanceFollowWord = fighter_table_word::cpu_chance_follow;
constexpr int kCpuChanceCounterWord = fighter_table_word::cpu_chance_counter;

// The rows of `cpu_chance_grid`: opportunity kinds 0..4.
constexpr int kAiOpportunityKinds = 5;

// One chance on the current fighter's `cpu_level` (0..31) with a table of 32
// masks; the draw is made even when `table` is null (no computer module),
// which never succeeds.
bool ai_chance(const uint32_t* table);
// The same with the table of a FighterTable word of the fighter's side.
bool ai_chance_word(int word);
// A chance with row `kind` of `cpu_chance_grid`; a kind without a row draws
// nothing and fails.
bool ai_opp_chance(int kind);

// The number of set bits of a mask: the chance in 32.
int ai_chance_bits(uint32_t mask);

// A mask of `bits` set bits (0..32) for the characters' chance tables: the
// bits are spread over the draw values (13 apart, modulo 32), so a mask of
// more bits holds every bit of a mask of fewer.
constexpr uint32_t ai_chance_mask(int bits) {
    uint32_t m = 0;
    for (int i = 0; i < bits && i < 32; ++i) m |= 1u << ((i * 13) & 31);
    return m;
}

}  // namespace galvo
