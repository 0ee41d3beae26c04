// Our font's codes and the writers of our screens' texts: a string into its
// entries with the rest of the field hidden, and a script of lines that the
// text layer writes, blanks advancing without an entry.
#include "games/galvo/engine/screen_text/screen_text.h"

#include <gtest/gtest.h>

#include "games/galvo/tests/screen_text/screen_task_fixture.h"

namespace galvo {
namespace {

using ScreenTextTest = ScreenTaskTest;

TEST_F(ScreenTextTest, DigitsAreTheEnginesDigitCodesTheBlankIs96AndLettersTheirOwn) {
    EXPECT_EQ(text_code('0'), 0);
    EXPECT_EQ(text_code('9'), 9);
    EXPECT_EQ(text_code(' '), 96);
    EXPECT_EQ(text_code('A'), 'A');
}

TEST_F(ScreenTextTest, AStringFillsItsEntriesAndHidesTheRestOfItsField) {
    for (int i = 0; i < 6; ++i) text_entries[100 + i].page = 1;
    EXPECT_EQ(screen_text_put(100, 5, 40, 60, 46, "AB1"), 3);
    EXPECT_EQ(shown(100, 5), "AB1..") << "the field's rest hidden";
    EXPECT_EQ(text_entries[105].page, 1) << "the entry past the field untouched";
    EXPECT_EQ(text_entries[101].x, 48);
    EXPECT_EQ(text_entries[101].y, 256 - 60);
    EXPECT_EQ(text_entries[101].attribute, 46);
    EXPECT_EQ(screen_text_put(110, 2, 0, 0, 0, "LONGER"), 2) << "at most the field's entries";
}

TEST_F(ScreenTextTest, AScriptOfLinesWritesEachLineFromTheFirstEntryWithItsAttribute) {
    const std::vector<uint8_t> script = text_script_of(50, {{10, 100, 42, "A B"}, {20, 90, 7, "CD"}});
    EXPECT_EQ(text_script_entries({{10, 100, 42, "A B"}, {20, 90, 7, "CD"}}), 4);
    text_layer_clear();
    text_layer_put(script.data(), 1);
    EXPECT_EQ(shown(50, 5), "ABCD.");
    EXPECT_EQ(text_entries[51].x, 26) << "the blank advanced without an entry";
    EXPECT_EQ(text_entries[52].attribute, 7);
    EXPECT_EQ(text_entries[52].y, 256 - 90);
}

}  // namespace
}  // namespace galvo
