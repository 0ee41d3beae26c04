// The option categories: lookup, presets by level, the bonus-life texts and
// the commit into the settings block.
#include "games/tallowmere/interfaces/option_category.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "games/tallowmere/tests/records_fixture.h"

namespace tallowmere_test {
namespace {

// Drives the option categories through one object and checks the indexes, presets, texts and
// stored bytes that come out. SetUp runs the records fixture's set-up first, then creates a new
// object for each test, which the unique_ptr frees afterwards. The public values array links the
// calls: ApplyPreset fills it, GetExtend picks texts by it, and Store copies its first four
// entries to the settings area.
class OptionCategoryTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        category.reset(static_cast<COptionCategoryImpl*>(game_option_category_create()));
    }
    std::unique_ptr<COptionCategoryImpl> category;
};

TEST_F(OptionCategoryTest, CategoriesGiveTheirIndexAndValueCount) {
    // 43 is 1 + 2 + 8 + 32, the four categories looked up below; 4 is the gap in the mask.
    EXPECT_EQ(*category->CategoryMask(), 43);
    const int32_t rows[][3] = {{1, 0, 8}, {2, 1, 8}, {8, 2, 3}, {32, 3, 2}};
    for (const auto& r : rows) {
        int32_t index = -1, count = -1;
        category->Lookup(r[0], &index, &count);
        EXPECT_EQ(index, r[1]) << r[0];
        EXPECT_EQ(count, r[2]) << r[0];
    }
    int32_t index = 99, count = 99;
    category->Lookup(4, &index, &count);
    EXPECT_EQ(index, 99) << "an unknown category leaves both";
    EXPECT_EQ(count, 99);
}

TEST_F(OptionCategoryTest, PresetsByLevel) {
    const int32_t want[3][4] = {{3, 2, 2, 0}, {7, 0, 0, 0}, {3, 2, 2, 0}};
    for (int level = 0; level < 3; ++level) {
        // No row of want holds -5, so an entry that ApplyPreset fails to write shows up.
        std::fill(category->values, category->values + 7, -5);
        category->ApplyPreset(level);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(category->values[i], want[level][i]) << level << " " << i;
    }
}

TEST_F(OptionCategoryTest, TheBonusLifeTextsOfTheChosenValue) {
    const char* const want[3][3] = {{"1ST  320000", "EVERY  450000", "CONTINUE 540000"},
                                    {"1ST  160000", "EVERY  400000", "CONTINUE 400000"},
                                    {"1ST  200000", "EVERY  450000", "CONTINUE 450000"}};
    for (int v = 0; v < 3; ++v) {
        // Entry 2 belongs to category 8, whose value count is 3, so v covers its whole range.
        category->values[2] = v;
        const char* const* texts = nullptr;
        int32_t count = 0;
        category->GetExtend(&texts, &count);
        ASSERT_EQ(count, 3);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(std::string(texts[i]), want[v][i]);
    }
}

TEST_F(OptionCategoryTest, ACommitWritesTheLevelAndTheFourValues) {
    category->LoadForLevel(16, 2);
    category->values[0] = 6;
    category->values[1] = 4;
    category->values[2] = 1;
    category->values[3] = 1;
    category->Store(1);
    EXPECT_EQ(area().settings.words[GameSettings::kGameLevel], 2);
    const uint8_t want[4] = {6, 4, 1, 1};
    EXPECT_EQ(0, std::memcmp(&area().record, want, 4));
    EXPECT_EQ(sd->customOptions[16][0], 6) << "the custom values into the title's row";
    // Zeroing wipes the 6 of the first commit, while values[0] still holds it.
    area().record = {0, 0, 0, 0};
    category->Store(0);
    EXPECT_EQ(area().record.difficulty, 0) << "nothing with a flag of 0";
}

}  // namespace
}  // namespace tallowmere_test
