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

// The throw boxes each character's table holds (the tables carry no length):
// as the characters give them (0: 2, 2: 1, 3: 4, 4: 2, 5: 2, 6: 12, 7: 2,
// 8: 6), and for the others one past the highest box their computer's
// throw permissions name (1: 3, 9 to 11: 2).
extern const uint8_t kThrowBoxCounts[12];

// The damage tables by code and level, the score codes, the vitality codes and
// the low-vitality reduction are the hit resolution's (hits/hit_tables.h).

}  // namespace galvo
