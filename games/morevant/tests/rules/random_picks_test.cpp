// Random picks: the draw r (the seed's next high byte, by the generator's
// rule) masked or indexing its ROM table; the register and flag results; the
// list pick from the level's directory with and without the divider, a list
// of one value, and a list whose count is 0 giving its first place.
#include "games/morevant/program/rules/random_picks.h"

#include <gtest/gtest.h>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/rules/random_numbers.h"
#include "games/morevant/tests/objects/runtime_fixture.h"

namespace morevant::test {
namespace {

constexpr uint32_t kSeed = 0x0289;

// The draw from seed s: 3 s with the old low byte added into the high byte.
uint8_t draw_of(uint16_t s) {
    const uint32_t three = (3u * s) & 0xFFFF;
    return static_cast<uint8_t>((three >> 8) + (s & 0xFF));
}
// A seed whose draw is r.
uint16_t seed_for(uint8_t r) {
    for (uint32_t s = 1; s < 0x10000; ++s)
        if (draw_of(static_cast<uint16_t>(s)) == r) return static_cast<uint16_t>(s);
    return 0;
}
void seed(uint16_t s) { cells::set_w(kSeed, s); }

class RandomPicksTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        for (uint32_t i = 0; i < 16; ++i) rom_byte(0, 0xA8D2 + i, static_cast<uint8_t>(i == 5 ? 0 : 0x40 + i));
        for (uint32_t i = 0; i < 8; ++i) rom_byte(0, 0xA8E2 + i, static_cast<uint8_t>(0x80 + i));
        for (uint32_t i = 0; i < 17; ++i) rom_byte(0, 0xA8EA + i, static_cast<uint8_t>(0x10 + i));
        for (uint32_t i = 0; i < 0x200; ++i) rom_byte(0, 0xA90A + i, static_cast<uint8_t>(i));
    }
};

TEST_F(RandomPicksTest, TheGeneratorsSequenceIsTheDrawsOfThePicks) {
    seed(0x0001);
    for (uint8_t r : {0x01, 0x06, 0x1B, 0x6C, 0x95}) {
        *reg_a.w = 0x3400;
        xr_random_next();
        EXPECT_EQ(*reg_a.w, 0x3400 | r);
    }
    EXPECT_EQ(cells::w(kSeed), 0x95F3);
    seed(0x1234);
    xr_random_next();
    EXPECT_EQ(cells::w(kSeed), 0x6A9C);
    EXPECT_EQ(draw_of(0x1234), 0x6A);
}

TEST_F(RandomPicksTest, MaskedAndTablePicksTakeTheirBitsOfTheDraw) {
    for (uint8_t r : {0x00, 0x05, 0x27, 0xF9}) {
        seed(seed_for(r));
        regs(0xFF12, 0xAB34, 0x5678);
        xr_random_below16();
        EXPECT_EQ(*reg_a.w, r & 15) << int(r);
        EXPECT_EQ(*reg_x.w, r & 15) << int(r);
        EXPECT_EQ(*reg_y.w, 0x5678) << int(r);

        seed(seed_for(r));
        regs(0xFF12, 0xAB34, 0x5678);
        xr_random_pick8();
        EXPECT_EQ(*reg_a.w, 0xFF00 | (0x80 + (r & 7))) << int(r);
        EXPECT_EQ(*reg_x.w, 0xAB34) << int(r);

        seed(seed_for(r));
        xr_random_pick_word();  // overlapping words
        EXPECT_EQ(*reg_a.w, (0x10 + (r & 15)) | (0x11 + (r & 15)) << 8) << int(r);

        seed(seed_for(r));
        *reg_a.w = 0x7700;
        xr_random_table_pick();
        const uint8_t v = (r & 15) == 5 ? 0 : 0x40 + (r & 15);
        EXPECT_EQ(*reg_a.w, 0x7700 | v) << int(r);
        EXPECT_EQ(flag(kFlagZ), v == 0) << int(r);

        seed(seed_for(r));
        *reg_a.w = 0x0013;  // row 0x13: $A90A + 0x130 + (r & 15)
        xr_random_scaled();
        EXPECT_EQ(*reg_a.b, static_cast<uint8_t>(0x130 + (r & 15))) << int(r);
    }
}

TEST_F(RandomPicksTest, TheListPickUsesTheDividerOnlyPastTheListsLength) {
    // The level's directory at $E100: offsets 0x10 (three values), 0x20 (one),
    // 0x30 (a count of 0).
    cells::set_w(0x003D, 0xE100);
    rom_words(0, 0xE100 + 6, {0x10, 0x20, 0x30});
    rom_bytes(0, 0xDFED + 0x10, {3, 0x0A, 0x0B, 0x0C});
    rom_bytes(0, 0xDFED + 0x20, {1, 0x2A});
    rom_bytes(0, 0xDFED + 0x30, {0, 0x3A, 0x3B});
    struct Row {
        const char* what;
        uint16_t x;
        uint8_t r;
        uint8_t value, x_out;
        bool divided;
    };
    const Row rows[] = {
        {"r below the count", 6, 2, 0x0C, 0x12, false},
        {"200 mod 3", 6, 200, 0x0C, 0x12, true},
        {"a list of one", 8, 77, 0x2A, 0x20, true},
        {"a list of one, r 0", 8, 0, 0x2A, 0x20, false},
        {"a count of 0", 10, 99, 0x3A, 0x30, false},
    };
    for (const Row& row : rows) {
        seed(seed_for(row.r));
        wr16(io_reg(0x4214), 0xEEEE);
        wr16(io_reg(0x4216), 0xEEEE);
        *reg_d = 0x0581;
        regs(0x1111, row.x, 0x2222);
        xr_random_list_pick();
        EXPECT_EQ(*reg_a.w, row.value) << row.what;
        EXPECT_EQ(*reg_y.w, row.value) << row.what;
        EXPECT_EQ(*reg_x.w, row.x_out) << row.what;
        EXPECT_FALSE(flag(kFlagZ)) << row.what;
        EXPECT_EQ(*reg_d, 0x0581) << row.what;
        if (row.divided) {
            const uint8_t n = row.x == 6 ? 3 : 1;
            EXPECT_EQ(rd16(io_reg(0x4214)), row.r / n) << row.what;
            EXPECT_EQ(rd16(io_reg(0x4216)), row.r % n) << row.what;
        } else {
            EXPECT_EQ(rd16(io_reg(0x4214)), 0xEEEE) << row.what;
        }
    }
    rom_byte(0, 0xDFED + 0x20 + 1, 0);  // a value of 0 sets Z
    seed(seed_for(5));
    *reg_x.w = 8;
    xr_random_list_pick();
    EXPECT_TRUE(flag(kFlagZ));
}

}  // namespace
}  // namespace morevant::test
