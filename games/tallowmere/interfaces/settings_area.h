// TALLOWMERE's settings block: 452 bytes of the shell's shared settings
// block, stored in the system save data, so the layout is a stored format.
// The shell's GameSettings first (keys, display words, game level), then the
// 4-byte settings record and one high-score table per game level in score
// block form (program/records/score_block.h).
//
// The area lies at byte 13752, the last 452 bytes before the shell's volume
// words at 14204, clear of the other titles' regions.
#pragma once
#include <cstddef>
#include <cstdint>

#include "games/tallowmere/program/records/score_block.h"
#include "shell/platform/settings_store.h"

namespace tallowmere {

constexpr size_t kSettingsAreaOffset = 13752;
constexpr int kGameLevels = 3;

struct SettingsRecord {
    uint8_t difficulty;    // option 0
    uint8_t option1;
    uint8_t bonus_lives;   // option 2
    uint8_t music_option;  // 0 or 1
};

struct SettingsArea {
    GameSettings settings;                            // 0..279
    SettingsRecord record;                            // 280..283
    uint8_t tables[kGameLevels][kScoreBlockBytes];    // 284..451, by game level
};
static_assert(sizeof(SettingsArea) == 452, "the settings block is 452 bytes");
static_assert(offsetof(SettingsArea, record) == 280);
static_assert(offsetof(SettingsArea, tables) == 284);
static_assert(kSettingsAreaOffset + sizeof(SettingsArea) <= kSettingsBgmVolumeOffset);

constexpr SettingsRecord kDefaultSettingsRecord = {3, 2, 2, 0};

SettingsArea& settings_area();

// The game level word as an index of the tables: a level the area cannot hold
// (a damaged save, a peer's settings) reads as level 0.
int settings_area_level(const SettingsArea& area);

// One level's default table (score block form): 100000, 80000, 50000, 10000,
// 5000, 1000 and 900 points.
void high_score_table_defaults(uint8_t (&table)[kScoreBlockBytes]);

}  // namespace tallowmere
