/*
 * Describes the three options and their level presets to the shell's LevelOptionCategory, and
 * writes the chosen values into the game settings area on a commit.
 */
#include "games/pellam/interfaces/option_category.h"

#include <new>

#include "games/pellam/interfaces/settings_area.h"

namespace pellam {
namespace {

// The order here is the order of the preset columns and of values[] in CommitToGame, so the three
// must change together: Hard's row {3, 0, 0} means difficulty 3, lives 0, music source 0.
constexpr OptionCategoryEntry kEntries[3] = {
    {kOptionDifficulty, 0, 4},
    {kOptionPlayer, 1, 5},
    {kOptionSoundRemix, 2, 2},
};

// DIFFICULTY, PLAYER, SOUND REMIX by level: Normal, Hard, Custom's first
// values, and a fourth row of zeros.
constexpr int32_t kPresets[4][3] = {{1, 2, 0}, {3, 0, 0}, {1, 2, 0}, {0, 0, 0}};

const OptionCategoryTable kTable = {
    SHELF_MODULE_TITLE, kCategoryMask, kEntries, 3, &kPresets[0][0], 4, 3,
};

}  // namespace

CPellamOptionCategory::CPellamOptionCategory() : LevelOptionCategory(kTable) {}

int32_t CPellamOptionCategory::GameLevel() {
    return reinterpret_cast<const uint8_t*>(&settings_area())[kAreaGameLevelByte];
}

void CPellamOptionCategory::CommitToGame() {
    GameSettingsArea& a = settings_area();
    // Made before the first write and alive until the function ends, so it spans all four writes.
    const SettingsAreaChange change(a);
    reinterpret_cast<uint8_t*>(&a)[kAreaGameLevelByte] = static_cast<uint8_t>(Level());
    a.difficulty_option = static_cast<uint8_t>(values[0]);
    a.lives_option = static_cast<uint8_t>(values[1]);
    a.music_source = static_cast<uint8_t>(values[2]);
}

}  // namespace pellam

OptionCategory* game_option_category_create() { return new (std::nothrow) pellam::CPellamOptionCategory(); }
