/*
 * Builds the progression tables at compile time from short formulas and a few literal rows, then
 * exports them under the names the progression code indexes. Point values are turned into BCD
 * here, so the BCD routines can take table entries by address. Table sizes match the masks and
 * clamps of the readers, so the two must change together.
 */
#include "games/tallowmere/program/records/progression_tables.h"

namespace tallowmere {

// A record set up from the template is active (+0) and in the game (+1).
const uint8_t kPlayerRecordTemplate[kPlayerRecordBytes] = {1, 1};

// Setting 1 gives lives at 160000, then 560000, then 960000 points. Setting 3 gives none, and its
// marker is not a BCD number.
const uint32_t kFirstExtend[4] = {to_bcd(200000), to_bcd(160000), to_bcd(320000), kBcdNever};
const uint32_t kExtendInterval[4] = {to_bcd(450000), to_bcd(400000), to_bcd(450000), kBcdNever};

namespace {

// Class 0 with start parameter 0 runs from 40, 8, 6 at level 0 to 96, 30, 29
// at level 23; the other classes and parameters lean one way or another.
constexpr uint16_t lerp(int from, int to, int level) { return static_cast<uint16_t>(from + (to - from) * level / kLastLevel); }

// Class and parameter shift a whole curve without changing its slope. Class 3 with parameter 1 has
// shifts of 10, 5 and 2, so it runs from 50, 13, 8 to 106, 35, 31. The lowest start value is a
// defence of 3; a shift that took one below 0 would wrap in the unsigned fields.
constexpr auto make_stats() {
    std::array<std::array<StatsRow, kLevels>, kClasses * kStartParameters> t{};
    for (int c = 0; c < kClasses; ++c)
        for (int p = 0; p < kStartParameters; ++p)
            for (int l = 0; l < kLevels; ++l) {
                const int vit = 4 * c - 2 * p, att = 2 * c - p, def = 3 * (c % 2) - p;
                t[c * kStartParameters + p][l] = {lerp(40 + vit, 96 + vit, l), lerp(8 + att, 30 + att, l),
                                                  lerp(6 + def, 29 + def, l), 0};
            }
    return t;
}
constexpr auto kStatsData = make_stats();
static_assert(kStatsData[0][0].max_vitality == 40 && kStatsData[0][0].attack == 8 && kStatsData[0][0].defence == 6);
static_assert(kStatsData[0][23].max_vitality == 96 && kStatsData[0][23].attack == 30 && kStatsData[0][23].defence == 29);

constexpr uint32_t kThresholdLevel0[kClasses] = {32000, 28000, 24000, 20000, 28000};
constexpr uint32_t kThresholdLevel22[kClasses] = {420000, 410000, 400000, 390000, 415000};

// The entries are steps to add, not totals. Class 3 at level 11 gets 20000 + 370000 x 11 / 22 =
// 205000. Multiplying before dividing keeps the precision and still fits 32 bits.
constexpr auto make_thresholds() {
    std::array<uint32_t, kLevels * kClasses> t{};
    for (int l = 0; l < kLevels; ++l)
        for (int c = 0; c < kClasses; ++c) {
            const uint32_t a = kThresholdLevel0[c], b = kThresholdLevel22[c];
            t[l * kClasses + c] = l == kLastLevel ? kBcdNever : to_bcd(a + (b - a) * static_cast<uint32_t>(l) / 22);
        }
    return t;
}
constexpr auto kThresholdData = make_thresholds();

constexpr uint32_t kFirstAwards[10] = {40, 80, 100, 200, 240, 280, 300, 320, 360, 400};

// All 256 entries are filled because the index is a whole byte of D1. From entry 10 on they rise
// by 500: entry 10 pays 500, entry 12 pays 1500 and entry 255 pays 123000.
constexpr auto make_awards() {
    std::array<uint32_t, kAwards> t{};
    for (int i = 0; i < kAwards; ++i) t[i] = to_bcd(i < 10 ? kFirstAwards[i] : 500 * static_cast<uint32_t>(i - 9));
    // Award 23 pays the stage-clear bonus's tens of time (1000 points each: the
    // bonus is the time x 100).
    t[23] = to_bcd(1000);
    return t;
}
constexpr auto kAwardData = make_awards();

// Stages 0-11 give levels 0, 1, 3, 4 and so on up to 16; stages 12-15 then rise by one each, from
// 17 to 20. The classes share the same values.
constexpr auto make_minimum_levels() {
    std::array<uint8_t, kClasses * kStages> t{};
    for (int c = 0; c < kClasses; ++c)
        for (int s = 0; s < kStages; ++s) t[c * kStages + s] = static_cast<uint8_t>(s < 12 ? s + s / 2 : 17 + (s - 12));
    return t;
}
constexpr auto kMinimumLevelData = make_minimum_levels();

// Weapons rise every second stage up to 7 and armour every third up to 5, the same for all four
// parameters.
constexpr auto make_minimum_equipment() {
    std::array<uint8_t, 4 * 32> t{};
    for (int p = 0; p < 4; ++p)
        for (int s = 0; s < kStages; ++s) {
            t[p * 32 + s] = static_cast<uint8_t>(s / 2 > 7 ? 7 : s / 2);
            t[p * 32 + 16 + s] = static_cast<uint8_t>(s / 3 > 7 ? 7 : s / 3);
        }
    return t;
}
constexpr auto kMinimumEquipmentData = make_minimum_equipment();

}  // namespace

// These copies have constant initialisers, so the tables are ready before any start-up code runs.
const std::array<std::array<StatsRow, kLevels>, kClasses * kStartParameters> kStats = kStatsData;
const std::array<uint32_t, kLevels * kClasses> kLevelThreshold = kThresholdData;
const std::array<uint32_t, kAwards> kAwardPoints = kAwardData;
const std::array<uint8_t, kClasses * kStages> kStageMinimumLevel = kMinimumLevelData;
const std::array<uint8_t, 4 * 32> kStageMinimumEquipment = kMinimumEquipmentData;

const uint16_t kWeaponAttackBonus[kClasses][8] = {
    {0, 2, 4, 6, 8, 10, 12, 15}, {0, 1, 3, 5, 7, 9, 11, 13}, {0, 2, 4, 7, 9, 12, 14, 17},
    {0, 2, 3, 5, 7, 8, 10, 12}, {0, 3, 5, 8, 10, 13, 15, 18}};
const uint16_t kArmourDefenceBonus[kClasses][8] = {
    {0, 2, 4, 6, 8, 10, 12, 14}, {0, 1, 2, 4, 5, 6, 8, 9}, {0, 3, 5, 8, 10, 13, 15, 18},
    {0, 2, 4, 5, 7, 9, 11, 12}, {0, 3, 6, 9, 12, 15, 18, 21}};

// Each row names all five classes once. Two other players can block two of them at most, so the
// search finds a free class by its third try.
const uint8_t kPreferredClasses[kStages * kClasses] = {
    2, 3, 1, 4, 0, 2, 3, 1, 4, 0, 2, 3, 1, 4, 0, 2, 3, 1, 4, 0, 2, 3, 1, 4, 0, 2, 3, 1, 4, 0, 2, 3, 1, 4, 0, 2, 3, 1, 4, 0,
    2, 3, 1, 4, 0, 2, 3, 1, 4, 0, 2, 3, 1, 4, 0, 2, 3, 1, 4, 0, 2, 3, 1, 4, 0, 2, 3, 1, 4, 0, 2, 3, 1, 4, 0, 2, 3, 1, 4, 0};

// Row n leaves out record n itself. The displacements are literals and must follow the player
// records if those move.
const uint16_t kOtherPlayers[kPlayerCount][2] = {{0x9500, 0x9600}, {0x9400, 0x9600}, {0x9400, 0x9500}};

}  // namespace tallowmere
