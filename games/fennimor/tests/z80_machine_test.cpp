// The Z80 machine: the register pairs and their bytes, addresses taken modulo
// 65536 (16-bit values, displacements), and the helpers' arguments cut to
// their width.
#include <gtest/gtest.h>

#include "games/fennimor/program/z80_arith.h"
#include "games/fennimor/program/z80_bits.h"
#include "games/fennimor/program/z80_machine.h"
#include "games/fennimor/program/z80_moves.h"
#include "games/fennimor/tests/z80_fixture.h"

namespace {

using namespace fennimor;
using namespace fennimor_test;

// Each case holds pointers into the live Z80Regs, so a write through the pair or through one of
// its bytes must be visible in the other view at once, with no call in between.
TEST(FennimorZ80Machine, EightBitRegistersAreTheBytesOfTheirPairs) {
    struct Case {
        const char* name;
        uint16_t* pair;
        uint8_t* high;
        uint8_t* low;
    };
    z80_clear();
    Z80RegisterFile& r = Z80Regs;
    const Case cases[] = {
        {"BC", &r.BC, &r.B, &r.C},     {"DE", &r.DE, &r.D, &r.E},     {"HL", &r.HL, &r.H, &r.L},
        {"IX", &r.IX, &r.IXH, &r.IXL}, {"IY", &r.IY, &r.IYH, &r.IYL},
    };
    for (const Case& c : cases) {
        *c.low = 0x34;
        *c.high = 0x12;
        EXPECT_EQ(*c.pair, 0x1234) << c.name;
        *c.high = 0x56;  // writing the high byte leaves the low byte
        // Only the high byte was rewritten: 0x1234 becomes 0x5634, and the 0x34 below it must
        // survive.
        EXPECT_EQ(*c.pair, 0x5634) << c.name;
        *c.pair = 0xABCD;
        EXPECT_EQ(*c.high, 0xAB) << c.name;
        EXPECT_EQ(*c.low, 0xCD) << c.name;
    }
}

TEST(FennimorZ80Machine, SixteenBitValuesAreLittleEndianAndWrap) {
    z80_clear();
    // The low byte goes to the lower address, so 0xBEEF is stored as 0xEF, 0xBE.
    Z80Memory.write16(0x1000, 0xBEEF);
    EXPECT_EQ(Z80Memory[0x1000], 0xEF);
    EXPECT_EQ(Z80Memory[0x1001], 0xBE);
    EXPECT_EQ(Z80Memory.read16(0x1000), 0xBEEF);

    // A 16-bit store at 0xFFFF puts the high byte at 0x0000.
    Z80Regs.HL = 0x1234;
    z80_ld_mnn_hl(0xFFFF);
    EXPECT_EQ(Z80Memory[0xFFFF], 0x34);
    EXPECT_EQ(Z80Memory[0x0000], 0x12);
    EXPECT_EQ(Z80Memory.read16(0xFFFF), 0x1234);
    // The load takes the same wrapped route back: 0x34 from 0xFFFF is the low byte and 0x12 from
    // 0x0000 the high one.
    z80_ld_de_mnn(0xFFFF);
    EXPECT_EQ(Z80Regs.DE, 0x1234);
}

TEST(FennimorZ80Machine, AddressesAreTakenModulo65536) {
    z80_clear();
    int address = 0x10005;  // an address past the space wraps
    Z80Memory[address] = 0x77;
    // Reading through the plain array shows where the store really landed, without relying on the
    // wrapping index that is under test.
    EXPECT_EQ(Z80Memory.bytes[0x0005], 0x77);
    address = -1;
    Z80Memory[address] = 0x66;
    EXPECT_EQ(Z80Memory.bytes[0xFFFF], 0x66);

    struct Case {
        uint16_t index;
        int d;
        int address;
    };
    const Case cases[] = {
        {0x0005, -6, 0xFFFF}, {0xFFFF, 1, 0x0000}, {0x8000, -128, 0x7F80}, {0xFFF0, 127, 0x006F}, {0x1234, 0, 0x1234},
    };
    for (const Case& c : cases) {
        // IX and IY get the same index so that one expected address serves both. For 0xFFF0 and
        // 127 the sum 0x1006F is cut to 0x006F.
        z80_clear();
        Z80Regs.IX = c.index;
        Z80Regs.IY = c.index;
        Z80Memory.bytes[c.address] = 0x42;
        z80_ld_a_ixd(c.d);
        EXPECT_EQ(Z80Regs.A, 0x42) << "IX=" << c.index << " d=" << c.d;
        z80_ld_iyd_n(c.d, 0x24);
        EXPECT_EQ(Z80Memory.bytes[c.address], 0x24) << "IY=" << c.index << " d=" << c.d;
        // This step builds on the store before it: 0x24 written through IY becomes 0x25 through
        // IX.
        z80_inc_ixd(c.d);
        EXPECT_EQ(Z80Memory.bytes[c.address], 0x25) << "IX=" << c.index << " d=" << c.d;
    }
}

TEST(FennimorZ80Machine, ArgumentsAreCutToTheirWidth) {
    z80_clear();
    z80_ld_b_n(0x1FF);
    EXPECT_EQ(Z80Regs.B, 0xFF);
    z80_ld_c_n(-1);
    EXPECT_EQ(Z80Regs.C, 0xFF);
    z80_ld_hl_nn(0x12345);
    EXPECT_EQ(Z80Regs.HL, 0x2345);
    Z80Memory[0x0010] = 0x99;
    z80_ld_a_mnn(0x10010);
    EXPECT_EQ(Z80Regs.A, 0x99);

    // The immediate of an arithmetic form: 0x10 + 0x101 adds 0x01 only.
    Z80Regs.A = 0x10;
    z80_add_a_n(0x101);
    EXPECT_EQ(Z80Regs.A, 0x11);
    EXPECT_EQ(Z80Regs.flag_c, 0);
    Z80Regs.A = 0x40;
    // The immediate 0x140 is cut to 0x40, which equals A, so the comparison sets Z.
    z80_cp_n(0x140);
    EXPECT_EQ(Z80Regs.flag_z, 1);
}

}  // namespace
