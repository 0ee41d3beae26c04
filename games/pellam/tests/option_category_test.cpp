// PELLAM's option categories: the level presets, the load of a level against
// the stored custom values (the sound remix keeps its own), the commit into
// the system data and the settings area, and the lookup.
#include <gtest/gtest.h>

#include <vector>

#include "games/pellam/interfaces/option_category.h"
#include "games/pellam/tests/interfaces_fixture.h"
#include "shell/platform/settings_store.h"

namespace {

using pellam::mem;

// Each test gets a new category built on default settings that were already applied to the game.
// Tests pass 7 to LoadForLevel because store_row writes row 7 of customOptions. Levels 0, 1 and 2
// take part here, and level 2 is the one called Custom, whose values come from the stored row.
class OptionCategoryTest : public pellam_test::InterfacesTest {
protected:
    void SetUp() override {
        InterfacesTest::SetUp();
        settings_reset_defaults();
        settings_apply_to_game();
        category = static_cast<pellam::CPellamOptionCategory*>(game_option_category_create());
        ASSERT_NE(category, nullptr);
    }
    void TearDown() override {
        // TearDown also runs when the assertion in SetUp failed; category is then null and the
        // delete does nothing. The object goes before the base fixture takes down what it was
        // built on.
        delete category;
        InterfacesTest::TearDown();
    }
    std::vector<int32_t> current() const { return {category->values[0], category->values[1], category->values[2]}; }
    std::vector<int32_t> saved() const {
        return {category->Saved()[0], category->Saved()[1], category->Saved()[2]};
    }
    // Writes the system data only. The category sees the row at its next load, so call this before
    // LoadForLevel.
    void store_row(int32_t a, int32_t b, int32_t c) {
        sd->customOptions[7][0] = a;
        sd->customOptions[7][1] = b;
        sd->customOptions[7][2] = c;
    }

