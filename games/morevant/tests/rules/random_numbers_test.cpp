// The random seed's steps, the multiply and the divide units through their
// register images.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/rules/random_numbers.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/tests/objects/runtime_fixture.h"

namespace morevant::test {
namespace {

class RandomNumbersTest : public RuntimeTest {};

// The seeds and the bytes each step gives, from two starting seeds; A's high
// byte passes through; C is the last addition's carry.
TEST_F(RandomNumbersTest, TheSeedStepsAsTheGeneratorDoes) {
    struct Case {
        uint16_t seed;
        std::vector<uint16_t> seeds;
        std::vector<bool> carries;
    } const cases[] = {
        {0x0001, {0x0103, 0x0609, 0x1B1B, 0x6C51, 0x95F3}, {false, false, false, false, false}},
        {0x1234, {0x6A9C, 0xDBD4, 0x677C}, {false, false, true}},
        {0x0000, {0x0000, 0x0000}, {false, false}},
    };
    for (const Case& c : cases) {
        cells::set_w(0x0289, c.seed);
        for (size_t i = 0; i < c.seeds.size(); ++i) {
            regs(0xAB00, 0, 0, kFlagC);
            xr_random_next();
            EXPECT_EQ(cells::w(0x0289), c.seeds[i]) << std::hex << c.seed << " step " << i;
            EXPECT_EQ(*reg_a.w, 0xAB00 | c.seeds[i] >> 8) << "A's low byte is the new high byte";
            EXPECT_EQ(flag(kFlagC), c.carries[i]) << std::hex << c.seed << " step " << i;
        }
    }
}

TEST_F(RandomNumbersTest, TheMultiplyTakesALowByteAndKeepsA) {
    *io_reg(0x4202) = 2;
    regs(0x01FF, 0, 0);
    EXPECT_EQ(xr_hw_multiply(), 0x01FE);
    EXPECT_EQ(*reg_a.w, 0x01FF);
    EXPECT_EQ(rd16(io_reg(0x4216)), 0x01FE);

    regs(0x12FE, 0x34FD, 0);
    xr_multiply_a_x();
    EXPECT_EQ(*io_reg(0x4202), 0xFD);
    EXPECT_EQ(*reg_a.w, 0xFE * 0xFD);
    EXPECT_EQ(rd16(io_reg(0x4216)), 0xFE * 0xFD);
}

// The dividend signed, the divisor an unsigned byte; truncation toward zero,
// the remainder with the dividend's sign; X's high byte kept. A divisor of 0
// gives a fixed answer: quotient 0xFFFF, remainder the dividend.
TEST_F(RandomNumbersTest, TheDivideTruncatesTowardZero) {
    struct Case {
        uint16_t a, x;
        uint16_t quotient;
        uint8_t remainder;
    } const cases[] = {
        {100, 7, 14, 2},      {0xFFFE, 2, 0xFFFF, 0},    {0xFFF9, 2, 0xFFFD, 0xFF},
        {0x7FFF, 0xFF, 128, 127}, {0x8000, 1, 0x8000, 0}, {0x1234, 0x5A00, 0xFFFF, 0x34},
    };
    for (const Case& c : cases) {
        regs(c.a, c.x, 0);
        xr_hw_divide();
        EXPECT_EQ(*reg_a.w, c.quotient) << std::hex << c.a << " / " << c.x;
        EXPECT_EQ(*reg_x.w, (c.x & 0xFF00) | c.remainder) << std::hex << c.a << " / " << c.x;
        EXPECT_EQ(rd16(io_reg(0x4214)), c.quotient);
        EXPECT_EQ(*io_reg(0x4216), c.remainder);
        EXPECT_EQ(rd16(io_reg(0x4204)), c.a);
        EXPECT_EQ(*io_reg(0x4206), c.x & 0xFF);
    }
}

}  // namespace
}  // namespace morevant::test
