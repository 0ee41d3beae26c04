// Page bytes, single entries, code strings, code lists and the message
// script with its typewriter reveal.
#include <gtest/gtest.h>

#include "games/galvo/engine/scores/text_writers.h"
#include "games/galvo/engine/scores/typewriter.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/tests/scores/score_fixture.h"

namespace galvo {
namespace {

using TextWriterTest = ScoreTest;

// mode << 7 | blend << 5 | (y / 256) << 4 + (x - 64) / 64
TEST_F(TextWriterTest, PageBytesNameModeBlendAndPlace) {
    struct Case {
        uint8_t page_byte;
        uint16_t page;
    };
    const Case cases[] = {
        {22, 16 + 5},                 // x 384, y 256
        {0x35, 32 | (16 + 4)},        // blend 1, x 320, y 256
        {0x80, 384 | 7},              // mode 3, x 0 + 512
        {0xE3, 384 | 96 | 10},        // mode 3, blend 3, x 192 + 512
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text_page_id(static_cast<int8_t>(c.page_byte)), c.page) << int(c.page_byte);
    }
    EXPECT_EQ(text_font_page_id(), 27);  // (768, 256)
}

TEST_F(TextWriterTest, AnEntryTakesItsExtrasOnlyWithAttributeBitSeven) {
    text_entries[20].extra1 = text_entries[20].extra2 = 9;
    EXPECT_EQ(text_entry_set(100, 60, 20, 22, 0x05, 0x41, 1, 2), 21);
    const TextEntry& e = text_entries[20];
    EXPECT_EQ(e.x, 100);
    EXPECT_EQ(e.y, 196);
    EXPECT_EQ(e.code, 0x41);
    EXPECT_EQ(e.attribute, 0x05);
    EXPECT_EQ(e.page, 21);
    EXPECT_EQ(e.extra1, 9);
    EXPECT_EQ(e.extra2, 9);
    text_entry_set(100, 60, 20, 22, 0x85, 0x41, 1, 2);
    EXPECT_EQ(e.extra1, 1);
    EXPECT_EQ(e.extra2, 2);
    // Outside the layer: the page word, nothing written.
    EXPECT_EQ(text_entry_set(0, 0, kTextEntries, 22, 0, 0, 0, 0), 21);
}

TEST_F(TextWriterTest, StringsAdvanceBySixteenOrByTheirOwnBytes) {
    const uint8_t plain[] = {22, 0x03, 'A', 'B', 'C', 0};
    EXPECT_EQ(text_put_string(40, 100, 30, plain), 21);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(text_entries[30 + i].x, 40 + 16 * i);
        EXPECT_EQ(text_entries[30 + i].y, 156);
        EXPECT_EQ(text_entries[30 + i].code, 'A' + i);
        EXPECT_EQ(text_entries[30 + i].attribute, 3);
    }
    const uint8_t sized[] = {22, 0x83, 'A', 8, 16, 10, 'B', 24, 32, 5, 0};
    text_put_string(40, 100, 40, sized);
    EXPECT_EQ(text_entries[40].x, 40);
    EXPECT_EQ(text_entries[40].extra1, 8);
    EXPECT_EQ(text_entries[40].extra2, 16);
    EXPECT_EQ(text_entries[41].x, 50);
    EXPECT_EQ(text_entries[41].extra1, 24);
    EXPECT_EQ(text_entries[41].extra2, 32);
    EXPECT_EQ(text_entries[42].page, 0);  // the string ended
    // A string that reaches past the last entry stops writing there.
    text_put_string(0, 0, kTextEntries - 1, plain);
    EXPECT_EQ(text_entries[kTextEntries - 1].code, 'A');
}

