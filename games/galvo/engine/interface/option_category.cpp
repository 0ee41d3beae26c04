/*
 * Gives the base option category a table for each title, differing only in the title number, and
 * connects it to the interface block. GameLevel reads the level from the block, and CommitToGame
 * writes the level and the three chosen values back there without touching the engine's own option
 * copies.
 */
#include "games/galvo/engine/interface/option_category.h"

#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/interface/interface_block.h"
#include "shell/save/system_data.h"

namespace galvo {
namespace {

// The middle number of each entry is the index into values that CommitToGame relies on, so a
// changed order here must be changed there too.
constexpr OptionCategoryEntry kEntries[3] = {
    {::kOptionDifficulty, 0, 8},
    {::kOptionTimeLimit, 1, 2},
    {::kOptionSoundRemix, 2, 2},
};

// Difficulty, time limit, sound remix by level: Normal, Hard, Custom.
constexpr int32_t kPresets[3][3] = {{3, 1, 0}, {7, 1, 0}, {3, 1, 0}};

// The presets are passed as a flat pointer with three rows of three, so Hard's difficulty 7 is
// element 3.
constexpr OptionCategoryTable table_of(int32_t title) {
    return {title, kEngineCategoryMask, kEntries, 3, &kPresets[0][0], 3, 3};
}

// One table a title, the last for any title outside the shell's rows.
constexpr OptionCategoryTable kTables[kTitleCount + 1] = {
    table_of(0),  table_of(1),  table_of(2),  table_of(3),  table_of(4),  table_of(5),  table_of(6),
    table_of(7),  table_of(8),  table_of(9),  table_of(10), table_of(11), table_of(12), table_of(13),
    table_of(14), table_of(15), table_of(16), table_of(17), table_of(18), table_of(-1),
};
static_assert(sizeof kTables / sizeof kTables[0] == kTitleCount + 1);

const OptionCategoryTable& table_for(int32_t title) {
    return title >= 0 && title < kTitleCount ? kTables[title] : kTables[kTitleCount];
}

}  // namespace

EngineOptionCategory::EngineOptionCategory(int32_t title) : LevelOptionCategory(table_for(title)), title_(title) {}

void EngineOptionCategory::Lookup(int32_t id, int32_t* index, int32_t* count) {
    *index = 0;
    *count = 0;
    LevelOptionCategory::Lookup(id, index, count);
}

int32_t EngineOptionCategory::GameLevel() {
    return interface_block().settings.words[GameSettings::kGameLevel] & 0xFF;
}

void EngineOptionCategory::CommitToGame() {
    GameInterfaceBlock& b = interface_block();
    int32_t& word = b.settings.words[GameSettings::kGameLevel];
    // Only the low byte is replaced: a word of 0x0301 with level 2 becomes 0x0302, and the upper
    // bits survive.
    word = (word & ~0xFF) | (Level() & 0xFF);
    b.options.bytes[galvo::kOptionDifficulty] = static_cast<uint8_t>(values[0]);
    b.options.bytes[kOptionTimeLimitByte] = static_cast<uint8_t>(values[1]);
    b.options.bytes[galvo::kOptionRemix] = static_cast<uint8_t>(values[2]);
}

}  // namespace galvo
