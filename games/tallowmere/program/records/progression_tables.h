// The program's constant tables of the player progression: the game's own
// rows, and rows of our own where the game gives none, a smooth and
// consistent set.
#pragma once
#include <array>
#include <cstdint>

#include "games/tallowmere/program/records/player_fields.h"

namespace tallowmere {

constexpr int kStartParameters = 4;
constexpr int kLevels = kLastLevel + 1;  // 24
constexpr int kAwards = 256;

struct StatsRow {
    uint16_t max_vitality, attack, defence, zero;
};

extern const uint8_t kPlayerRecordTemplate[kPlayerRecordBytes];
extern const uint32_t kFirstExtend[4];     // by extend setting, BCD
extern const uint32_t kExtendInterval[4];  // by extend setting, BCD (setting 3 gives none)
// Indexed class x 4 + the first start parameter, then level.
extern const std::array<std::array<StatsRow, kLevels>, kClasses * kStartParameters> kStats;
extern const uint16_t kWeaponAttackBonus[kClasses][8];
extern const uint16_t kArmourDefenceBonus[kClasses][8];
// Points from a level to the next, BCD: level x 5 + class; level 23 never.
extern const std::array<uint32_t, kLevels * kClasses> kLevelThreshold;
extern const std::array<uint32_t, kAwards> kAwardPoints;  // BCD
extern const std::array<uint8_t, kClasses * kStages> kStageMinimumLevel;
// (second start parameter AND 3) x 32 + stage: weapon; + 16: armour.
extern const std::array<uint8_t, 4 * 32> kStageMinimumEquipment;
extern const uint8_t kPreferredClasses[kStages * kClasses];
// The A5 displacements of the two other players' records.
extern const uint16_t kOtherPlayers[kPlayerCount][2];

// A number 0-99999999 as an 8-digit BCD long.
constexpr uint32_t to_bcd(uint32_t n) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 4, n /= 10) out |= (n % 10) << shift;
    return out;
}

}  // namespace tallowmere
