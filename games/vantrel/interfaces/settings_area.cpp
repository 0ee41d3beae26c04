/*
 * Lays the game's settings area over the shell's shared block at byte 16 and picks the high-score
 * table from the level word stored in it.
 */
#include "games/vantrel/interfaces/settings_area.h"

#include <algorithm>

#include "shell/platform/static_areas.h"

namespace vantrel {

static_assert(kSettingsAreaOffset >= kSettingsAutoSaveOffset + 4);
static_assert(kSettingsAreaOffset + sizeof(SettingsArea) <= kSettingsStoreSize);
static_assert(kSettingsAreaOffset % alignof(SettingsArea) == 0);
static_assert(kCardTailFirst + kCardTailBytes == kCardRecordSize);

SettingsArea& settings_area() {
    return *reinterpret_cast<SettingsArea*>(&SettingsStoreBlock[kSettingsAreaOffset]);
}

int settings_area_level(const SettingsArea& area) {
    const int32_t level = area.settings.words[GameSettings::kGameLevel];
    // A level of -1 reads as 0, and 7 as 2.
    return std::clamp<int32_t>(level, 0, kGameLevels - 1);
}

int32_t stage_select_switch() { return settings_area().stage_select; }

}  // namespace vantrel
