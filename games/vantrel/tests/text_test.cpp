// The text helpers: items from strings (glyphs, steps, the button colours,
// the full list), the cell addresses, digits with their leading blanks,
// rectangles, the status areas, and a typed block that takes a frame a
// character.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "games/vantrel/program/frame/layers.h"
#include "games/vantrel/program/frame/text.h"
#include "games/vantrel/tests/task_fixture.h"

namespace {

using namespace vantrel;
using Bytes = std::vector<uint8_t>;

class TextTest : public ::testing::Test {
protected:
    // The item list and the layers are globals that outlive a test. The codes are filled with
    // kBlankCode and not 0, because 0 is the code of the digit 0.
    void SetUp() override {
        text_clear();
        display_layout = 1;
        std::memset(text_codes, kBlankCode, sizeof text_codes);
        std::memset(text_attrs, 0, sizeof text_attrs);
        std::memset(status1_codes, kBlankCode, sizeof status1_codes);
    }
};

TEST_F(TextTest, ItemsTakeAGlyphAStepAndSkipBlanks) {
    text_draw(10, 20, 3, "1P A");
    // Four characters give three items: the blank makes none but moves the next one on, so A
    // stands at 3 * 8 = 24. In this font the digits come first and A is 10, which makes P 25.
    ASSERT_EQ(text_item_count, 3);
    EXPECT_EQ(text_items[0].glyph, 1);
    EXPECT_EQ(text_items[1].glyph, 25);
    EXPECT_EQ(text_items[2].glyph, 10);
    EXPECT_EQ(text_items[1].x - text_items[0].x, 8);
    EXPECT_EQ(text_items[2].x - text_items[0].x, 24) << "the blank takes its step";
    EXPECT_EQ(text_items[0].colour, 3);
    EXPECT_EQ(text_items[0].font, 0);

    text_clear();
    display_layout = 2;
    text_draw_large(10, 20, 1, "A1");
    ASSERT_EQ(text_item_count, 2);
    // The large font numbers its glyphs differently: A is 0 and the digit 1 is 31.
    EXPECT_EQ(text_items[0].glyph, 0);
    EXPECT_EQ(text_items[1].glyph, 31);
    EXPECT_EQ(text_items[1].x, 10) << "turned: the step goes down the screen";
    EXPECT_EQ(text_items[1].y - text_items[0].y, 12);
    EXPECT_EQ(text_items[0].font, 1);
}

TEST_F(TextTest, ButtonGlyphsTakeTheirOwnColours) {
    const struct {
        char c;
        int glyph, normal, other;
    } cases[] = {{'\xB1', 107, 9, 10}, {'\xB2', 108, 7, 8}, {'\xB3', 109, 5, 6}, {'\xB4', 110, 2, 4}};
    for (const auto& c : cases) {
        const char text[2] = {c.c, 0};
        text_clear();
        text_draw(0, 0, 0, text);
        // The same character drawn with colours 0 and 1 gives the two colours of its row, not the
        // 0 or 1 asked for.
        text_draw(0, 0, 1, text);
        ASSERT_EQ(text_item_count, 2);
        EXPECT_EQ(text_items[0].glyph, c.glyph);
        EXPECT_EQ(text_items[0].colour, c.normal);
        EXPECT_EQ(text_items[1].colour, c.other);
    }
}

TEST_F(TextTest, TheListStopsWhenFull) {
    const std::string long_text(1000, 'A');
    text_draw(0, 0, 0, long_text.c_str());
    EXPECT_EQ(text_item_count, kTextItems);
    text_draw_large(0, 0, 0, "B");
    EXPECT_EQ(text_item_count, kTextItems);
    // The last item is still an A, so the later draw did not overwrite it.
    EXPECT_EQ(text_items[kTextItems - 1].glyph, 10);
}

TEST_F(TextTest, DigitsBlankTheirLeadingZeros) {
    // 48 is the blank. The last digit stays even when it is 0, and zeros after a first other digit
    // are kept, as in 3 0 0 1.
    const struct {
        Bytes digits;
        Bytes cells;
    } cases[] = {
        {{0, 0, 4, 2}, {48, 48, 4, 2}},
        {{0, 0, 0, 0}, {48, 48, 48, 0}},
        {{3, 0, 0, 1}, {3, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        const uint16_t next = text_put_digits(kTextCodeBase + 3, c.digits.data(), 4);
        EXPECT_EQ(next, kTextCodeBase + 3 + 4 * kLineStep);
        // Neighbouring digits lie kLineStep, here 32, cells apart.
        const Bytes cells = {text_codes[3], text_codes[3 + 32], text_codes[3 + 64], text_codes[3 + 96]};
        EXPECT_EQ(cells, c.cells);
    }
}

TEST_F(TextTest, AddressesNameCodesAndAttributesAndNothingElse) {
    EXPECT_EQ(text_cell(kTextCodeBase), &text_codes[0]);
    EXPECT_EQ(text_cell(kTextAttrBase + 895), &text_attrs[895]);
    EXPECT_EQ(text_cell(kTextCodeBase + 896), nullptr);
    EXPECT_EQ(text_cell(kTextCodeBase - 1), nullptr);
    // 31 + 27 * 32 = 895 is the last of the 896 codes, so the second and third cells have no
    // address and must be dropped.
    text_fill_line(kTextCodeBase + 31 + 27 * kLineStep, 3, 7);  // runs off the layer's last column
    EXPECT_EQ(text_codes[31 + 27 * kLineStep], 7);
    // The 2 counts steps of kLineStep and the 3 counts adjacent cells. The two zero checks below
    // look just past each edge.
    text_fill_rect(kTextAttrBase + 1, 2, 3, 0x85);
    EXPECT_EQ(text_attrs[1], 0x85);
    EXPECT_EQ(text_attrs[3 + kLineStep], 0x85);
    EXPECT_EQ(text_attrs[4], 0);
    EXPECT_EQ(text_attrs[1 + 2 * kLineStep], 0);
}

TEST_F(TextTest, TheStatusAreaTakesTextAndDigits) {
    const uint8_t text[] = {1, 2, 3, 0xFF};
    // The area has 8 cells to a line, so this starts at 15 * 8 + 6 = 126 and two of its 128 cells
    // are left. 0xFF ends the text.
    status_write(6, 15, text);  // the last line: the third code would be past the area
    EXPECT_EQ(status1_codes[126], 1);
    EXPECT_EQ(status1_codes[127], 2);
    const uint8_t digits[] = {0, 0, 7, 0};
    status_digits(0, 2, digits, 4);
    // The fifth cell held kBlankCode before the call, so the 0 after the four digits was written
    // by it too.
    EXPECT_EQ(Bytes(status1_codes + 16, status1_codes + 21), (Bytes{48, 48, 7, 0, 0}));
    status_fill(7, 15, 5, 9);
    EXPECT_EQ(status1_attrs[127], 9);
}

TEST_F(TextTest, ATypedBlockTakesAFrameACharacter) {
    static const uint8_t block[] = {1, 10, 0x40, 0xD0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0};
    // Static, as is the block, because the task is a lambda without captures. It stays -1 if the
    // block is not finished within the run.
    static int taken = -1;
    vantrel_test::run_tasks(30, [] {
        task_create(0, [] {
            const int start = vantrel_test::g_blank;
            text_block_write(block);
            taken = vantrel_test::g_blank - start;
            for (;;) task_sleep(1);
        });
    });
    EXPECT_EQ(taken, 10);
    // The tenth code lands nine steps after the first.
    EXPECT_EQ(text_codes[9 * kLineStep], 10);
}

}  // namespace
