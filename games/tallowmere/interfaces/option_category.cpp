/*
 * Describes the game's option menu to the shell's level-based category class through constant
 * tables, and writes the chosen values back. The base class works on the values; CommitToGame then
 * puts them into the settings block without touching game_options.
 */
#include "games/tallowmere/interfaces/option_category.h"

#include <new>

#include "games/tallowmere/interfaces/settings_area.h"

namespace tallowmere {
namespace {

constexpr OptionCategoryEntry kEntries[4] = {
    {kOptionDifficulty, 0, 8},
    {kOptionPlayer, 1, 8},
    {kOptionExtend, 2, 3},
    {kOptionSoundRemix, 3, 2},
};

// Difficulty, option 1, bonus lives, music by level: Normal, Hard, Custom.
constexpr int32_t kPresets[3][4] = {{3, 2, 2, 0}, {7, 0, 0, 0}, {3, 2, 2, 0}};

const OptionCategoryTable kTable = {
    SHELF_MODULE_TITLE, kCategoryMask, kEntries, 4, &kPresets[0][0], 3, 4,
};

const char* const kExtendTexts[3][3] = {
    {"1ST  320000", "EVERY  450000", "CONTINUE 540000"},
    {"1ST  160000", "EVERY  400000", "CONTINUE 400000"},
    {"1ST  200000", "EVERY  450000", "CONTINUE 450000"},
};

}  // namespace

COptionCategoryImpl::COptionCategoryImpl() : LevelOptionCategory(kTable) {}

void COptionCategoryImpl::GetExtend(const char* const** texts, int32_t* count) {
    int32_t v = ValueOf(kOptionExtend);
    // A value outside the three rows uses the last one, so -1 and 5 both show "1ST  200000".
    if (v < 0 || v > 2) v = 2;
    *texts = kExtendTexts[v];
    *count = 3;
}

void COptionCategoryImpl::CommitToGame() {
    SettingsArea& a = settings_area();
    // The level goes in the shell's settings words, the four values in the game's record; they
    // follow the order of kEntries.
    a.settings.words[GameSettings::kGameLevel] = Level();
    a.record.difficulty = static_cast<uint8_t>(values[0]);
    a.record.option1 = static_cast<uint8_t>(values[1]);
    a.record.bonus_lives = static_cast<uint8_t>(values[2]);
    a.record.music_option = static_cast<uint8_t>(values[3]);
}

}  // namespace tallowmere

OptionCategory* game_option_category_create() { return new (std::nothrow) tallowmere::COptionCategoryImpl(); }
