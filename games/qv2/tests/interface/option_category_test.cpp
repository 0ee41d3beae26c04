// Title 13's option categories: the three categories of the engine's form
// and the mask 49, the loads by game level from row 13 of the option table,
// the commits into row 13 and the game interface's block, and the option
// reset of a wireless game's set-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/interface/interface_block.h"
#include "games/galvo/engine/scores/scores.h"
#include "games/qv2/interfaces/option_category.h"
#include "shell/graphics/option_menu.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/static_areas.h"
#include "shell/save/system_data.h"

namespace qv2 {
namespace {

using galvo::interface_block;

constexpr int kRow = 13;        // title 13's row of the option table
constexpr int kOtherRow = 15;   // the GALVO title's row, which title 13 never touches
constexpr int kDifficultyByte = 32;
constexpr int kTimeLimitByte = 35;
constexpr int kRemixByte = 38;
constexpr int kQz3 = 2;

class OptionCategories : public ::testing::Test {
protected:
    void SetUp() override {
        std::memcpy(store_, SettingsStoreBlock, sizeof store_);
        system_ = *sd.get();
        records_ = galvo::engine_records;
        high_ = galvo::high_score;
        std::memset(SettingsStoreBlock, 0, sizeof SettingsStoreBlock);
        *sd.get() = CSystemData();
        galvo::engine_records_init();
        game_interface_attach();
        ASSERT_NE(game_interface(), nullptr);
    }
    void TearDown() override {
        game_interface_detach();
        galvo::high_score = high_;
        galvo::engine_records = records_;
        *sd.get() = system_;
        std::memcpy(SettingsStoreBlock, store_, sizeof store_);
    }

    static std::unique_ptr<OptionCategory> Create() {
        return std::unique_ptr<OptionCategory>(game_option_category_create());
    }
    void SetLevelWord(int32_t word) { interface_block().settings.words[GameSettings::kGameLevel] = word; }
    void SetRow(int row, std::initializer_list<int32_t> v) {
        std::fill(std::begin(sd->customOptions[row]), std::end(sd->customOptions[row]), 0);
        std::copy(v.begin(), v.end(), sd->customOptions[row]);
    }
    uint8_t OptionByte(int at) { return interface_block().options.bytes[at]; }

