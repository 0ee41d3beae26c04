// Text scripts written into the text layer's entries.
#include "games/galvo/tests/text/text_fixture.h"

namespace galvo {
namespace {

// Font page column 11 of the lower band: x 704, y 256, page slot 26.
constexpr uint8_t kHeaderKind0 = 0x1B;
constexpr uint8_t kHeaderKind1 = 0x5B;
constexpr uint16_t kPage26 = 26;

TEST_F(TextTest, HeadersThatEndTheScriptWriteNothing) {
    struct Case {
        uint8_t header;
        const char* what;
    } cases[] = {
        {0x00, "page bits 0-4 all 0"},
        {0x20, "bit 5 alone: page bits still 0"},
        {0x40, "kind 1 with page bits 0"},
        {0x9B, "kind 2"},
        {0xDB, "kind 3"},
    };
    for (const Case& c : cases) {
        const uint8_t script[] = {5, c.header, 8, 0, 16, 40, 3, 0x21, 0xFF};
        EXPECT_EQ(text_layer_put(script, 1), 0) << c.what;
        for (int i = 0; i < kTextEntries; ++i) ASSERT_TRUE(untouched(i)) << c.what << ", entry " << i;
    }
}

TEST_F(TextTest, KindZeroWritesEveryCodeAtItsStep) {
    // First entry 7, step 12, x 0x0102 = 258, y 40, attribute 0x45 (mirrored,
    // palette 5); code 0x60 makes an entry in a kind-0 record.
    const uint8_t script[] = {7, kHeaderKind0, 12, 0x01, 0x02, 40, 0x45, 0x21, 0x60, 0x33, 0xFF, 0};
    EXPECT_EQ(text_layer_put(script, 1), kPage26);
    const uint16_t codes[] = {0x21, 0x60, 0x33};
    for (int k = 0; k < 3; ++k) {
        const TextEntry& e = text_entries[7 + k];
        EXPECT_EQ(e.x, 258 + 12 * k);
        EXPECT_EQ(e.y, 256 - 40);
        EXPECT_EQ(e.code, codes[k]);
        EXPECT_EQ(e.attribute, 0x45);
        EXPECT_EQ(e.page, kPage26);
        EXPECT_EQ(e.extra1, 0x22) << "an entry that is not sized keeps its extra bytes";
    }
    EXPECT_TRUE(untouched(6));
    EXPECT_TRUE(untouched(10));
}

TEST_F(TextTest, KindOneSkipsSpacesAndUsesSixAttributeBits) {
    // "A B": two entries whose x differ by two steps.
    const uint8_t script[] = {0, kHeaderKind1, 9, 0, 20, 100, 0xC7, 0x21, 0x60, 0x22, 0xFF, 0};
    text_layer_put(script, 1);
    EXPECT_EQ(text_entries[0].x, 20);
    EXPECT_EQ(text_entries[1].x, 20 + 2 * 9);
    EXPECT_EQ(text_entries[1].code, 0x22);
    EXPECT_EQ(text_entries[0].attribute, 0x07) << "bits 6 and 7 are not kept";
    EXPECT_EQ(text_entries[0].y, 156);
    EXPECT_TRUE(untouched(2));
}

TEST_F(TextTest, SizedEntriesTakeTheirTwoBytes) {
    const uint8_t script[] = {3, kHeaderKind0, 16, 0, 0, 0, 0x82, 4, 2, 0x10, 0x11, 0xFF, 0};
    text_layer_put(script, 1);
    for (int i : {3, 4}) {
        EXPECT_EQ(text_entries[i].extra1, 4);
        EXPECT_EQ(text_entries[i].extra2, 2);
        EXPECT_EQ(text_entries[i].attribute, 0x82);
        EXPECT_EQ(text_entries[i].y, 256);
    }
}

TEST_F(TextTest, HiddenScriptsWriteEverythingButThePage) {
    const uint8_t script[] = {2, kHeaderKind0, 8, 0, 30, 50, 1, 0x41, 0xFF, 0};
    EXPECT_EQ(text_layer_put(script, 0), kPage26) << "the page word is given all the same";
    EXPECT_EQ(text_entries[2].page, 0);
    EXPECT_EQ(text_entries[2].x, 30);
    EXPECT_EQ(text_entries[2].code, 0x41);
}

TEST_F(TextTest, RecordsFollowOnAndTheLastPageIsGiven) {
    // A record on column 2 of the upper band (x 128: slot 1), then one on
    // column 15 of the lower band (x 960, y 256: slot 30).
    const uint8_t script[] = {10, 0x02, 8, 0, 0, 10, 0, 0x01, 0xFF, 0x5F, 8, 0, 8, 20, 0, 0x02, 0x03, 0xFF, 0};
    EXPECT_EQ(text_layer_put(script, 1), 30);
    EXPECT_EQ(text_entries[10].page, 1);
    EXPECT_EQ(text_entries[11].page, 30);
    EXPECT_EQ(text_entries[12].page, 30);
    EXPECT_EQ(text_entries[12].x, 16);
}

TEST_F(TextTest, ColumnOneOfTheUpperBandReadsAsHidden) {
    // x 64, y 0 is page slot 0, and a page byte of 0 is a hidden entry.
    const uint8_t script[] = {0, 0x01, 8, 0, 0, 10, 0, 0x01, 0xFF, 0};
    EXPECT_EQ(text_layer_put(script, 1), 0);
    EXPECT_EQ(text_entries[0].code, 1);
    EXPECT_EQ(text_entries[0].page, 0);
}

TEST_F(TextTest, ScriptsStopAtTheTablesEnd) {
    // From entry 255, 150 codes: entries 255-399 are written, the rest of the
    // script is read but writes nowhere, and its next record still counts.
    std::vector<uint8_t> script = {255, kHeaderKind1, 1, 0, 0, 10, 2};
    script.insert(script.end(), 150, 0x21);
    script.push_back(0xFF);
    script.insert(script.end(), {0x02, 1, 0, 0, 10, 2, 0x21, 0xFF, 0});
    EXPECT_EQ(text_layer_put(script.data(), 1), 1);
    EXPECT_EQ(text_entries[399].code, 0x21);
    EXPECT_EQ(text_entries[399].x, 399 - 255);
    EXPECT_TRUE(untouched(254));
    EXPECT_TRUE(untouched(0));
}

TEST_F(TextTest, TheSizedFormStopsAtItsLastByte) {
    // No end mark and no end record: the sized form reads its 10 bytes only.
    const uint8_t script[] = {0, kHeaderKind0, 8, 0, 0, 10, 0, 0x21, 0x22, 0x23, 0x24, 0x25};
    EXPECT_EQ(text_layer_put_sized(script, 10, 1), kPage26);
    EXPECT_EQ(text_entries[2].code, 0x23);
    EXPECT_TRUE(untouched(3));
    // A record cut inside its header writes nothing of it.
    EXPECT_EQ(text_layer_put_sized(script, 4, 1), kPage26);
    EXPECT_EQ(text_layer_put_sized(script, 0, 1), 0);
}

TEST_F(TextTest, ClearHidesEveryEntryAndRaisesTheFlag) {
    const uint8_t script[] = {0, kHeaderKind0, 8, 0, 0, 10, 0, 0x21, 0x22, 0xFF, 0};
    text_layer_put(script, 1);
    text_layer_clear();
    EXPECT_EQ(text_cleared, 1);
    for (const TextEntry& e : text_entries) ASSERT_EQ(e.page, 0);
    EXPECT_EQ(text_entries[1].code, 0x22) << "only the page byte goes";
}

TEST(TextPaletteTest, PaletteGroupsMapToTheirClutRows) {
    // clut_id(x, y) = y * 16 + x / 16 - 7840.
    struct Case {
        int32_t base, index;
        int row, column;
    } cases[] = {
        {768, 0, 496, 0},   {768, 3, 496, 48},  {768, 15, 496, 240}, {768, 16, 497, 0},
        {768, 31, 497, 240}, {768, 32, 498, 0}, {768, 49, 499, 16},  {768, 63, 499, 240},
        {256, 3, 492, 48},  {512, 2, 494, 32},  {1024, 8, 498, 128},
    };
    for (const Case& c : cases)
        EXPECT_EQ(palette_clut_id(c.base, c.index), uint16_t(c.row * 16 + c.column / 16 - 7840))
            << "base " << c.base << ", index " << c.index;
}

}  // namespace
}  // namespace galvo
