// The tables of the throws and holds: the spreads of the hold and escape
// counters and of the final throw's stun, and the computer's mashing.
#pragma once
#include <cstdint>

namespace galvo {

constexpr int kSpread = 32;
extern const int8_t kHoldSpread[kSpread];
extern const int8_t kEscapeSpread[kSpread];
extern const int8_t kThrowStunSpread[kSpread];

// Computer mashing: a strength per character, a bit mask per level (a draw
// & 31 whose bit is set mashes); one set for the held side, one for the holder.
constexpr int kMashLevels = 32;
struct MashSet {
    uint8_t strength[12];
    uint32_t mask[kMashLevels];
};
extern const MashSet kEscapeMash;
extern const MashSet kHoldMash;

// The damage tables by code and level, the score codes, the vitality codes and
// the low-vitality reduction are the hit resolution's (hits/hit_tables.h).

}  // namespace galvo