    SystemDataRef sd;

private:
    uint8_t store_[sizeof SettingsStoreBlock];
    CSystemData system_;
    galvo::EngineRecords records_;
    int32_t high_ = 0;
};

TEST_F(OptionCategories, TheThreeCategoriesAndTheMaskFortyNine) {
    auto c = Create();
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->CategoryMask(), nullptr);
    EXPECT_EQ(*c->CategoryMask(), 49);
    struct Case {
        int32_t mask, index, count;
    };
    const Case cases[] = {
        {1, 0, 8}, {16, 1, 2}, {32, 2, 2},
        // Masks the object does not offer give index and count 0.
        {2, 0, 0}, {4, 0, 0}, {8, 0, 0}, {64, 0, 0}, {0, 0, 0}, {49, 0, 0},
    };
    for (const Case& k : cases) {
        int32_t index = -7, count = -9;
        c->Lookup(k.mask, &index, &count);
        EXPECT_EQ(index, k.index) << "mask " << k.mask;
        EXPECT_EQ(count, k.count) << "mask " << k.mask;
    }
}

// The shell checks a received option row against the module's categories:
// title 13's counts hold each value to its category.
TEST_F(OptionCategories, TheShellHoldsAnOptionRowToTheCategoriesCounts) {
    struct Case {
        int32_t index, value;
        bool in;
    };
    const Case cases[] = {
        {0, 0, true},  {0, 7, true},  {0, 8, false}, {0, -2, false}, {0, -1, true},
        {1, 1, true},  {1, 2, false}, {2, 1, true},  {2, 2, false},  {3, 99, true},  // no category at 3
    };
    for (const Case& k : cases)
        EXPECT_EQ(option_value_in_range(k.index, k.value), k.in) << "index " << k.index << " value " << k.value;
}

TEST_F(OptionCategories, ALoadTakesTheLevelsPresetsAndTheRowsSoundRemix) {
    struct Case {
        bool written;  // row 13 holds {5, 0, 1}; else never written
        int32_t level_word;
        int32_t v0, v1, v2;
    };
    const Case cases[] = {
        {false, 0, 3, 1, 0},      {false, 1, 7, 1, 0},      {false, 2, 3, 1, 0},
        {true, 0, 3, 1, 1},       {true, 1, 7, 1, 1},       {true, 2, 5, 0, 1},
        {true, 0x0302, 5, 0, 1},  // only the word's low byte is the level
    };
    for (const Case& k : cases) {
        if (k.written) SetRow(kRow, {5, 0, 1});
        else std::fill(std::begin(sd->customOptions[kRow]), std::end(sd->customOptions[kRow]), -1);
        SetRow(kOtherRow, {6, 1, 0});  // another title's row is not read
        SetLevelWord(k.level_word);
        auto c = Create();
        c->Load();
        EXPECT_EQ(c->values[0], k.v0) << k.written << " level " << k.level_word;
        EXPECT_EQ(c->values[1], k.v1) << k.written << " level " << k.level_word;
        EXPECT_EQ(c->values[2], k.v2) << k.written << " level " << k.level_word;
        EXPECT_EQ(c->GetDifficulty(), k.v0);
        EXPECT_EQ(c->GetTimeLimit(), k.v1);
        EXPECT_EQ(c->IsOption32Set(), k.v2 == 1 ? 1 : 0);
    }
}

TEST_F(OptionCategories, ACommitWritesRowThirteenAndTheBlocksOptionBytes) {
    struct Case {
        int32_t level;
        int32_t v0, v1, v2;
        int32_t row0, row1, row2;  // row 13 after, from {5, 0, 1}
    };
    const Case cases[] = {
        {2, 6, 0, 0, 6, 0, 0},  // Custom: the values become the row
        {1, 7, 1, 0, 5, 0, 0},  // Hard: only the sound remix goes into the row
        {0, 3, 1, 1, 5, 0, 1},
    };
    for (const Case& k : cases) {
        SetRow(kRow, {5, 0, 1});
        SetRow(kOtherRow, {6, 1, 0});
        SetLevelWord(0x0400 | k.level);
        auto c = Create();
        c->Load();
        c->values[0] = k.v0;
        c->values[1] = k.v1;
        c->values[2] = k.v2;
        c->Store(1);
        EXPECT_EQ(sd->customOptions[kRow][0], k.row0) << "level " << k.level;
        EXPECT_EQ(sd->customOptions[kRow][1], k.row1) << "level " << k.level;
        EXPECT_EQ(sd->customOptions[kRow][2], k.row2) << "level " << k.level;
        EXPECT_EQ(sd->customOptions[kOtherRow][0], 6);
        EXPECT_EQ(sd->customOptions[kOtherRow][1], 1);
        EXPECT_EQ(sd->customOptions[kOtherRow][2], 0);
        EXPECT_EQ(sd->gameLevel, k.level);
        EXPECT_EQ(interface_block().settings.words[GameSettings::kGameLevel], 0x0400 | k.level);
        EXPECT_EQ(OptionByte(kDifficultyByte), k.v0);
        EXPECT_EQ(OptionByte(kTimeLimitByte), k.v1);
        EXPECT_EQ(OptionByte(kRemixByte), k.v2);
    }
}

TEST_F(OptionCategories, ACommitWithZeroWritesNothing) {
    SetRow(kRow, {5, 0, 1});
    SetLevelWord(2);
    sd->gameLevel = 1;
    const galvo::EngineOptionBlock before = interface_block().options;
    auto c = Create();
    c->Load();
    c->values[0] = 7;
    c->Store(0);
    EXPECT_EQ(sd->customOptions[kRow][0], 5);
    EXPECT_EQ(sd->gameLevel, 1);
    EXPECT_EQ(std::memcmp(interface_block().options.bytes, before.bytes, sizeof before.bytes), 0);
}

TEST_F(OptionCategories, TheWirelessOptionResetTurnsTheSoundRemixOffAndCommits) {
    struct Case {
        int32_t remix, after;
    };
    const Case cases[] = {{1, 0}, {0, 0}};
    for (const Case& k : cases) {
        SetRow(kRow, {4, 0, k.remix});
        SetRow(kOtherRow, {6, 1, 1});
        SetLevelWord(2);
        net_session_option_reset();
        EXPECT_EQ(sd->customOptions[kRow][0], 4) << "remix " << k.remix;
        EXPECT_EQ(sd->customOptions[kRow][1], 0) << "remix " << k.remix;
        EXPECT_EQ(sd->customOptions[kRow][2], k.after) << "remix " << k.remix;
        EXPECT_EQ(sd->customOptions[kOtherRow][2], 1);
        EXPECT_EQ(OptionByte(kDifficultyByte), 4);
        EXPECT_EQ(OptionByte(kTimeLimitByte), 0);
        EXPECT_EQ(OptionByte(kRemixByte), k.after);
        // The settings applied: the QZ3 edition's records and the running
        // copy hold the committed bytes.
        EXPECT_EQ(galvo::engine_records.stored[kQz3].options.bytes[kRemixByte], k.after);
        EXPECT_EQ(galvo::engine_records.current_options.bytes[kDifficultyByte], 4);
        EXPECT_EQ(galvo::engine_records.current_options.bytes[kRemixByte], k.after);
    }
}

}  // namespace
}  // namespace qv2
