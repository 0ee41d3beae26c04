// The base of the games' option categories, with a game of its own here: title
// 3, offering DIFFICULTY (index 0, 3 values), PLAYER (index 1, 9 values) and
// TIME LIMIT (index 4, 2 values), but no sound remix, with two preset values
// for Normal and Hard and a Custom row. What a level puts in force, what a
// commit stores, and the lookup.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "shell/graphics/option_category.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/static_areas.h"
#include "shell/save/system_data.h"
#include "testing/fake_game/fake_game.h"

namespace {

constexpr OptionCategoryEntry kEntries[] = {{kOptionDifficulty, 0, 3}, {kOptionPlayer, 1, 9}, {kOptionTimeLimit, 4, 2}};
constexpr int32_t kPresets[3][2] = {{1, 5}, {2, 1}, {0, 3}};
constexpr OptionCategoryTable kTable = {3, kOptionDifficulty | kOptionPlayer | kOptionTimeLimit, kEntries, 3,
                                        &kPresets[0][0], 3, 2};

class Category : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(SettingsStoreBlock, 0, sizeof SettingsStoreBlock);
        fake_game::reset();
        game_interface_attach();
        *sd.get() = CSystemData();
    }
    void TearDown() override { game_interface_detach(); }
    std::vector<int32_t> values() const { return std::vector<int32_t>(c.values, c.values + 7); }
    std::vector<int32_t> row(int title) const {
        return std::vector<int32_t>(sd_const()->customOptions[title], sd_const()->customOptions[title] + 7);
    }
    const CSystemData* sd_const() const { return CSharedInstance<CSystemData>::Existing(); }

    SystemDataRef sd;
    LevelOptionCategory c{kTable};
};

TEST_F(Category, LevelsPutTheirPresetsOrTheStoredRowInForce) {
    const int32_t stored[7] = {2, 8, 6, 6, 1, 6, 6};
    std::copy(stored, stored + 7, sd->customOptions[3]);
    struct Case {
        int32_t level;
        std::vector<int32_t> want;
    };
    // No sound remix offered: nothing keeps the stored row's value at index 2.
    const Case cases[] = {
        {0, {1, 5, 0, 0, 0, 0, 0}},
        {1, {2, 1, 0, 0, 0, 0, 0}},
        {2, {2, 8, 6, 6, 1, 6, 6}},
    };
    for (const Case& k : cases) {
        LevelOptionCategory fresh{kTable};
        fresh.LoadForLevel(3, k.level);
        EXPECT_EQ(std::vector<int32_t>(fresh.values, fresh.values + 7), k.want) << "level " << k.level;
        EXPECT_EQ(fresh.Level(), k.level);
    }
}

TEST_F(Category, AnUnwrittenRowStartsAsTheCustomPresets) {
    c.LoadForLevel(3, 2);
    EXPECT_EQ(values(), (std::vector<int32_t>{0, 3, 0, 0, 0, 0, 0}));
    EXPECT_EQ(std::vector<int32_t>(c.Saved(), c.Saved() + 7), values());
}

TEST_F(Category, ATitleOutsideTheTableChangesNothing) {
    c.values[0] = 9;
    for (int32_t title : {-1, 19, 1000}) {
        c.LoadForLevel(title, 1);
        EXPECT_EQ(c.values[0], 9) << "title " << title;
        EXPECT_EQ(c.Level(), 0);
    }
}

TEST_F(Category, StoreWritesTheGamesRowAndTheLevel) {
    c.LoadForLevel(3, 2);
    c.values[4] = 1;
    c.Store(1);
    EXPECT_EQ(row(3), (std::vector<int32_t>{0, 3, 0, 0, 1, 0, 0}));
    EXPECT_EQ(row(2), std::vector<int32_t>(7, -1)) << "another title's row";
    EXPECT_EQ(sd->gameLevel, 2);
    EXPECT_EQ(settings_game_level(), 2);

    // Away from Custom, without a sound remix, the row stays as stored.
    c.LoadForLevel(3, 0);
    c.values[1] = 7;
    c.Store(1);
    EXPECT_EQ(row(3)[1], 3);
    EXPECT_EQ(settings_game_level(), 0);
}

TEST_F(Category, LookupAndTheValuesOfTheCategories) {
    int32_t index = -1, count = -1;
    c.Lookup(kOptionTimeLimit, &index, &count);
    EXPECT_EQ(index, 4);
    EXPECT_EQ(count, 2);
    index = count = 55;
    c.Lookup(kOptionSoundRemix, &index, &count);
    EXPECT_EQ(index, 55);
    EXPECT_EQ(count, 55);
    c.values[0] = 2;
    c.values[1] = 8;
    c.values[2] = 1;
    EXPECT_EQ(c.GetDifficulty(), 2);
    EXPECT_EQ(c.GetPlayers(), 8);
    EXPECT_EQ(c.IsOption32Set(), 0) << "value 2 is not a sound remix here";
    EXPECT_EQ(*c.CategoryMask(), 19);
    c.ApplyPreset(3);  // no such row
    EXPECT_EQ(c.values[0], 2);
}

}  // namespace