    pellam::CPellamOptionCategory* category = nullptr;
};

TEST_F(OptionCategoryTest, PresetsByLevel) {
    const std::vector<std::pair<int32_t, std::vector<int32_t>>> cases = {
        {0, {1, 2, 0}}, {1, {3, 0, 0}}, {2, {1, 2, 0}}, {3, {0, 0, 0}}};
    for (const auto& [level, values] : cases) {
        // 9 occurs in no preset row, so a value that ApplyPreset failed to write would show.
        category->values[0] = category->values[1] = category->values[2] = 9;
        category->ApplyPreset(level);
        EXPECT_EQ(current(), values) << "level " << level;
    }
    category->ApplyPreset(4);  // no such row
    EXPECT_EQ(current(), (std::vector<int32_t>{0, 0, 0}));
    // 35 is 32 + 2 + 1, the same three category bits that Lookup knows.
    EXPECT_EQ(*category->CategoryMask(), 35);
}

TEST_F(OptionCategoryTest, LoadWithNothingStoredGivesTheCustomPresets) {
    category->Load();  // level 0, row never written
    // A row that was never written counts as the custom preset, not as three zeros, so even the
    // saved values come out as 1, 2, 0.
    EXPECT_EQ(saved(), (std::vector<int32_t>{1, 2, 0}));
    EXPECT_EQ(current(), (std::vector<int32_t>{1, 2, 0}));
    EXPECT_EQ(category->Level(), 0);
}

// Traced for 0 -> 1: the row is 0, 4, 1 and the preset of level 1 is 3, 0, 0. The first two values
// come from the preset and the third from the row, giving 3, 0, 1, while the saved values stay 0,
// 4, 1. Level 2 takes the whole row.
TEST_F(OptionCategoryTest, LoadForLevelTakesPresetsButTheStoredSoundRemix) {
    struct Case {
        int32_t from_level, level;
        std::vector<int32_t> want_current, want_saved;
    };
    const Case cases[] = {
        {0, 0, {1, 2, 1}, {0, 4, 1}},
        {0, 1, {3, 0, 1}, {0, 4, 1}},
        {0, 2, {0, 4, 1}, {0, 4, 1}},
        {2, 1, {3, 0, 1}, {0, 4, 1}},  // leaving Custom keeps its values
    };
    for (const Case& c : cases) {
        store_row(0, 4, 1);
        // One category object serves all cases, so this load sets the level that the next one
        // leaves.
        category->LoadForLevel(7, c.from_level);
        category->LoadForLevel(7, c.level);
        EXPECT_EQ(current(), c.want_current) << c.from_level << " -> " << c.level;
        EXPECT_EQ(saved(), c.want_saved) << c.from_level << " -> " << c.level;
        EXPECT_EQ(category->Level(), c.level);
    }
}

// Leaving level 2 copies the edited values into the saved ones before the preset replaces them: 0,
// 4, 1 with the first set to 2 is saved as 2, 4, 1. The remix value 1 then carries over into the
// preset 1, 2, 0.
TEST_F(OptionCategoryTest, LeavingCustomSavesTheEditedValues) {
    store_row(0, 4, 1);
    category->LoadForLevel(7, 2);
    category->values[0] = 2;  // edited on the options screen
    category->LoadForLevel(7, 0);
    EXPECT_EQ(saved(), (std::vector<int32_t>{2, 4, 1}));
    EXPECT_EQ(current(), (std::vector<int32_t>{1, 2, 1}));
    // Not committed: the next load reads the stored row again.
    category->LoadForLevel(7, 2);
    EXPECT_EQ(current(), (std::vector<int32_t>{0, 4, 1}));
}

TEST_F(OptionCategoryTest, CommitOfZeroChangesNothing) {
    store_row(0, 4, 1);
    category->LoadForLevel(7, 2);
    category->values[1] = 3;
    // Copied after the load and the edit, so that a difference could only come from Store.
    const std::vector<uint8_t> before = area_bytes();
    const int32_t level = sd->gameLevel;
    category->Store(0);
    EXPECT_EQ(sd->customOptions[7][1], 4);
    EXPECT_EQ(sd->gameLevel, level);
    EXPECT_EQ(area_bytes(), before);
}

// Row and area part ways here. The custom row keeps its own 0 and 4 and takes only the third
// value, while the area gets the values in force on level 0: difficulty 1 in byte 613, players 2
// in byte 612, remix 1 in byte 280.
TEST_F(OptionCategoryTest, CommitOnNormalStoresOnlyTheSoundRemix) {
    store_row(0, 4, 0);
    category->LoadForLevel(7, 0);
    category->values[2] = 1;
    category->Store(1);
    EXPECT_EQ((std::vector<int32_t>{sd->customOptions[7][0], sd->customOptions[7][1], sd->customOptions[7][2]}),
              (std::vector<int32_t>{0, 4, 1}));
    EXPECT_EQ(sd->gameLevel, 0);
    EXPECT_EQ(area_byte(272), 0);
    EXPECT_EQ(area_byte(613), 1);
    EXPECT_EQ(area_byte(612), 2);
    EXPECT_EQ(area_byte(280), 1);
}

// On level 2 the whole edited row is stored, 3, 4, 1. The program's cells are read after
// settings_apply_to_game, which carries the area into them.
TEST_F(OptionCategoryTest, CommitOnCustomReachesTheGameAtItsNextLoad) {
    store_row(0, 4, 0);
    category->LoadForLevel(7, 2);
    category->values[0] = 3;
    category->values[2] = 1;
    category->Store(1);
    EXPECT_EQ(sd->customOptions[7][0], 3);
    EXPECT_EQ(sd->gameLevel, 2);
    settings_apply_to_game();
    EXPECT_EQ(mem.difficulty_option, 3);
    EXPECT_EQ(mem.lives_option, 4);
    EXPECT_EQ(mem.music_source, 1) << "the commit's values are not taken for damage";
}

TEST_F(OptionCategoryTest, LookupOfTheThreeCategories) {
    const std::vector<std::vector<int32_t>> cases = {{1, 0, 4}, {2, 1, 5}, {32, 2, 2}};
    for (const auto& c : cases) {
        int32_t index = -1, count = -1;
        category->Lookup(c[0], &index, &count);
        EXPECT_EQ(index, c[1]) << "category " << c[0];
        EXPECT_EQ(count, c[2]) << "category " << c[0];
    }
    // 77 and 88 are marks: for a category outside the mask Lookup leaves both outputs unwritten,
    // so a caller has to set them beforehand.
    int32_t index = 77, count = 88;
    category->Lookup(4, &index, &count);
    EXPECT_EQ(index, 77);
    EXPECT_EQ(count, 88);
}

TEST_F(OptionCategoryTest, GettersAndTheSoundRemix) {
    category->values[0] = 3;
    category->values[1] = 4;
    category->values[2] = 0;
    EXPECT_EQ(category->GetDifficulty(), 3);
    EXPECT_EQ(category->GetPlayers(), 4);
    EXPECT_EQ(category->IsSoundRemix(), 0);
    category->values[2] = 1;
    EXPECT_EQ(category->IsOption32Set(), 1);
    EXPECT_EQ(category->GetTimeLimit(), 0);
    EXPECT_EQ(category->GetStageSelect(), 0);
}

TEST_F(OptionCategoryTest, TheShellsStepBackTurnsTheRemixOff) {
    category->LoadForLevel(7, 2);
    category->values[0] = 3;
    category->values[1] = 4;
    category->values[2] = 1;
    category->Store(1);
    settings_apply_to_game();
    // Without the remix on at this point, the zeros checked below would prove nothing.
    ASSERT_EQ(mem.music_source, 1);
    // One call clears the third value in the row, the area and the running program; the other two
    // options stay.
    option32_step_back();
    EXPECT_EQ((std::vector<int32_t>{sd->customOptions[7][0], sd->customOptions[7][1], sd->customOptions[7][2]}),
              (std::vector<int32_t>{3, 4, 0}));
    EXPECT_EQ(area_byte(280), 0);
    EXPECT_EQ(mem.music_source, 0);
    EXPECT_EQ(mem.difficulty_option, 3);
}

}  // namespace
