// Text items, item lists, numbers and the code strings with headers and fonts.
#include <gtest/gtest.h>

#include <cstring>

#include "games/galvo/engine/draw/draw_state.h"
#include "games/galvo/engine/draw/sprite_cache.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/scores/text_items.h"
#include "games/galvo/engine/scores/text_writers.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/tests/scores/score_fixture.h"

namespace galvo {
namespace {

using TextItemTest = ScoreTest;

TEST_F(TextItemTest, NumbersAreRightAlignedWithBlankLeadingZeros) {
    struct Case {
        uint32_t value;
        int digits;
        // One code for each place, so the length of this list is also the number of entries the
        // call should fill.
        std::vector<uint16_t> codes;
    };
    // In the one-place case the value is cut to 210 before its last digit is taken, which gives 0
    // and not the 4 of 1234. With two places 1234 still ends in 3, 4. A value of 0 keeps its last
    // zero, and only the places before it are blank.
    const Case cases[] = {
        {0, 3, {96, 96, 0}},
        {1234, 2, {3, 4}},
        {1234, 1, {0}},  // 1234 AND 0xFF = 210
        {1234, 4, {1, 2, 3, 4}},
        {1034, 4, {1, 0, 3, 4}},  // a zero after a digit is written
        {5, 8, {96, 96, 96, 96, 96, 96, 96, 5}},
        {99999999, 8, {9, 9, 9, 9, 9, 9, 9, 9}},
    };
    for (const Case& c : cases) {
        // Nine entries are cleared: up to eight places and the one after them, which must stay
        // empty.
        for (int i = 0; i < 9; ++i) text_entries[200 + i] = TextEntry{};
        number_put(50, 20, 200, c.digits, c.value, 6);
        for (size_t i = 0; i < c.codes.size(); ++i) {
            const TextEntry& e = text_entries[200 + i];
            EXPECT_EQ(e.code, c.codes[i]) << c.value << " in " << c.digits << ", place " << i;
            EXPECT_EQ(e.x, static_cast<int16_t>(50 + 8 * i));
            // The y is counted from 224: 224 - 20 = 204.
            EXPECT_EQ(e.y, 204);
            EXPECT_EQ(e.attribute, 6);
            EXPECT_EQ(e.page, 27);
        }
        // A written digit has page 27, so page 0 here shows that the call stopped at its last
        // place.
        EXPECT_EQ(text_entries[200 + c.codes.size()].page, 0);
    }
    // Place counts outside 1-8 write nothing.
    number_put(50, 20, 200, 0, 7, 6);
    number_put(50, 20, 200, 9, 7, 6);
    // The 9 is left from 99999999, the last case above. A nine-place write of 7 would have put a
    // blank, 96, here.
    EXPECT_EQ(text_entries[200].code, 9);
}

// Page byte 22, advance 10, attribute 7.
const uint8_t kScriptAb[] = {22, 10, 7, 'A', 'B', kItemEnd};
// Its page byte differs from the one in kScriptAb, so the list test can tell that each item uses
// its own header: 0x35 becomes page 52, which is blend 1 (32) plus slot 20.
const uint8_t kScriptC[] = {0x35, 12, 9, 'C', kItemEnd};
const uint8_t kScriptEmpty[] = {22, 10, 7, kItemEnd};

TEST_F(TextItemTest, ItemsTakeTheirPlaceAndAttribute) {
    const TextItem ab{30, 40, kScriptAb};
    // The result is the page word, not the next entry: page byte 22 gives 21.
    EXPECT_EQ(text_item_put(10, ab, 3), 21);
    EXPECT_EQ(text_entries[10].x, 30);
    EXPECT_EQ(text_entries[11].x, 40);
    EXPECT_EQ(text_entries[11].y, 184);
    EXPECT_EQ(text_entries[11].code, 'B');
    EXPECT_EQ(text_entries[11].attribute, 3);  // the given one, not the script's
    EXPECT_EQ(text_entries[11].page, 21);
    // A script whose first code is the end writes nothing.
    const TextItem empty{30, 40, kScriptEmpty};
    text_item_put(20, empty, 3);
    EXPECT_EQ(text_entries[20].page, 0);

    const TextItem c{5, 6, kScriptC};
    // The null pointer ends the list; no count is passed with it.
    const TextItem* const items[] = {&ab, &c, nullptr};
    // The list's place is added to each item's own: x 100 + 30 = 130, and y 224 - 20 - 40 = 164.
    // The first item fills entries 50 and 51, and its end code takes none, so 'C' lands in 52.
    text_item_list_put(TextItemList{50, 100, 20, items});
    EXPECT_EQ(text_entries[50].x, 130);
    EXPECT_EQ(text_entries[50].y, 224 - 20 - 40);
    EXPECT_EQ(text_entries[50].attribute, 7);
    EXPECT_EQ(text_entries[52].code, 'C');
    EXPECT_EQ(text_entries[52].x, 105);
    EXPECT_EQ(text_entries[52].y, 224 - 26);
    EXPECT_EQ(text_entries[52].attribute, 9);
    EXPECT_EQ(text_entries[52].page, 52);

    // The last argument picks the marked item by index, here the second, which gets attribute 14.
    // The 0xFF leaves the other item with its script's attribute.
    text_item_list_put_marked(60, items, 14, 0xFF, 1);
    EXPECT_EQ(text_entries[60].attribute, 7);  // the script's own
    EXPECT_EQ(text_entries[62].attribute, 14);
    EXPECT_EQ(text_entries[62].x, 5);
    // With a value other than 0xFF the unmarked items take it: 'C' gets 2 in place of its script's
    // 9.
    text_item_list_put_marked(60, items, 14, 2, 0);
    EXPECT_EQ(text_entries[61].attribute, 14);
    EXPECT_EQ(text_entries[62].attribute, 2);
}

TEST_F(TextItemTest, CodeArraysHeadersAndFontStrings) {
    const uint8_t codes[] = {1, 2, 3};
    const uint8_t attributes[] = {4, 5, 6};
    // Each code has its own attribute, and x moves on by the last argument: the third code is at
    // 10 + 2 * 9 = 28, with y 224 - 30 = 194.
    text_codes_attrs_put(10, 30, 70, 22, codes, attributes, 3, 9);
    EXPECT_EQ(text_entries[72].code, 3);
    EXPECT_EQ(text_entries[72].attribute, 6);
    EXPECT_EQ(text_entries[72].x, 28);
    EXPECT_EQ(text_entries[72].y, 194);

    const uint8_t header[] = {0xF6, 8, 1, 4, 33, 44};  // page byte 0x16, x 260
    const uint8_t string[] = {'X', 'Y', kItemEnd};
    // The x comes from two header bytes, high byte first: 1 * 256 + 4 = 260. The second byte, 8,
    // is the advance. The y of 77 is stored as given, not subtracted from 224.
    const AttributeAndY r = text_string_put_header(header, string, 80, 77, 0x81);
    EXPECT_EQ(r.attribute, 0x81);
    EXPECT_EQ(r.y, 77);
    EXPECT_EQ(text_entries[80].x, 260);
    EXPECT_EQ(text_entries[81].x, 268);
    EXPECT_EQ(text_entries[81].y, 77);
    // The page byte is stored directly here; text_page_id() would have turned 0x16 into 21.
    EXPECT_EQ(text_entries[81].page, 0x16);
    EXPECT_EQ(text_entries[81].extra1, 33);
    EXPECT_EQ(text_entries[81].extra2, 44);

    // Passed by reference and moved past each written character, so the second string continues at
    // entry 92.
    int32_t entry = 90;
    const uint8_t plain[] = {22, 'P', 'Q', 0};
    text_string_put_font(16, 100, entry, 0x05, plain);
    EXPECT_EQ(entry, 92);
    EXPECT_EQ(text_entries[91].x, 24);
    // Font strings count y from 256, not 224: 256 - 100 = 156.
    EXPECT_EQ(text_entries[91].y, 156);
    EXPECT_EQ(text_entries[91].attribute, 5);
    // With attribute bit 7 set, each character is followed by width, height and advance. The 20
    // after 'R' puts 'S' at 16 + 20 = 36.
    const uint8_t sized[] = {0x80, 'R', 16, 24, 20, 'S', 8, 8, 4, 0};
    text_string_put_font(16, 100, entry, 0x85, sized);
    EXPECT_EQ(entry, 94);
    EXPECT_EQ(text_entries[92].extra1, 16);
    EXPECT_EQ(text_entries[92].extra2, 24);
    EXPECT_EQ(text_entries[93].x, 36);
    EXPECT_EQ(text_entries[93].attribute, 0x85);
    EXPECT_EQ(text_entries[93].page, static_cast<int8_t>((384 | 7) & 0xFF));  // x 0 + 512
}

// The scene is drawn (the text into slot 10 of the back draw buffer, the
// lists' objects), then the lists are emptied.
TEST_F(TextItemTest, TheFrameCloseDrawsThenEmptiesTheLists) {
    // ScoreTest's save() doesn't cover the draw lists or the cell cache, so this test keeps and
    // returns them itself.
    uint8_t counts8[sizeof draw_count8];
    std::memcpy(counts8, draw_count8, sizeof counts8);
    const console::Ref32<EffectObject> first = draw_list8[0][0];
    CellCacheEntry cache[kCacheEntries];
    std::memcpy(cache, cell_cache, sizeof cache);

    text_layer_clear();
    text_entries[0] = TextEntry{10, 20, 0x21, 0, 26, 0, 0};
    draw_list8[0][0] = nullptr;  // an empty entry is passed over
    // A count of 1 makes the draw visit the null entry instead of skipping the list as empty.
    draw_count8[0] = 1;
    frame_draw_and_reset();
    const DrawBuffer* b = draw_state().draw_buffer.get();
    ASSERT_NE(b, nullptr);
    // In an empty ordering table each slot links to the next one. A different link means that a
    // primitive was inserted at the text's slot.
    EXPECT_NE(b->ot[kTextOtSlot], psx_link_to(&b->ot[kTextOtSlot + 1])) << "the text was drawn";
    EXPECT_EQ(draw_count8[0], 0) << "the lists are emptied";

    std::memcpy(draw_count8, counts8, sizeof counts8);
    draw_list8[0][0] = first;
    std::memcpy(cell_cache, cache, sizeof cache);
}

}  // namespace
}  // namespace galvo
