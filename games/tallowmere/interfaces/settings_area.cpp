/*
 * Gives typed access to the game's part of the shell's settings store and supplies default high
 * scores. Other code shares this one area by reference, so a write through it changes the store
 * itself.
 */
#include "games/tallowmere/interfaces/settings_area.h"

#include <cstring>

#include "shell/platform/static_areas.h"

namespace tallowmere {
namespace {

// Scores in 68000 order (most significant BCD pair first), names of our own.
struct DefaultEntry {
    uint8_t score[4];
    uint8_t name[3];
    uint8_t last;
};
// Ordered best first, as merging expects. The first score's bytes read as BCD 00100000, or 100000
// points, and name codes count from A as 0.
constexpr DefaultEntry kDefaultTable[kHighScoreTableEntries] = {
    {{0x00, 0x10, 0x00, 0x00}, {19, 0, 11}, 0},   // TAL
    {{0x00, 0x08, 0x00, 0x00}, {11, 14, 22}, 1},  // LOW
    {{0x00, 0x05, 0x00, 0x00}, {12, 4, 17}, 2},   // MER
    {{0x00, 0x01, 0x00, 0x00}, {4, 11, 5}, 3},    // ELF
    {{0x00, 0x00, 0x50, 0x00}, {3, 22, 0}, 4},    // DWA
    {{0x00, 0x00, 0x10, 0x00}, {22, 8, 25}, 0},   // WIZ
    {{0x00, 0x00, 0x09, 0x00}, {2, 11, 4}, 1},    // CLE
};
static_assert(sizeof(kDefaultTable) == kScoreBlockBytes);

}  // namespace

SettingsArea& settings_area() {
    return *reinterpret_cast<SettingsArea*>(&SettingsStoreBlock[kSettingsAreaOffset]);
}

int settings_area_level(const SettingsArea& area) {
    const int32_t level = area.settings.words[GameSettings::kGameLevel];
    // A level outside the tables reads as 0, so the result can index them directly.
    return level >= 0 && level < kGameLevels ? level : 0;
}

void high_score_table_defaults(uint8_t (&table)[kScoreBlockBytes]) {
    // The array reference keeps sizeof at the full table size, where a pointer would give only its
    // own.
    std::memcpy(table, kDefaultTable, sizeof table);
}

}  // namespace tallowmere
