/*
 * Holds the numbers behind holds, escapes and throw damage. The spreads are indexed by a random
 * draw from 0 to 31, the mash sets by character and level, and the score and damage tables by move
 * code. All are plain constants except the damage table, which spread_rows fills from the first
 * and last value of each code.
 */
#include "games/galvo/engine/throws/throw_tables.h"

namespace galvo {

// Runs from -9 to 9. Zero fills 14 of the 32 entries, so the bare base is the likeliest start.
const int8_t kHoldSpread[kSpread] = {9,  -6, -3, 0,  0, 3, 6, -3, 3,  0, -9, 6,  0,  0, -6, -9,
                                     0,  6,  0,  0,  0, -3, 0, 3, -3, 0, -6, 3,  0,  0, 0,  9};
// Wider than the hold's spread, from -15 to 15, so escapes vary more in length.
const int8_t kEscapeSpread[kSpread] = {0,  -12, -6, 9,  6,  9, 6,  -6, 9,  0,  12,  0,   -9, -6, 0,  9,
                                       6,  -9,  0,  -6, 15, 0, -9, 6,  -6, 0,  6,   0,   -9, -12, -15, 12};
const int8_t kThrowStunSpread[kSpread] = {1, -1, 2, 0,  1,  0, 0,  -2, 0,  1, -1, -2, 0,  0, 2, 0,
                                          3, -3, -1, 0, 0,  1, 0,  1,  -1, 0, -2, 2,  -2, 2, 0, -1};

// More set bits mean more frequent mashing: levels 0 and 1 have none, level 2 mashes on one draw
// in 32 and level 31 on 22. A strength of 0 never runs the counter down, whatever the mask.
const MashSet kEscapeMash = {
    {2, 2, 0, 2, 2, 0, 5, 1, 6, 2, 1, 0},
    {0x00000000, 0x00000000, 0x00020000, 0x00000800, 0x02000000, 0x00200020, 0x08002000, 0x00200020,
     0x10008004, 0x00400801, 0x80040010, 0x08009002, 0x11002040, 0x02080804, 0x21010201, 0x81020201,
     0x08108408, 0x81040902, 0x08810844, 0x84108411, 0x20821241, 0x082248a4, 0x89041092, 0x49488214,
     0x42816846, 0x55246824, 0xc22c940e, 0x5252654a, 0x4cb1954d, 0x5555d555, 0x6aa4d24d, 0xd7abb6f6}};
const MashSet kHoldMash = {
    {2, 4, 6, 2, 2, 0, 4, 8, 6, 2, 1, 0},
    {0x00000000, 0x00000000, 0x00008000, 0x00100000, 0x00000200, 0x20000040, 0x00020800, 0x80000001,
     0x00038000, 0x10040100, 0x00804010, 0x08200408, 0x21008100, 0x02040402, 0x80808202, 0x08111020,
     0x80808081, 0x12040422, 0x40408508, 0x14108842, 0x84108244, 0x41090889, 0x24442105, 0x408a124a,
     0xa0a228a1, 0x4a985212, 0x85494a91, 0xa914a2a9, 0xae554915, 0xaa7ab499, 0x6e36eb95, 0xedb56957}};

// One entry for each vitality from 0 up, falling from 24 at 0 to 5 down to 4 at 26 to 30.
const uint8_t kLowVitalityReduction[kLowVitalityTop + 1] = {24, 24, 24, 24, 24, 24, 20, 20, 20, 20, 20,
                                                            16, 16, 16, 16, 16, 12, 12, 12, 12, 12, 8,
                                                            8,  8,  8,  8,  4,  4,  4,  4,  4};

const uint8_t kThrowScore1[kDamageCodes] = {1, 1, 1, 2, 2, 14, 15, 15, 3, 3, 1, 3, 3, 4, 4, 16, 5};
const uint8_t kThrowScore2[kDamageCodes] = {14, 14, 14, 21, 21, 22, 23, 23, 16, 16, 14, 16, 16, 17, 17, 24, 7};
const uint8_t kVitalityScore[kVitalityCodes] = {5, 5, 17, 17};

const VitalityCode kVitalityCodeTable[kVitalityCodes] = {
    {1, 20, 10, 60, 30}, {1, 26, 13, 80, 40}, {1, 30, 15, 100, 50}, {2, 40, 30, 100, 75}};

namespace {

// Our damage data: each code rises evenly from its level-0 value to its
// level-31 value.
struct Row {
    uint8_t first, last;
};
// The first index is 0 for editions 0 and 1 together and 1 for edition 2. Equal ends, as in the
// pair of 4s, give the same damage at all levels.
constexpr Row kRows[2][kDamageCodes] = {
    // Editions 0 and 1.
    {{7, 17}, {8, 18}, {10, 22}, {12, 24}, {12, 26}, {14, 28}, {16, 30}, {16, 32}, {18, 34},
     {20, 36}, {4, 4}, {20, 38}, {22, 40}, {24, 42}, {26, 44}, {30, 48}, {40, 55}},
    // Edition 2.
    {{4, 12}, {6, 14}, {8, 18}, {10, 20}, {10, 22}, {12, 24}, {14, 26}, {14, 28}, {16, 30},
     {18, 32}, {4, 4}, {18, 34}, {20, 36}, {22, 38}, {24, 40}, {28, 46}, {34, 56}}};

// Interpolates between the two ends with integer division, which rounds the rise down. The pair 7
// and 17 gives 7 at level 0, 7 + 150 / 31 = 11 at level 15 and exactly 17 at level 31.
constexpr DamageTable spread_rows() {
    DamageTable t{};
    for (int e = 0; e < 2; ++e)
        for (int k = 0; k < kDamageCodes; ++k)
            for (int l = 0; l < kMashLevels; ++l)
                t[e][k][l] = uint8_t(kRows[e][k].first + (kRows[e][k].last - kRows[e][k].first) * l / (kMashLevels - 1));
    return t;
}

}  // namespace

const DamageTable kThrowDamage = spread_rows();

}  // namespace galvo
