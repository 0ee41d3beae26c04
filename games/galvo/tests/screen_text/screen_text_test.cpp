// Our font's codes and the writers of our screens' texts: a string into its
// entries with the rest of the field hidden, and a script of lines that the
// text layer writes, blanks advancing without an entry; the texts and the
// fight's figures read back through the font page's cells.
#include "games/galvo/engine/screen_text/screen_text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "games/galvo/engine/scores/scores.h"
#include "games/galvo/engine/text/font_pages.h"
#include "games/galvo/tests/screen_text/screen_task_fixture.h"
#include "testing/disc_text/disc_shapes.h"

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

// The forms of our letters as the page draws them, from (1, 1): the texts'
// ten rows (the first, fourth and last rows doubled); the clock's bold
// digits (doubled in width and height); the scores' bold digits (doubled in
// width, seven rows).
enum class Drawn { kText, kBigDigits, kSmallDigits };

// What a player reads of the entries from `first`: each entry's cell of the
// font page at (768, 256) (the page the screens' texts and the status
// figures are written on), its ink (colour 15) matched against our letters
// in the form given.
std::string read_entries(int first, int count, Drawn form = Drawn::kText) {
    struct Pages {
        uint16_t text[kFontPageLines * 64], tile[kFontPageLines * 64];
    };
    auto pages = std::make_unique<Pages>();
    font_pages_make(pages->text, pages->tile);
    testdisc::GlyphPlacing plain;
    plain.x0 = 1, plain.y0 = 1;
    const int rows[7] = {2, 1, 1, 2, 1, 1, 2};
    for (int i = 0; i < 7; ++i) plain.row_heights[i] = rows[i];
    testdisc::GlyphPlacing bold;
    bold.x0 = 1, bold.y0 = 1, bold.scale_x = 2, bold.scale_y = form == Drawn::kBigDigits ? 2 : 1;
    const std::vector<harness::Shape> shapes = form != Drawn::kText
        ? disc_text::pixel_font_shapes("0123456789", 16, 16, bold)
        : disc_text::pixel_font_shapes(disc_text::pixel_font_characters(), 16, 16, plain);
    std::string out;
    for (int i = first; i < first + count; ++i) {
        const TextEntry& e = text_entries[i];
        if (e.page == 0) continue;
        harness::InkMask seen{16, 16, std::vector<uint8_t>(256, 0)};
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const int px = (e.code % 16) * 16 + x, py = (e.code / 16) * 16 + y;
                seen.on[size_t(y * 16 + x)] =
                    e.code < 256 && py < kFontPageLines && (pages->tile[py * 64 + px / 4] >> 4 * (px % 4) & 0xF) == 15;
            }
        const std::string c = seen.count() == 0 ? " " : harness::read_shape(seen, shapes, 2, 0);
        out += c.empty() ? "?" : c;
    }
    return out;
}

// The versus screens' captions and names spell their words: "V", "W", "Y"
// and the other letters past "S" are not the clock's digits.
TEST_F(ScreenTextTest, ScreenTextsReadBackThroughTheFontsCells) {
    const char* const texts[] = {"VERSUS", "PLAYER 1", "WIN", "TRAINING", "MATCH SETTINGS", "XYZ 0123456789"};
    for (const char* t : texts) {
        text_layer_clear();
        const int32_t n = screen_text_put(100, 20, 40, 60, 46, t);
        EXPECT_EQ(read_entries(100, n), t);
    }
}

// The round clock's figures (codes 84 + digit) read as bold digits doubled
// in height, the scores' (0x70 + digit) as bold digits seven rows high.
TEST_F(ScreenTextTest, TheFightsFiguresReadAsBoldDigits) {
    text_layer_clear();
    for (int d = 0; d < 10; ++d) {
        digit_big_put(13, 16 * d, 40, 60 + d, d);
        text_entries[60 + d].code = uint16_t(kBigDigitCells + d);
        digit_small_put(13, 12 * d, 40, 80 + d, d);
    }
    EXPECT_EQ(read_entries(60, 10, Drawn::kBigDigits), "0123456789");
    EXPECT_EQ(read_entries(80, 10, Drawn::kSmallDigits), "0123456789");
}

}  // namespace
}  // namespace galvo
