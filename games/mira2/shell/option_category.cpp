#include "games/mira2/shell/option_category.h"

#include <algorithm>
#include <new>

#include "games/mira2/shell/option_record.h"

namespace mira2 {
namespace {

constexpr OptionCategoryEntry kEntries[2] = {
    {kOptionDifficulty, 0, kGameLevels},
    {kOptionSoundRemix, 1, 2},
};

// The game level and the music variant of categories 0-3.
constexpr int32_t kPresets[4][2] = {{3, 0}, {7, 0}, {3, 0}, {0, 0}};

const OptionCategoryTable kTable = {
    SHELF_MODULE_TITLE, kCategoryMask, kEntries, 2, &kPresets[0][0], 4, 2,
};

}  // namespace

ModuleOptionCategory::ModuleOptionCategory() : LevelOptionCategory(kTable) {}

void ModuleOptionCategory::Store(int32_t flag) {
    if ((flag & 0xFF) == 0) return;
    LevelOptionCategory::Store(flag);
}

void ModuleOptionCategory::CommitToGame() {
    LevelOptionCategory::CommitToGame();
    ModuleOptionRecord& r = module_area().record;
    // A stored option row from outside (the system data) is held to the
    // options' ranges; the music bit changes alone, so the flags byte keeps
    // the mark of a score past 70000.
    r.options[kOptLevel] = static_cast<uint8_t>(std::clamp<int32_t>(ValueOf(kOptionDifficulty), 0, kGameLevels - 1));
    const uint8_t music = ValueOf(kOptionSoundRemix) == 1 ? kFlagsMusic : 0;
    r.options[kOptFlags] = static_cast<uint8_t>((r.options[kOptFlags] & ~kFlagsMusic) | music);
}

}  // namespace mira2

OptionCategory* game_option_category_create() { return new (std::nothrow) mira2::ModuleOptionCategory(); }
