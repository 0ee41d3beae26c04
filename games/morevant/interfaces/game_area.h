// MOREVANT's region of the shell's settings store: GameSettings, then the
// game's 25-byte area, which the shell saves with the system data. A stored
// format: the offsets bind.
//
//   +0..+3   option record bytes +0x104..+0x107 (defaults 2, 4, 2, 0)
//   +4..+5   the progress word, signed (0)
//   +8, +9   option record bytes +0x10A, +0x10B (8, 8)
//   +12..+19 the button layout: the game's 8 inputs, 0 none or action 1-3
//            (1 shot, 2 jump, 3 weapon change; defaults 1, 2, 1, 0, 0, 0, 0, 0)
//   +24      the music-set flag (the track remap flag), 0 or 1
#pragma once
#include <cstddef>
#include <cstdint>

#include "shell/platform/settings_store.h"

namespace morevant {

constexpr int kGameAreaBytes = 25;
constexpr int kLayoutInputs = 8;

struct GameArea {
    uint8_t options[4];
    uint8_t progress[2];
    uint8_t unused6[2];
    uint8_t volumes[2];
    uint8_t unused10[2];
    uint8_t layout[kLayoutInputs];
    uint8_t unused20[4];
    uint8_t music_set;
};
static_assert(sizeof(GameArea) == kGameAreaBytes);
static_assert(offsetof(GameArea, volumes) == 8 && offsetof(GameArea, layout) == 12);
static_assert(offsetof(GameArea, music_set) == 24);

struct SettingsRegion {
    GameSettings settings;
    GameArea area;
};
static_assert(offsetof(SettingsRegion, area) == 280);

// Where the region lies in the shared block: after VANTREL's region (16 to
// 1528), in the free bytes below PELLAM's at 4904.
constexpr size_t kSettingsRegionOffset = 1536;
static_assert(kSettingsRegionOffset % 4 == 0);
static_assert(kSettingsRegionOffset + sizeof(SettingsRegion) <= 4904);

SettingsRegion& settings_region();
inline GameArea& game_area() { return settings_region().area; }

}  // namespace morevant
