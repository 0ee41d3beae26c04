// The computer-play scripts every character's block shares (our own data):
// the main scripts by aggression, the sub-scripts that use no special move,
// the guards and the plain punishes, the choice lists and the chance masks
// of the telling rows; and a character's block made of them and of its own
// scripts, those that start its special moves or its throw.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "games/galvo/engine/cpu/cpu_block.h"

namespace galvo {

// A character's own scripts in its block.
struct CpuOwnScripts {
    const uint8_t* zone;         // sub-script: specials at range and up close
    const uint8_t* far;          // sub-script: a special from far, then a wait until near
    const uint8_t* counter;      // threat kind 0: guard, or counter when near
    const uint8_t* anti_air;     // air attacks: a special against the opponent in the air
    const uint8_t* stunned;      // opportunity kind 4: on a stunned opponent
    const uint8_t* close_throw;  // opportunity kind 1: the throw when near (null: the long form 0x82)
};

// The block: the shared scripts and lists with the character's own, its
// counter chances (4 to 7 bits at level 0 by character) and its reach
// values.
CpuBlockPlan cpu_block_plan(const CpuOwnScripts& own, const ChanceMasks* chance_counter, const uint16_t* distances);

// A character's own sub-script in place of a shared one: the aggression and
// the script's place in that aggression's list (the lists keep their sizes).
struct CpuSubSwap {
    int aggression, slot;
    const uint8_t* script;
};

// `plan` with a character's own touches: its chances of a sub-script by
// level, its sub-scripts in place of shared ones, its third script against
// a projectile and its first one on an opening of kind 0 (null: the shared).
CpuBlockPlan cpu_block_plan_own(CpuBlockPlan plan, const ChanceMasks* chance_script,
                                std::initializer_list<CpuSubSwap> swaps, const uint8_t* shot_answer,
                                const uint8_t* punish);

// The common counter chances of a character from `bits` at level 0.
constexpr ChanceMasks cpu_counter_chances(int bits) { return chance_masks(bits, 32, 28); }

}  // namespace galvo
