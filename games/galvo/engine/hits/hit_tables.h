// The read-only tables of the hit resolution: damage by class and attacker
// level (one table for GALVO rules, one for the others), the special classes
// that take a share of the defender's vitality, the spread added at random,
// the low-vitality reduction, the handicap divisors, the weak-spot
// multipliers, the score entries and the block table.
#pragma once
#include <cstdint>

namespace galvo {

constexpr int kDamageClasses = 17;  // table classes 0-16
constexpr int kSpecialClasses = 4;  // classes 32-35
constexpr int kSpreadRows = 20;
constexpr int kLevels = 32;
constexpr int kLowVitalityTop = 30;
constexpr int kBlockClasses = 3;
constexpr int kWeakSpotEntries = 5;

extern const uint8_t damage_galvo[kDamageClasses][kLevels];
extern const uint8_t damage_other[kDamageClasses][kLevels];

// Shift s, low limit L, low value vL, high limit H, high value vH.
struct SpecialClass {
    uint8_t shift, low_limit, low_value, high_limit, high_value, spare[3];
};
extern const SpecialClass special_classes[kSpecialClasses];

extern const int8_t damage_spread[kSpreadRows][32];
extern const uint8_t low_vitality_reduction[kLowVitalityTop + 1];
extern const uint8_t handicap_divisors[8];

// Score entries of a hit by table class, and their bit-7 alternates; the
// same for the special classes.
extern const uint8_t hit_score_entries[kDamageClasses];
extern const uint8_t hit_score_alternates[kDamageClasses];
extern const uint8_t special_score_entries[kSpecialClasses];

// By the defender frame's block class and (attack level & 3) x 3 + body box:
// 0 not blocked, positive blocked, negative blocked with chip damage.
extern const int8_t block_table[kBlockClasses][12];

// Weak-spot damage under QZ3 rules by frame byte 21.
int32_t weak_spot_multiply(int32_t damage, uint8_t index);

}  // namespace galvo
