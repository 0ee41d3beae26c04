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

}  // namespace
}  // namespace galvo
