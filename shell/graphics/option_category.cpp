/*
 * Moves a title's seven option values between the system data, a private copy and the values in
 * force. Loading fills saved_ from the title's stored row, then fills values from saved_ or from a
 * preset row, depending on the level. Storing goes the other way: saved_ is brought up to date,
 * written to the table with the level, and CommitToGame passes the result on.
 */
#include "shell/graphics/option_category.h"

#include <algorithm>

#include "shell/platform/debug_print.h"
#include "shell/platform/settings_store.h"
#include "shell/save/system_data.h"

namespace {

bool title_in_table(int32_t title) { return title >= 0 && title < kTitleCount; }

}  // namespace

LevelOptionCategory::LevelOptionCategory(const OptionCategoryTable& table) : table_(table), mask_(table.mask) {}

// Besides the mask bit, the entry's index must lie in 0..6, so callers may use any result other
// than -1 on the seven-word arrays directly.
int32_t LevelOptionCategory::IndexOf(int32_t id) const {
    if ((mask_ & id) == 0) return -1;
    for (int32_t i = 0; i < table_.entryCount; ++i) {
        const OptionCategoryEntry& e = table_.entries[i];
        if (e.id == id && e.index >= 0 && e.index < kOptionCategoryValues) return e.index;
    }
    return -1;
}

int32_t LevelOptionCategory::ValueOf(int32_t id) const {
    const int32_t index = IndexOf(id);
    return index >= 0 ? values[index] : 0;
}

// Unlike IndexOf, this neither consults the mask nor checks the index, so callers preset both
// outputs and test them afterwards.
void LevelOptionCategory::Lookup(int32_t id, int32_t* index, int32_t* count) {
    for (int32_t i = 0; i < table_.entryCount; ++i) {
        const OptionCategoryEntry& e = table_.entries[i];
        if (e.id == id) {
            *index = e.index;
            *count = e.count;
            return;
        }
    }
    debug_printf("OptionCategory error!!\n");
}

void LevelOptionCategory::ApplyPreset(int32_t level) {
    if (level < 0 || level >= table_.presetRows || table_.presets == nullptr) return;
    const int32_t n = std::min(table_.presetValues, kOptionCategoryValues);
    // Rows are presetValues apart even when fewer are copied: with 3 per row, level 1 starts at
    // word 3 and fills values[0..2], leaving values[3..6] as they were.
    const int32_t* row = table_.presets + level * table_.presetValues;
    std::copy(row, row + n, values);
}

int32_t LevelOptionCategory::GameLevel() { return settings_game_level() & 0xFF; }

void LevelOptionCategory::CommitToGame() { settings_set_game_level(level_); }

void LevelOptionCategory::Load() { LoadForLevel(table_.title, GameLevel()); }

void LevelOptionCategory::LoadForLevel(int32_t title, int32_t level) {
    if (!title_in_table(title)) return;
    SystemDataRef sd;
    const int32_t* stored = sd->customOptions[title];
    // A negative first word marks the whole row as unset.
    if (stored[0] < 0) {
        // Nothing stored for the title yet: the custom values start as the
        // Custom presets.
        ApplyPreset(kOptionLevelCustom);
        std::copy(values, values + kOptionCategoryValues, saved_);
    } else {
        std::copy(stored, stored + kOptionCategoryValues, saved_);
    }
    const int32_t remix = IndexOf(kOptionSoundRemix);
    int32_t kept = 0;
    // The remix value is set aside here because a preset row may overwrite its index; it is put
    // back once the level's values are in place.
    if (remix >= 0) kept = values[remix] = saved_[remix];
    if (level == kOptionLevelCustom) {
        std::copy(saved_, saved_ + kOptionCategoryValues, values);
    } else {
        // Leaving Custom keeps the player's values for the next return to it.
        if (level_ == kOptionLevelCustom) std::copy(values, values + kOptionCategoryValues, saved_);
        ApplyPreset(level);
    }
    if (remix >= 0) values[remix] = kept;
    level_ = level;
}

void LevelOptionCategory::Store(int32_t flag) {
    if (flag == 0) return;
    const int32_t remix = IndexOf(kOptionSoundRemix);
    if (level_ == kOptionLevelCustom) {
        // The table receives saved_, never values, so presets in force under another level don't
        // replace the player's custom choices.
        std::copy(values, values + kOptionCategoryValues, saved_);
    } else if (remix >= 0) {
        saved_[remix] = values[remix];
    }
    if (title_in_table(table_.title)) {
        SystemDataRef sd;
        std::copy(saved_, saved_ + kOptionCategoryValues, sd->customOptions[table_.title]);
        sd->gameLevel = level_;
    }
    CommitToGame();
}
