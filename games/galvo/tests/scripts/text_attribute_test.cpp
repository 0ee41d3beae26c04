// Text scripts written with the caller's attribute.
#include "games/galvo/engine/scripts/text_attribute.h"

#include "games/galvo/tests/text/text_fixture.h"

namespace galvo {
namespace {

TEST_F(TextTest, TheCallersAttributeGoesToEveryEntry) {
    struct Case {
        const char* what;
        std::vector<uint8_t> script;
        int32_t attribute;
        uint8_t expected_attribute;
        int entries;
        uint8_t w, h;  // the sized entries' bytes, or the mark they keep
        int x_last;
    } cases[] = {
        // Kind 0, column 11 lower band: step 8, x 16, y 40, no attribute byte.
        {"kind 0", {4, 0x1B, 8, 0, 16, 40, 0x21, 0x22, 0xFF, 0}, 5, 5, 2, 0x22, 0x33, 24},
        // Sized: the two size bytes follow the y byte.
        {"kind 0 sized", {4, 0x1B, 8, 0, 16, 40, 3, 2, 0x21, 0x22, 0xFF, 0}, 0x85, 0x85, 2, 3, 2, 24},
        // Kind 1: bits 0-5, no size bytes, 0x60 skipped.
        {"kind 1", {4, 0x5B, 8, 0, 16, 40, 0x21, 0x60, 0x22, 0xFF, 0}, 0xC3, 3, 2, 0x22, 0x33, 32},
    };
    for (const Case& c : cases) {
        reset();
        text_put_with_attribute(c.script.data(), c.attribute);
        for (int k = 0; k < c.entries; ++k) {
            const TextEntry& e = text_entries[4 + k];
            EXPECT_EQ(e.attribute, c.expected_attribute) << c.what;
            EXPECT_EQ(e.page, 26) << c.what;
            EXPECT_EQ(e.y, 216) << c.what;
            EXPECT_EQ(e.extra1, c.w) << c.what;
            EXPECT_EQ(e.extra2, c.h) << c.what;
        }
        EXPECT_EQ(text_entries[4].code, 0x21) << c.what;
        EXPECT_EQ(text_entries[4 + c.entries - 1].x, c.x_last) << c.what;
        EXPECT_TRUE(untouched(4 + c.entries)) << c.what;
    }
}

TEST_F(TextTest, TheSizedAttributeFormStopsAtItsLastByte) {
    const uint8_t script[] = {0, 0x1B, 8, 0, 0, 10, 0x21, 0x22, 0x23};
    text_put_with_attribute_sized(script, 7, 2);
    EXPECT_EQ(text_entries[0].attribute, 2);
    EXPECT_TRUE(untouched(1));
}

// One entry from a record head: its place, the header's page, the code whole
// and the caller's attribute; the size bytes only for a sized kind-0 record.
TEST_F(TextTest, ARawEntryTakesTheRecordsPlaceAndPageWithTheCallersAttributeAndCode) {
    struct Case {
        const char* what;
        int32_t entry;
        std::vector<uint8_t> record;
        int32_t attribute, code;
        int16_t x, y;
        uint8_t attr;
        int8_t page;
        uint8_t w, h;  // the sized entry's bytes, or the mark they keep
    } const cases[] = {
        // Column 11 of the lower band, x 0x0110, y 40: page 26 (as the attribute scripts).
        {"kind 0", 4, {0x1B, 8, 0x01, 0x10, 40}, 5, 0x21, 272, 216, 5, 26, 0x22, 0x33},
        {"kind 0 sized", 7, {0x1B, 8, 0, 16, 40, 3, 2}, 0x85, 0x21, 16, 216, 0x85, 26, 3, 2},
        {"kind 1 keeps bits 0-5 and no size", 9, {0x5B, 8, 0, 16, 40, 3, 2}, 0xC3, 0x60, 16, 216, 3, 26, 0x22, 0x33},
        {"the code is taken whole", 399, {0x1B, 8, 0, 0, 0}, 1, 0x1234, 0, 256, 1, 26, 0x22, 0x33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        text_entry_put_raw(c.entry, c.record.data(), c.attribute, c.code);
        const TextEntry& e = text_entries[c.entry];
        EXPECT_EQ(e.x, c.x);
        EXPECT_EQ(e.y, c.y);
        EXPECT_EQ(e.code, uint16_t(c.code));
        EXPECT_EQ(e.attribute, c.attr);
        EXPECT_EQ(e.page, c.page);
        EXPECT_EQ(e.extra1, c.w);
        EXPECT_EQ(e.extra2, c.h);
        int written = 0;
        for (int i = 0; i < kTextEntries; ++i) written += !untouched(i);
        EXPECT_EQ(written, 1) << "one entry only";
    }
    // Entries outside the table and a missing record write nothing.
    reset();
    const uint8_t record[] = {0x1B, 8, 0, 16, 40};
    for (int32_t entry : {-1, kTextEntries}) text_entry_put_raw(entry, record, 5, 0x21);
    text_entry_put_raw(0, nullptr, 5, 0x21);
    for (int i = 0; i < kTextEntries; ++i) EXPECT_TRUE(untouched(i)) << i;
}

}  // namespace
}  // namespace galvo