TEST_F(TextWriterTest, CodeListsTakeTheFirstWordAsAttributeAndTheHighByteAsPage) {
    const uint16_t codes[] = {0x0C, 0xFA41, 0x0042, 0};
    text_put_codes(200, 50, 60, codes, -10);
    EXPECT_EQ(text_entries[60].attribute, 0x0C);
    EXPECT_EQ(text_entries[60].code, 0x41);
    EXPECT_EQ(text_entries[60].page, 21);  // 0xFA + 28 = 22
    EXPECT_EQ(text_entries[60].x, 200);
    EXPECT_EQ(text_entries[60].y, 206);
    EXPECT_EQ(text_entries[61].code, 0x42);
    EXPECT_EQ(text_entries[61].page, static_cast<int8_t>(text_page_id(28) & 0xFF));
    EXPECT_EQ(text_entries[61].x, 190);
    EXPECT_EQ(text_entries[62].page, 0);
}

// Entry 100; line 1 at (20, 200) attribute 3: "A B", a page+2 character, a
// narrow one; line 2 at (20, 180) attribute 4: a large glyph; the end.
const uint8_t kMessage[] = {100, 20,   200, 3, 'A' - 64, 0x20, 'B' - 64, 0xC2, 0x51, 0xE0, 0x52,
                            0xD1, 20, 180, 4, 0xF1, 0xD2};

TEST_F(TextWriterTest, AMessageIsHiddenWholeInOneCall) {
    message_typewriter(kMessage, 0);
    EXPECT_EQ(message_state.done, 1);
    EXPECT_EQ(message_state.shown_limit, kMessageShowAll);
    for (int i = 100; i < 108; ++i) EXPECT_EQ(text_entries[i].page, 0) << i;
    EXPECT_EQ(text_entries[100].code, 'A');
    EXPECT_EQ(text_entries[107].code, 4 * 1 + 98);
}

TEST_F(TextWriterTest, TheRevealShowsOneMoreCharacterEveryThreeFrames) {
    int frames = 0;
    auto frame = [&] {
        message_typewriter(kMessage, 1);
        ++frames;
    };
    frame();
    frame();
    EXPECT_EQ(text_entries[100].page, 0);
    frame();  // the third frame shows 'A'
    EXPECT_EQ(text_entries[100].page, 27);
    EXPECT_EQ(text_entries[100].code, 'A');
    EXPECT_EQ(text_entries[100].x, 20);
    EXPECT_EQ(text_entries[100].y, 56);
    EXPECT_EQ(text_entries[101].page, 0);
    for (int i = 0; i < 6; ++i) frame();  // the space, then 'B'
    EXPECT_EQ(text_entries[101].code, 'B');
    EXPECT_EQ(text_entries[101].x, 42);
    while (!message_state.done && frames < 100) frame();
    // Five characters and the glyph: the end is written on the seventh step.
    EXPECT_EQ(frames, 21);
    const TextEntry& wide = text_entries[102];
    EXPECT_EQ(wide.code, 0x51);
    EXPECT_EQ(wide.x, 53);
    EXPECT_EQ(wide.page, static_cast<int8_t>(text_page_id(24) & 0xFF));
    const TextEntry& narrow = text_entries[103];
    EXPECT_EQ(narrow.code, 0x52);
    EXPECT_EQ(narrow.x, 64);
    EXPECT_EQ(narrow.page, 21);
    for (int i = 0; i < 4; ++i) {
        const TextEntry& g = text_entries[104 + i];
        EXPECT_EQ(g.code, 99 + i);
        EXPECT_EQ(g.attribute, 14);
        EXPECT_EQ(g.page, static_cast<int8_t>(text_page_id(23) & 0xFF));
    }
    EXPECT_EQ(text_entries[104].x, 20);
    EXPECT_EQ(text_entries[104].y, 76);
    // A new message starts once the caller clears the mark.
    message_state.started = 0;
    message_typewriter(kMessage, 1);
    EXPECT_EQ(message_state.done, 0);
    EXPECT_EQ(message_state.shown_limit, 0);
}

}  // namespace
}  // namespace galvo
