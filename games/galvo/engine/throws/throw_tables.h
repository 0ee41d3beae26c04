// The tables of the throws and holds: the spreads of the hold and escape
// counters and of the final throw's stun, the computer's mashing, the
// low-vitality reduction, the score codes, the vitality codes and the damage
// tables of the rules editions.
#pragma once
#include <array>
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

// Low-vitality reduction by the defender's vitality 0 to 30 (32nds taken off).
constexpr int kLowVitalityTop = 30;
extern const uint8_t kLowVitalityReduction[kLowVitalityTop + 1];

// Move codes below 32 index the damage tables; 0 to 16 are used.
constexpr int kDamageCodes = 17;
constexpr int kVitalityCodeBase = 32;
constexpr int kVitalityCodes = 4;
extern const uint8_t kThrowScore1[kDamageCodes];
extern const uint8_t kThrowScore2[kDamageCodes];
extern const uint8_t kVitalityScore[kVitalityCodes];

// A vitality code's damage: `low` up to `limit`, v - (v >> shift) below
// `ceiling`, else `high`.
struct VitalityCode {
    uint8_t shift;
    int16_t limit, low, ceiling, high;
};
extern const VitalityCode kVitalityCodeTable[kVitalityCodes];

// Damage by code and the thrower's level: [0] editions 0 and 1, [1] edition 2.
using DamageTable = std::array<std::array<std::array<uint8_t, kMashLevels>, kDamageCodes>, 2>;
extern const DamageTable kThrowDamage;

}  // namespace galvo
