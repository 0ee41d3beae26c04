// Text placed into a caller's entries: strings with a fixed step or with
// each character's own sizes and advance, their page bytes, and scripts in
// the text layer's format; none writes past the entries it is given.
#include "games/galvo/engine/run/text_place.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace galvo {
namespace {

constexpr TextEntry kUntouched = {-1, -1, 0xEEEE, 0xEE, 0x6E, 0xEE, 0xEE};

template <size_t N>
std::array<TextEntry, N> fresh() {
    std::array<TextEntry, N> a;
    a.fill(kUntouched);
    return a;
}

bool untouched(const TextEntry& e) { return std::memcmp(&e, &kUntouched, sizeof e) == 0; }

// The page slot of a column and band: band x 16 + (x - 64) / 64, with x = column x 64.
int8_t page_of(int column, int band, int blend) { return int8_t(blend << 5 | (band * 16 + column - 1)); }

struct PlainCase {
    uint8_t flags;
    int8_t page;
};

TEST(TextPlaceTest, StringsTakeOneEntryACharacterWithThePageOfTheFlags) {
    const PlainCase cases[] = {
        {28, page_of(12, 1, 0)},    // column 12 of the lower band, the name lists' code
        {0x3C, page_of(12, 1, 1)},  // blending 1
        {0x45, page_of(5, 0, 2)},   // blending 2, upper band
        {0x11, page_of(1, 1, 0)},
    };
    for (const PlainCase& c : cases) {
        SCOPED_TRACE(int(c.flags));
        auto e = fresh<4>();
        EXPECT_EQ(text_put_at(10, 20, e.data(), int32_t(e.size()), c.flags, 47, "ABC", 8), 3);
        const int16_t xs[] = {10, 18, 26};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(e[i].x, xs[i]);
            EXPECT_EQ(e[i].y, 236);
            EXPECT_EQ(e[i].code, uint16_t("ABC"[i]));
            EXPECT_EQ(e[i].attribute, 47);
            EXPECT_EQ(e[i].page, c.page);
        }
        EXPECT_TRUE(untouched(e[3]));
    }
}

TEST(TextPlaceTest, SizedCharactersTakeTheirThreeBytesAndNothingIsWrittenPastTheEntries) {
    // Attribute bit 7: each character is followed by width, height and advance.
    {
        auto e = fresh<3>();
        const char text[] = {'A', 3, 4, 16, 'B', 1, 2, 5, 'C', 9, 9, 1, 0};
        EXPECT_EQ(text_put_at(100, 40, e.data(), int32_t(e.size()), 28, 0x85, text, 8), 3);
        const int16_t xs[] = {100, 116, 121};
        const uint8_t widths[] = {3, 1, 9}, heights[] = {4, 2, 9};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(e[i].x, xs[i]);
            EXPECT_EQ(e[i].y, 216);
            EXPECT_EQ(e[i].code, uint16_t("ABC"[i]));
            EXPECT_EQ(e[i].extra1, widths[i]);
            EXPECT_EQ(e[i].extra2, heights[i]);
        }
    }
    // A string ending among a character's three bytes ends there.
    {
        auto e = fresh<3>();
        const char text[] = {'A', 3, 0, 'B', 1, 2, 5, 0};
        EXPECT_EQ(text_put_at(0, 0, e.data(), int32_t(e.size()), 28, 0x80, text, 8), 1);
        EXPECT_EQ(e[0].extra1, 3);
        EXPECT_TRUE(untouched(e[1]));
    }
    // More characters than entries: the rest is not written.
    {
        auto e = fresh<3>();
        EXPECT_EQ(text_put_at(0, 0, e.data(), 2, 28, 1, "WXYZ", 8), 2);
        EXPECT_EQ(e[1].code, uint16_t('X'));
        EXPECT_TRUE(untouched(e[2]));
    }
}

TEST(TextPlaceTest, ScriptsGoIntoTheGivenEntriesWithTheCallersAttribute) {
    // Entry 1 onward: a kind-1 record (column 3, upper band) where 96 only
    // advances, then a kind-0 record (column 2, lower band, x 256) with the
    // two size bytes the attribute's bit 7 asks for, then the end.
    const uint8_t script[] = {1,    0x43, 10, 0, 20, 40, 'A', 96, 'B', 0xFF,
                              0x12, 6,    1,  0, 30, 7,  8,  'C', 0xFF, 0x80};
    struct Case {
        uint8_t attribute;
        int32_t page_on;
        uint8_t kind1_attribute;
    };
    const Case cases[] = {{0x85, 1, 0x05}, {0x85, 0, 0x05}, {0xC0 | 0x21, 1, 0x21}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.attribute));
        auto e = fresh<5>();
        const uint16_t last = text_put_script_to(e.data(), int32_t(e.size()), script, c.attribute, c.page_on);
        EXPECT_EQ(last, uint16_t(page_of(2, 1, 0)));
        EXPECT_TRUE(untouched(e[0]));
        EXPECT_EQ(e[1].x, 20);
        EXPECT_EQ(e[1].y, 216);
        EXPECT_EQ(e[1].code, 'A');
        EXPECT_EQ(e[1].attribute, c.kind1_attribute);
        EXPECT_EQ(e[1].page, c.page_on ? page_of(3, 0, 0) : 0);
        EXPECT_EQ(e[2].x, 40);  // the space advanced x without an entry
        EXPECT_EQ(e[2].code, 'B');
        EXPECT_EQ(e[3].x, 256);
        EXPECT_EQ(e[3].y, 256 - 30);
        EXPECT_EQ(e[3].code, 'C');
        EXPECT_EQ(e[3].attribute, c.attribute);
        EXPECT_EQ(e[3].page, c.page_on ? page_of(2, 1, 0) : 0);
        EXPECT_EQ(e[3].extra1, 7);
        EXPECT_EQ(e[3].extra2, 8);
        EXPECT_TRUE(untouched(e[4]));
    }
}

TEST(TextPlaceTest, AScriptLongerThanItsEntriesStopsWritingAtTheLast) {
    const uint8_t script[] = {0, 0x41, 8, 0, 0, 10, 'A', 'B', 'C', 'D', 0xFF, 0};
    auto e = fresh<4>();
    text_put_script_to(e.data(), 2, script, 0, 1);
    EXPECT_EQ(e[0].code, 'A');
    EXPECT_EQ(e[1].code, 'B');
    EXPECT_TRUE(untouched(e[2]));
    EXPECT_TRUE(untouched(e[3]));
}

}  // namespace
}  // namespace galvo
