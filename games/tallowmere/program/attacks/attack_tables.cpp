// The player attacks' constant tables (attack_tables.h).
#include "games/tallowmere/program/attacks/attack_tables.h"

#include <algorithm>
#include <array>

namespace tallowmere {

namespace {

template <typename T, size_t N>
const T& at(const std::array<T, N>& table, int i) {
    // With 8 rows an index of 12 reads row 7 and -3 reads row 0. N is cast to int first so that
    // the comparison with a negative index stays signed.
    return table[static_cast<size_t>(std::clamp(i, 0, static_cast<int>(N) - 1))];
}

// Classes 0 to 2 read the first three waits; an index of 3 or more is clamped to the final 0, no
// wait.
constexpr std::array<uint8_t, 4> kForwardWaits = {5, 6, 10, 0};

// The offsets by class, then kind: ground dx, dy, air dx, dy.
constexpr std::array<std::array<ShotOffsets, 8>, 3> kForwardOffsets = {{
    {{{40, 40, 40, 56}, {42, 40, 42, 56}, {42, 40, 42, 56}, {48, 40, 40, 56}, {50, 40, 42, 56}, {48, 40, 40, 56},
      {48, 40, 40, 56}, {50, 40, 42, 56}}},
    {{{40, 44, 40, 56}, {41, 44, 41, 56}, {42, 44, 42, 56}, {43, 44, 43, 56}, {44, 44, 44, 56}, {45, 44, 45, 56},
      {46, 44, 46, 56}, {47, 44, 47, 56}}},
    {{{32, 28, 28, 36}, {33, 28, 29, 36}, {34, 28, 30, 36}, {35, 28, 31, 36}, {36, 28, 32, 36}, {37, 28, 33, 36},
      {38, 28, 34, 36}, {39, 28, 35, 36}}},
}};

constexpr std::array<int16_t, 8> kStraightSpeeds = {1088, 1152, 1312, 1376, 1536, 1600, 1664, 1824};
// Lifetimes fall as the speeds rise, so speed times lifetime stays close: 1088 x 42 = 45696 for
// the slowest and 1824 x 26 = 47424 for the fastest. Change the two tables together.
constexpr std::array<uint16_t, 8> kStraightLifetimes = {42, 39, 36, 33, 31, 29, 27, 26};

// Rows 0-3 are blades, 4-6 volleys and 7 the swing. The volley rows must stay at 4-6, because
// volley_shot subtracts 4 from the same kind to find its own row.
constexpr std::array<WeaponRow, 8> kWeaponRows = {{
    {WeaponMode::blade, 0, 0, 0, 28, 34, 896, 0, 38},
    {WeaponMode::blade, 0, 3, 8, 28, 34, 1152, 6, 38},
    {WeaponMode::blade, 1, 0, 0, 22, 28, 1536, 12, 37},
    {WeaponMode::blade, 1, 3, 9, 22, 28, 1792, 17, 37},
    {WeaponMode::volley, 2, 2, 0, 42, 38, 0, 0, 42},
    {WeaponMode::volley, 2, 3, 8, 43, 40, 0, 0, 42},
    {WeaponMode::volley, 2, 3, 9, 43, 40, 0, 0, 42},
    {WeaponMode::swing, 3, 0, 8, 43, 40, 0, 33, 39},
}};

// Kinds 4, 5, 6; by i = 0-3.
constexpr std::array<std::array<VolleyShot, 4>, 3> kVolley = {{
    {{{4, 15, 59}, {8, 10, 69}, {16, 5, 64}, {32, 0, 59}}},
    {{{5, 35, 79}, {10, 30, 89}, {20, 25, 84}, {40, 20, 79}}},
    {{{6, 35, 79}, {12, 30, 89}, {24, 25, 84}, {48, 20, 79}}},
}};

// Rows 0-9 of the bolt table, 0-7 of the fountain table: each row steps from
// row 0 by the column's step.
constexpr std::array<int16_t, 5> kBoltBase = {70, 80, 60, 70, 60}, kBoltStep = {8, 10, 4, 5, 4};
constexpr std::array<int16_t, 5> kFountainBase = {70, 70, 56, 60, 56}, kFountainStep = {5, 8, 2, 4, 2};
constexpr int kBoltRows = 10, kFountainRows = 8;

// First values of the rock table's groups of 12 (counting up by 2).
constexpr std::array<std::array<int16_t, 3>, 5> kRockFirst = {
    {{36, 60, 46}, {70, 56, 80}, {40, 64, 50}, {74, 60, 84}, {20, 44, 30}}};
constexpr int kRockRows = 12;

constexpr std::array<int16_t, 4> kBurstHeights = {64, 44, 28, 12};

int clamp_row(int row, int rows) { return std::clamp(row, 0, rows - 1); }
int clamp_column(int column) { return std::clamp(column, 0, 4); }

}  // namespace

uint8_t forward_shot_wait(int c) { return at(kForwardWaits, c); }

int16_t forward_shot_speed(int c, int entry) {
    const int e = std::clamp(entry, 0, 15);
    // With a random entry, class 1 gets 768 in 3 cases of 16, 1024 in 9 and 1280 in 4. The other
    // classes get 640 in 4, 896 in 8 and 1280 in 4. Entry 15 gives 1280 for all of them.
    if (c == 1) return e <= 2 ? 768 : e <= 11 ? 1024 : 1280;
    return e <= 3 ? 640 : e <= 11 ? 896 : 1280;
}

ShotOffsets forward_shot_offsets(int c, int k) { return at(at(kForwardOffsets, c), k); }

// Kinds 0-2 give sequence 0, kinds 3-4 give 4, and higher kinds give 8.
int forward_shot_sequence(int k) { return k <= 2 ? 0 : k <= 4 ? 4 : 8; }

int16_t straight_shot_speed(int s) { return at(kStraightSpeeds, s); }
uint16_t straight_shot_lifetime(int s) { return at(kStraightLifetimes, s); }

const WeaponRow& weapon_row(int k) { return at(kWeaponRows, k); }
// Kind 5 becomes row 1; kind 2 becomes -2 and is clamped to row 0.
VolleyShot volley_shot(int k, int i) { return at(at(kVolley, k - 4), i); }

int16_t bolt_power(int row, int column) {
    const int c = clamp_column(column);
    // Row 9 of column 1 gives 80 + 10 x 9 = 170, the table's highest power; a higher row gives the
    // same.
    return static_cast<int16_t>(kBoltBase[c] + kBoltStep[c] * clamp_row(row, kBoltRows));
}
int16_t fountain_power(int row, int column) {
    const int c = clamp_column(column);
    // The fountain has two rows fewer than the bolt, so rows 8 and 9 read as row 7: column 1 stops
    // at 70 + 8 x 7 = 126.
    return static_cast<int16_t>(kFountainBase[c] + kFountainStep[c] * clamp_row(row, kFountainRows));
}
int16_t rock_power(int group, int variant, int row) {
    // Group 1, variant 2 starts at 80 and reaches 80 + 2 x 11 = 102 in the last row.
    return static_cast<int16_t>(at(at(kRockFirst, group), variant) + 2 * clamp_row(row, kRockRows));
}
int16_t burst_height(int index) { return at(kBurstHeights, index); }

}  // namespace tallowmere
