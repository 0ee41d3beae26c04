// The computer-play scripts every character's block shares (our own data):
// the main scripts by aggression, the sub-scripts that use no special move,
// the guards and the plain punishes, the choice lists and the chance masks
// of the telling rows; and a character's block made of them and of its own
// scripts, those that start its special moves or its throw.
#pragma once
#include <cstdint>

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
CpuBlockSpec cpu_block_spec(const CpuOwnScripts& own, const ChanceMasks* chance_counter, const uint16_t* distances);

// The common counter chances of a character from `bits` at level 0.
constexpr ChanceMasks cpu_counter_chances(int bits) { return chance_masks(bits, 32, 28); }

}  // namespace galvo
