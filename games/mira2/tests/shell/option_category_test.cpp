// The option categories: the two options' rows, the presets of the four
// categories, and the commit into the system data and the option record.
#include <gtest/gtest.h>

#include <memory>

#include "games/mira2/tests/shell/interfaces_fixture.h"
#include "shell/graphics/option_category.h"

namespace {

// Each test gets a new category object, made once the base SetUp has zeroed the store and reset
// the game, so that the object starts from known settings. Load or ApplyPreset fills values, a
// test may edit them, and Store writes them to the system data and the option record.
class Mira2OptionCategory : public mira2_test::InterfacesTest {
protected:
    void SetUp() override {
        InterfacesTest::SetUp();
        category.reset(game_option_category_create());
        ASSERT_NE(category, nullptr);
    }
    std::unique_ptr<OptionCategory> category;
};

TEST_F(Mira2OptionCategory, TheLevelHasEightValuesTheMusicTwoAndOtherIdsNone) {
    const struct {
        // The -7 put in before each call must survive for ids 2, 4 and 64, which shows that Lookup
        // writes neither output for an id without a row.
        int32_t id, index, count;
    } cases[] = {{1, 0, 8}, {32, 1, 2}, {2, -7, -7}, {4, -7, -7}, {64, -7, -7}};
    for (const auto& c : cases) {
        int32_t index = -7, count = -7;
        category->Lookup(c.id, &index, &count);
        EXPECT_EQ(index, c.index) << c.id;
        EXPECT_EQ(count, c.count) << c.id;
    }
    // The mask is the sum of the two ids that have rows, 1 + 32 = 33.
    EXPECT_EQ(*category->CategoryMask(), 33);
}

TEST_F(Mira2OptionCategory, ThePresetsOfTheFourCategories) {
    const int32_t presets[4][2] = {{3, 0}, {7, 0}, {3, 0}, {0, 0}};
    for (int c = 0; c < 4; ++c) {
        // No preset holds -1, so a value that ApplyPreset failed to set would show.
        category->values[0] = category->values[1] = -1;
        category->ApplyPreset(c);
        EXPECT_EQ(category->values[0], presets[c][0]) << c;
        EXPECT_EQ(category->values[1], presets[c][1]) << c;
    }
}

TEST_F(Mira2OptionCategory, CommitPutsTheValuesIntoTheSystemDataAndTheRecord) {
    record().options[4] = 0x80;  // a score past 70000 was reached
    settings().words[GameSettings::kGameLevel] = 2;
    category->Load();
    category->values[0] = 6;
    category->values[1] = 1;
    category->Store(0x100);  // low byte 0: nothing
    // The level is still the 3 that ResetAll gave, although values[0] already holds 6.
    EXPECT_EQ(record().options[0], 3);
    category->Store(1);
    EXPECT_EQ(sd->customOptions[11][0], 6) << "category 2 commits every value";
    EXPECT_EQ(sd->customOptions[11][1], 1);
    EXPECT_EQ(sd->gameLevel, 2);
    EXPECT_EQ(settings().words[GameSettings::kGameLevel], 2);
    EXPECT_EQ(record().options[0], 6);
    EXPECT_EQ(record().options[4], 0x81) << "the music bit, the score mark kept";

    // Category 0 commits the music option alone into the stored row.
    settings().words[GameSettings::kGameLevel] = 0;
    category->Load();
    category->values[0] = 5;
    category->values[1] = 0;
    category->Store(1);
    // The level row keeps the 6 of the commit before, while the record takes the 5.
    EXPECT_EQ(sd->customOptions[11][0], 6);
    EXPECT_EQ(sd->customOptions[11][1], 0);
    EXPECT_EQ(record().options[0], 5);
    // Only bit 0 goes, from 0x81 to 0x80, because the score mark shares this word with the music
    // option.
    EXPECT_EQ(record().options[4], 0x80);

    // The level's eight values are 0 to 7, so 40 comes out as 7.
    category->values[0] = 40;  // a stored row from outside
    category->Store(1);
    EXPECT_EQ(record().options[0], 7) << "held to the level's range";
}

}  // namespace
