// The stage's text list: strings drawn into the map buffer in the text
// printer's font (character c the word 0x2180 + c), the buffer's transfer
// asked for once; a stage without a list, a string running past the buffer
// and a list without its end; our stages' lists on our program image.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "games/morevant/program/stage/stage_texts.h"
#include "games/morevant/tests/scroll/stage_fixture.h"

namespace morevant::test {
namespace {

using cells::b;

constexpr uint32_t kList = 0x9000;  // ROM bank 00, the test's lists
constexpr uint16_t kUnwritten = 0x5A5A;

class StageTextsTest : public RuntimeTest {
protected:
    static void fill_buffer() {
        for (uint32_t o = 0; o < 0x1000; o += 2) wr16(wram7f(0x9000 + o), kUnwritten);
    }
    static uint16_t map(uint32_t offset) { return rd16(wram7f(0x9000 + offset)); }
    static void list_of_stage(uint8_t stage, std::initializer_list<uint8_t> bytes) {
        b(0x028D) = stage;
        rom_word(0, kStageTextLists + 2 * stage, kList);
        rom_bytes(0, kList, bytes);
    }
};

TEST_F(StageTextsTest, StringsGoToTheirPlacesInThePrintersFont) {
    // Two strings: "AB" at row 9 column 2 (offset 0x244), "C" at 0x7FE (the
    // buffer's last word); the offset word 0xFFFF ends the list.
    list_of_stage(4, {0x44, 0x02, 'A', 'B', 0, 0xFE, 0x07, 'C', 0, 0xFF, 0xFF, 0x44, 0x01, 'Z', 0});
    fill_buffer();
    b(0x0323) = 0;
    xr_draw_stage_texts();
    EXPECT_EQ(map(0x244), 0x2180 + 'A');
    EXPECT_EQ(map(0x246), 0x2180 + 'B');
    EXPECT_EQ(map(0x248), kUnwritten) << "the string's end";
    EXPECT_EQ(map(0x242), kUnwritten);
    EXPECT_EQ(map(0x7FE), 0x2180 + 'C');
    EXPECT_EQ(map(0x144), kUnwritten) << "nothing after the list's end";
    EXPECT_EQ(b(0x0323), 1) << "one transfer asked for";
}

TEST_F(StageTextsTest, NoListAnEmptyListAStringPastTheBufferAndAListWithoutItsEnd) {
    struct Case {
        const char* what;
        bool has_list;
        std::vector<uint8_t> bytes;
        uint8_t transfers;
    } const cases[] = {
        {"no list", false, {}, 0},
        {"an empty list", true, {0xFF, 0xFF}, 0},
        {"a string from the last word on", true, {0xFE, 0x07, 'X', 'Y', 'Z', 0, 0xFF, 0xFF}, 1},
        {"a string past the buffer", true, {0x00, 0x08, 'Q', 0, 0xFF, 0xFF}, 1},
        {"strings and no end", true, {}, 1},
    };
    for (const Case& c : cases) {
        fresh();
        b(0x028D) = 2;
        if (c.has_list) {
            rom_word(0, kStageTextLists + 4, kList);
            for (size_t i = 0; i < c.bytes.size(); ++i) rom_byte(0, kList + static_cast<uint32_t>(i), c.bytes[i]);
            if (c.bytes.empty())  // a bank full of one-character strings at offset 0x0101
                for (uint32_t a = 0x8000; a <= 0xFFFF; ++a) rom_byte(0, a, 0x01);
        }
        fill_buffer();
        b(0x0323) = 0;
        xr_draw_stage_texts();
        EXPECT_EQ(b(0x0323), c.transfers) << c.what;
        if (std::string(c.what) == "a string from the last word on") { EXPECT_EQ(map(0x7FE), 0x2180 + 'X') << c.what; }
        // Nothing outside the buffer: its neighbour above keeps its words.
        for (uint32_t o = 0x800; o < 0x1000; o += 2) ASSERT_EQ(map(o), kUnwritten) << c.what << " offset " << o;
        if (!c.has_list || c.bytes.size() == 2) {
            for (uint32_t o = 0; o < 0x800; o += 2) ASSERT_EQ(map(o), kUnwritten) << c.what << " offset " << o;
        }
    }
}

class OurStageTextsTest : public OurStageTest {};

TEST_F(OurStageTextsTest, EachStageDrawsItsNumberAtRowNine) {
    for (uint8_t stage = 0; stage < 10; ++stage) {
        b(0x028D) = stage;
        xr_draw_stage_texts();
        const std::string want = "STAGE " + std::to_string(stage + 1);
        for (size_t i = 0; i < want.size(); ++i)
            EXPECT_EQ(rd16(wram7f(0x9000 + 9 * 64 + 4 + 2 * static_cast<uint32_t>(i))),
                      0x2180 + static_cast<uint8_t>(want[i]))
                << "stage " << int{stage} << " character " << i;
    }
}

}  // namespace
}  // namespace morevant::test
