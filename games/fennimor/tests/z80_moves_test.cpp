// The load, exchange, stack, 16-bit and block helpers: every 8-bit load form
// moves its byte and nothing else, the 16-bit forms reach their pair, PUSH
// and POP (AF with the module's packed flag byte), the 16-bit arithmetic
// against the processor model, LDI/LDIR/LDDR and the DJNZ counter.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "games/fennimor/program/z80_moves.h"
#include "games/fennimor/tests/z80_fixture.h"
#include "games/fennimor/tests/z80_reference.h"

namespace {

using namespace fennimor;
using namespace fennimor_test;
namespace ref = z80_reference;

// ---------------------------------------------------------------------------
// 8-bit loads between operands

struct Load {
    const char* name;
    Form form;
    // The places the load writes and reads. The test uses them to work out the expected machine
    // without calling the helper.
    Operand to, from;
};

// The lambda drops its int argument, which lets loads without a displacement share the Form type
// with the indexed ones. Arguments come in lower case for the helper's name and upper case for the
// Operand value.
#define LD(to, TO, from, FROM) \
    {"LD " #to "," #from, [](int) { z80_ld_##to##_##from(); }, Operand::TO, Operand::FROM}
// One register's row has twelve entries: eight plain loads into it, two indexed loads into it and
// two indexed loads from it. Seven rows give 84 entries, and the seven stores to (HL) that follow
// bring the table to 91. LD (HL),(HL) has no entry because a Z80 has no such load; its opcode is
// HALT.
#define LD_ROW(to, TO)                                                                             \
    LD(to, TO, b, B), LD(to, TO, c, C), LD(to, TO, d, D), LD(to, TO, e, E), LD(to, TO, h, H),      \
        LD(to, TO, l, L), LD(to, TO, mhl, MHL), LD(to, TO, a, A),                                  \
        {"LD " #to ",(IX+d)", [](int d) { z80_ld_##to##_ixd(d); }, Operand::TO, Operand::IXD},     \
        {"LD " #to ",(IY+d)", [](int d) { z80_ld_##to##_iyd(d); }, Operand::TO, Operand::IYD},     \
        {"LD (IX+d)," #to, [](int d) { z80_ld_ixd_##to(d); }, Operand::IXD, Operand::TO},          \
        {"LD (IY+d)," #to, [](int d) { z80_ld_iyd_##to(d); }, Operand::IYD, Operand::TO}
const Load kLoads[] = {
    LD_ROW(b, B), LD_ROW(c, C), LD_ROW(d, D), LD_ROW(e, E), LD_ROW(h, H), LD_ROW(l, L), LD_ROW(a, A),
    LD(mhl, MHL, b, B), LD(mhl, MHL, c, C), LD(mhl, MHL, d, D), LD(mhl, MHL, e, E), LD(mhl, MHL, h, H),
    LD(mhl, MHL, l, L), LD(mhl, MHL, a, A),
};
#undef LD_ROW
#undef LD
// 63 LD r,r' forms, 14 loads from and 14 loads into (IX+d) and (IY+d).
static_assert(sizeof kLoads / sizeof kLoads[0] == 63 + 14 + 14);

// The source is read from the untouched snapshot and written to a copy of it, so the expected
// machine differs from the start in one place at most. Addresses are resolved with the registers
// held before the load, which matters for LD H,(HL) and LD L,(HL), where the load changes its own
// address register.
TEST(FennimorZ80Moves, EveryEightBitLoadMovesItsByteOnly) {
    for (const Load& ld : kLoads) {
        load_operands();
        Machine before = Machine::capture();
        Machine want = before.copy();
        place_in(want, ld.to) = place_in(before, ld.from);
        // At most one side of a load is indexed, and that side decides the displacement. LD
        // B,(IX+d) picks `from` and passes -3, which reaches 0xFFFF from IX = 0x0002. With no
        // indexed side, `from` yields 0, which the lambda ignores.
        const Operand indexed =
            ld.to == Operand::IXD || ld.to == Operand::IYD ? ld.to : ld.from;
        ld.form(form_argument(indexed));
        EXPECT_EQ("", machine_diff(want)) << ld.name;
    }
}

// The values passed are wider than a byte: 0x3A5 must arrive as 0xA5 and 0x15C as 0x5C. Since the
// whole machine is compared, the surplus bits may not spill into the other half of the pair or the
// next memory byte.
TEST(FennimorZ80Moves, LoadsOfAnImmediateUseItsLowByte) {
    struct Immediate {
        const char* name;
        void (*helper)(int);
        Operand to;
    };
    const Immediate forms[] = {
        {"B", z80_ld_b_n, Operand::B},   {"C", z80_ld_c_n, Operand::C}, {"D", z80_ld_d_n, Operand::D},
        {"E", z80_ld_e_n, Operand::E},   {"H", z80_ld_h_n, Operand::H}, {"L", z80_ld_l_n, Operand::L},
        {"(HL)", z80_ld_mhl_n, Operand::MHL}, {"A", z80_ld_a_n, Operand::A},
    };
    for (const Immediate& f : forms) {
        load_operands();
        Machine want = Machine::capture();
        place_in(want, f.to) = 0xA5;
        f.helper(0x3A5);
        EXPECT_EQ("", machine_diff(want)) << "LD " << f.name << ",n";
    }
    // The indexed stores take two arguments and so need a table of their own.
    const struct {
        const char* name;
        void (*helper)(int, int);
        Operand to;
    } indexed[] = {{"(IX+d)", z80_ld_ixd_n, Operand::IXD}, {"(IY+d)", z80_ld_iyd_n, Operand::IYD}};
    for (const auto& f : indexed) {
        load_operands();
        Machine want = Machine::capture();
        place_in(want, f.to) = 0x5C;
        f.helper(form_argument(f.to), 0x15C);  // displacement first, then the value
        EXPECT_EQ("", machine_diff(want)) << "LD " << f.name << ",n";
    }
}

// The (nn) forms get 0x10FFF, which must be cut to 0x0FFF.
TEST(FennimorZ80Moves, LoadsOfAThroughPairsAndAddresses) {
    struct Case {
        const char* name;
        void (*run)();
        uint16_t address;  // the byte that A is loaded from or stored to
        bool store;
    };
    const Case cases[] = {
        {"LD A,(BC)", [] { z80_ld_a_mbc(); }, 0x1234, false},
        {"LD A,(DE)", [] { z80_ld_a_mde(); }, 0x5678, false},
        {"LD A,(nn)", [] { z80_ld_a_mnn(0x10FFF); }, 0x0FFF, false},
        {"LD (BC),A", [] { z80_ld_mbc_a(); }, 0x1234, true},
        {"LD (DE),A", [] { z80_ld_mde_a(); }, 0x5678, true},
        {"LD (nn),A", [] { z80_ld_mnn_a(0x10FFF); }, 0x0FFF, true},
    };
    for (const Case& c : cases) {
        load_operands();
        // The three seeds differ from one another and from A, which load_operands sets to 0xDE. A
        // load from the wrong pair, or a store that never happens, therefore leaves a visible
        // difference. The snapshot is taken after them, so they belong to the expected machine.
        Z80Memory[0x1234] = 0x01;
        Z80Memory[0x5678] = 0x02;
        Z80Memory[0x0FFF] = 0x03;
        Machine want = Machine::capture();
        if (c.store)
            want.mem->bytes[c.address] = want.regs.A;
        else
            want.regs.A = want.mem->bytes[c.address];
        c.run();
        EXPECT_EQ("", machine_diff(want)) << c.name;
    }
}

// ---------------------------------------------------------------------------
// 16-bit loads, INC and DEC

enum class Pair { BC, DE, HL, SP, IX, IY };
// Returns a reference, so the same function reads and writes a pair, in the live registers as well
// as in an expected machine. The return after the switch is reached only by a value outside the
// enumeration and keeps every path returning something.
uint16_t& pair_in(Z80RegisterFile& r, Pair p) {
    switch (p) {
        case Pair::BC: return r.BC;
        case Pair::DE: return r.DE;
        case Pair::HL: return r.HL;
        case Pair::SP: return r.SP;
        case Pair::IX: return r.IX;
        case Pair::IY: return r.IY;
    }
    return r.BC;
}

// The helpers of one register pair. The three members that take an int share one type, so the
// compiler can't notice if two of them trade places in the table; their order has to follow
// PAIR_FORMS.
struct PairForms {
    const char* name;
    Pair pair;
    void (*ld_nn)(int);
    void (*ld_to_mem)(int);
    void (*ld_from_mem)(int);
    void (*inc)();
    void (*dec)();
};

#define PAIR_FORMS(rr, RR) \
    {#rr, Pair::RR, z80_ld_##rr##_nn, z80_ld_mnn_##rr, z80_ld_##rr##_mnn, z80_inc_##rr, z80_dec_##rr}
const PairForms kPairs[] = {PAIR_FORMS(bc, BC), PAIR_FORMS(de, DE), PAIR_FORMS(hl, HL),
                            PAIR_FORMS(sp, SP), PAIR_FORMS(ix, IX), PAIR_FORMS(iy, IY)};
#undef PAIR_FORMS

// The steps for a pair run on from one another: the value loaded first is the one stored next, and
// the expected machine is carried along or captured afresh after each change of the input. Moving
// a step means rebuilding `want` for it.
TEST(FennimorZ80Moves, SixteenBitLoadsIncAndDecReachTheirPairOnly) {
    for (const PairForms& p : kPairs) {
        load_operands();
        Machine want = Machine::capture();
        pair_in(want.regs, p.pair) = 0xBEEF;
        p.ld_nn(0x7BEEF);  // low 16 bits
        EXPECT_EQ("", machine_diff(want)) << "LD " << p.name << ",nn";

        // LD (nn),rr at 0xFFFF: low byte at 0xFFFF, high byte at 0x0000.
        want.mem->bytes[0xFFFF] = 0xEF;
        // Here `want` still holds 0xBEEF in the pair from the step above, so only the two stored
        // bytes have to be added.
        want.mem->bytes[0x0000] = 0xBE;
        p.ld_to_mem(0xFFFF);
        EXPECT_EQ("", machine_diff(want)) << "LD (nn)," << p.name;

        // The bytes 0x34, 0x12 read back as 0x1234. They are seeded before the new snapshot so
        // that the comparison expects them to stay, and the address 0x13000 must be cut to 0x3000
        // to find them.
        Z80Memory[0x3000] = 0x34;
        Z80Memory[0x3001] = 0x12;
        want = Machine::capture();
        pair_in(want.regs, p.pair) = 0x1234;
        p.ld_from_mem(0x13000);
        EXPECT_EQ("", machine_diff(want)) << "LD " << p.name << ",(nn)";

        // INC from 0xFFFF wraps to 0 and DEC back, without touching a flag.
        pair_in(Z80Regs, p.pair) = 0xFFFF;
        want = Machine::capture();
        p.inc();
        pair_in(want.regs, p.pair) = 0x0000;
        EXPECT_EQ("", machine_diff(want)) << "INC " << p.name;
        p.dec();
        pair_in(want.regs, p.pair) = 0xFFFF;
        EXPECT_EQ("", machine_diff(want)) << "DEC " << p.name;
    }
}

TEST(FennimorZ80Moves, LoadsOfSp) {
    const struct {
        const char* name;
        void (*helper)();
        Pair from;
    } forms[] = {{"HL", z80_ld_sp_hl, Pair::HL}, {"IX", z80_ld_sp_ix, Pair::IX}, {"IY", z80_ld_sp_iy, Pair::IY}};
    for (const auto& f : forms) {
        load_operands();
        Machine want = Machine::capture();
        // The operand state gives HL, IX and IY three different values, none of them the starting
        // SP of 0xA000, so copying from the wrong pair or not at all is caught.
        want.regs.SP = pair_in(want.regs, f.from);
        f.helper();
        EXPECT_EQ("", machine_diff(want)) << "LD SP," << f.name;
    }
}

// ---------------------------------------------------------------------------
// Exchanges

TEST(FennimorZ80Moves, Exchanges) {
    load_operands();
    // F gets a value that can be recognised because EX AF,AF' must leave it alone: the live flags
    // have bytes of their own, and those are what is exchanged.
    Z80Regs.F = 0x05;
    Machine start = Machine::capture();

    Machine want = start.copy();
    // A and its alternate differ, as do the two copies of each flag in the operand state (H 1 and
    // 0, Z 0 and 1, C 1 and 0), so leaving out any one of these swaps is detected.
    std::swap(want.regs.A, want.regs.A_alt);
    std::swap(want.regs.flag_h, want.regs.flag_h_alt);
    std::swap(want.regs.flag_z, want.regs.flag_z_alt);
    std::swap(want.regs.flag_c, want.regs.flag_c_alt);
    z80_ex_af();
    EXPECT_EQ("", machine_diff(want)) << "EX AF,AF' (F stays)";
    // Besides checking that the exchange undoes itself, the second call puts the machine back to
    // `start`, which the EXX case takes as its starting point.
    z80_ex_af();
    EXPECT_EQ("", machine_diff(start)) << "EX AF,AF' twice";

    want = start.copy();
    // The literals are the alternate pairs set by load_operands, and the lines after them the main
    // ones. A and the flags are left as they were, because EXX moves BC, DE and HL only.
    want.regs.BC = 0x2222;
    want.regs.DE = 0x3333;
    want.regs.HL = 0x4444;
    want.regs.BC_alt = 0x1234;
    want.regs.DE_alt = 0x5678;
    want.regs.HL_alt = 0x9ABC;
    z80_exx();
    EXPECT_EQ("", machine_diff(want)) << "EXX";
    // Undoes the first EXX. Without it, EX DE,HL would swap 0x3333 and 0x4444, and the comparison
    // built from `start` would fail.
    z80_exx();

    want = start.copy();
    want.regs.DE = 0x9ABC;
    want.regs.HL = 0x5678;
    z80_ex_de_hl();
    EXPECT_EQ("", machine_diff(want)) << "EX DE,HL";
}

// ---------------------------------------------------------------------------
// Stack

TEST(FennimorZ80Moves, PushAndPopOfEveryPair) {
    struct StackForms {
        const char* name;
        Pair pair;
        void (*push)();
        void (*pop)();
    };
    const StackForms forms[] = {
        {"BC", Pair::BC, z80_push_bc, z80_pop_bc}, {"DE", Pair::DE, z80_push_de, z80_pop_de},
        {"HL", Pair::HL, z80_push_hl, z80_pop_hl}, {"IX", Pair::IX, z80_push_ix, z80_pop_ix},
        {"IY", Pair::IY, z80_push_iy, z80_pop_iy},
    };
    for (const StackForms& f : forms) {
        load_operands();
        // The value is set before the snapshot, so the push itself accounts for just the two stack
        // bytes and SP, which falls from 0xA000 to 0x9FFE.
        pair_in(Z80Regs, f.pair) = 0x1234;
        Machine want = Machine::capture();
        want.mem->bytes[0x9FFF] = 0x12;  // high byte at SP - 1
        want.mem->bytes[0x9FFE] = 0x34;
        want.regs.SP = 0x9FFE;
        f.push();
        EXPECT_EQ("", machine_diff(want)) << "PUSH " << f.name;

        // The pair is cleared so that the value can only come back from the stack. The two pushed
        // bytes stay in the expected memory, since POP moves SP and doesn't erase what it read.
        pair_in(Z80Regs, f.pair) = 0;
        pair_in(want.regs, f.pair) = 0x1234;
        want.regs.SP = 0xA000;
        f.pop();
        EXPECT_EQ("", machine_diff(want)) << "POP " << f.name;
    }

    // PUSH BC, POP DE moves the value across pairs.
    load_operands();
    // BC is 0x1234 from the operand state. PUSH keeps no record of the pair it came from, so the
    // next POP may deliver the value to another one, and SP ends where it began.
    z80_push_bc();
    z80_pop_de();
    EXPECT_EQ(Z80Regs.DE, 0x1234);
    EXPECT_EQ(Z80Regs.SP, 0xA000);
}

TEST(FennimorZ80Moves, StackWrapsAroundTheAddressSpace) {
    z80_clear();
    // With SP at 1 the push straddles the end of memory: the high byte goes to 0x0000, the low
    // byte to 0xFFFF, and SP becomes 1 - 2 = 0xFFFF. The pop has to cross the same boundary
    // upward.
    Z80Regs.SP = 0x0001;
    Z80Regs.HL = 0xABCD;
    z80_push_hl();
    EXPECT_EQ(Z80Memory[0x0000], 0xAB);
    EXPECT_EQ(Z80Memory[0xFFFF], 0xCD);
    EXPECT_EQ(Z80Regs.SP, 0xFFFF);
    Z80Regs.HL = 0;
    z80_pop_hl();
    EXPECT_EQ(Z80Regs.HL, 0xABCD);
    EXPECT_EQ(Z80Regs.SP, 0x0001);
}

// The packed flag byte is the module's own: bit 2 C, bit 1 Z, bit 0 H.
TEST(FennimorZ80Moves, PushAfPacksTheFlagBytes) {
    struct Case {
        uint8_t c, z, h;
        uint8_t f;
    };
    const Case cases[] = {{1, 0, 1, 0x05}, {0, 1, 0, 0x02}, {1, 1, 1, 0x07}, {0, 0, 0, 0x00}, {0, 0, 1, 0x01}};
    for (const Case& c : cases) {
        z80_clear();
        Z80Regs.SP = 0xA000;
        Z80Regs.A = 0x42;
        // F starts with all bits set, so a push that merged the flags into the old value would
        // leave stray bits. With C=1, Z=0, H=1 the packed byte must be exactly 4 + 1 = 0x05.
        Z80Regs.F = 0xFF;
        Z80Regs.flag_c = c.c;
        Z80Regs.flag_z = c.z;
        Z80Regs.flag_h = c.h;
        z80_push_af();
        EXPECT_EQ(Z80Regs.F, c.f);
        EXPECT_EQ(Z80Memory[0x9FFF], 0x42);
        EXPECT_EQ(Z80Memory[0x9FFE], c.f);
        EXPECT_EQ(Z80Regs.SP, 0x9FFE);

        // POP AF after other flags and A restores them all.
        Z80Regs.A = 0;
        // Each flag is turned to the opposite of what was pushed, so POP AF has to write all
        // three. For the first case they go from 1, 0, 1 to 0, 1, 0 and must come back.
        Z80Regs.flag_c = static_cast<uint8_t>(1 - c.c);
        Z80Regs.flag_z = static_cast<uint8_t>(1 - c.z);
        Z80Regs.flag_h = static_cast<uint8_t>(1 - c.h);
        z80_pop_af();
        EXPECT_EQ(Z80Regs.A, 0x42);
        EXPECT_EQ(Z80Regs.flag_c, c.c);
        EXPECT_EQ(Z80Regs.flag_z, c.z);
        EXPECT_EQ(Z80Regs.flag_h, c.h);
        EXPECT_EQ(Z80Regs.SP, 0xA000);
    }
}

TEST(FennimorZ80Moves, PopAfUnpacksBitsTwoToZeroOnly) {
    struct Case {
        uint8_t f;
        uint8_t c, z, h;
    };
    // A Z80's F would put C in bit 0 and Z in bit 6; this layout ignores them.
    const Case cases[] = {{0xFF, 1, 1, 1}, {0x05, 1, 0, 1}, {0xF8, 0, 0, 0}, {0x41, 0, 0, 1}, {0x02, 0, 1, 0}};
    for (const Case& c : cases) {
        z80_clear();
        Z80Regs.SP = 0x9FFE;
        Z80Memory[0x9FFE] = c.f;
        Z80Memory[0x9FFF] = 0x42;
        z80_pop_af();
        // F receives the popped byte whole, including the bits that unpack to no flag: 0xF8 stays
        // 0xF8.
        EXPECT_EQ(Z80Regs.F, c.f);
        EXPECT_EQ(Z80Regs.A, 0x42);
        // The cast makes a failure print the flag byte as a number; a uint8_t would be streamed as
        // a character.
        EXPECT_EQ(Z80Regs.flag_c, c.c) << int(c.f);
        EXPECT_EQ(Z80Regs.flag_z, c.z) << int(c.f);
        EXPECT_EQ(Z80Regs.flag_h, c.h) << int(c.f);
        EXPECT_EQ(Z80Regs.SP, 0xA000);
    }
}

// ---------------------------------------------------------------------------
// 16-bit arithmetic. The module takes C (and, for ADC and SBC, Z) from the
// processor; it keeps H where a processor sets it from bit 11 (only DAA reads
// H, and no DAA follows 16-bit arithmetic). ADD keeps Z as a processor does.

std::vector<uint16_t> sixteen_bit_operands() {
    // Twenty values at the places where carries and signs turn over: around bits 7 and 8, bits 11
    // and 12, and the top bit, plus both ends of the range.
    std::vector<uint16_t> v = {0x0000, 0x0001, 0x0002, 0x007F, 0x0080, 0x00FF, 0x0100, 0x0FFF,
                               0x1000, 0x7FFE, 0x7FFF, 0x8000, 0x8001, 0xA000, 0xEFFF, 0xF000,
                               0xFFFE, 0xFFFF, 0x1234, 0x9FF0};
    // The seed is fixed, so the 200 further values are the same on every run and a failure can be
    // repeated. The unsigned arithmetic wraps modulo 2^32 by definition, and the shift skips the
    // low bits, which have short cycles in such a generator.
    uint32_t x = 12345;
    for (int i = 0; i < 200; ++i) {
        x = x * 1103515245u + 12345u;
        v.push_back(static_cast<uint16_t>(x >> 12));
    }
    return v;
}

TEST(FennimorZ80Moves, SixteenBitArithmeticAgreesWithTheProcessor) {
    struct Family {
        const char* name;
        void (*helper)();  // with DE as the operand
        ref::State16 (*reference)(uint16_t, uint16_t, uint8_t);
        bool sets_z;
    };
    const Family families[] = {
        {"ADD HL,DE", z80_add_hl_de, ref::add16, false},
        {"ADC HL,DE", z80_adc_hl_de, ref::adc16, true},
        {"SBC HL,DE", z80_sbc_hl_de, ref::sbc16, true},
    };
    // The 220 values are paired with each other under both states of C and Z, which makes 220 *
    // 220 * 4 = 193600 runs for each family.
    const std::vector<uint16_t> values = sixteen_bit_operands();
    for (const Family& fam : families) {
        int bad = 0;
        std::string first;
        for (uint16_t hl : values)
            for (uint16_t de : values)
                for (int carry = 0; carry < 2; ++carry)
                    for (int zero = 0; zero < 2; ++zero) {
                        // The model gets the same flags as the module, including Z, so one
                        // comparison fits all three families: for ADD the model returns the
                        // incoming Z, and for ADC and SBC a new one.
                        const ref::State16 hw = fam.reference(hl, de, ref::f_from(zero, carry, 1));
                        z80_clear();
                        Z80Regs.HL = hl;
                        Z80Regs.DE = de;
                        Z80Regs.flag_c = static_cast<uint8_t>(carry);
                        Z80Regs.flag_z = static_cast<uint8_t>(zero);
                        Z80Regs.flag_h = 1;
                        fam.helper();
                        // H is compared with the 1 set on entry and not with the model's H,
                        // because the module keeps it. DE is checked too, as the operand must not
                        // be changed.
                        const bool ok = Z80Regs.HL == hw.v && Z80Regs.flag_c == ref::c_of(hw.f) &&
                                        Z80Regs.flag_z == ref::z_of(hw.f) && Z80Regs.flag_h == 1 &&
                                        Z80Regs.DE == de;
                        // Failures are all counted, but just the first five are described, so a
                        // broken helper doesn't flood the output. The && matters: `bad` goes up
                        // only when the result is wrong.
                        if (!ok && ++bad <= 5) {
                            char line[128];
                            std::snprintf(line, sizeof line, "HL=0x%04X DE=0x%04X C=%d Z=%d -> 0x%04X C=%d Z=%d\n",
                                          hl, de, carry, zero, Z80Regs.HL, Z80Regs.flag_c, Z80Regs.flag_z);
                            first += line;
                        }
                    }
        EXPECT_EQ(bad, 0) << fam.name << "\n" << first;
    }
}

TEST(FennimorZ80Moves, SixteenBitArithmeticFormsReachTheirPairs) {
    struct Form16 {
        const char* name;
        void (*helper)();
        Pair target, source;
        char kind;  // '+' ADD, 'a' ADC, 's' SBC
    };
    const Form16 forms[] = {
        {"ADD HL,BC", z80_add_hl_bc, Pair::HL, Pair::BC, '+'}, {"ADD HL,DE", z80_add_hl_de, Pair::HL, Pair::DE, '+'},
        {"ADD HL,HL", z80_add_hl_hl, Pair::HL, Pair::HL, '+'}, {"ADD HL,SP", z80_add_hl_sp, Pair::HL, Pair::SP, '+'},
        {"ADD IX,BC", z80_add_ix_bc, Pair::IX, Pair::BC, '+'}, {"ADD IX,DE", z80_add_ix_de, Pair::IX, Pair::DE, '+'},
        {"ADD IX,IX", z80_add_ix_ix, Pair::IX, Pair::IX, '+'}, {"ADD IX,SP", z80_add_ix_sp, Pair::IX, Pair::SP, '+'},
        {"ADD IY,BC", z80_add_iy_bc, Pair::IY, Pair::BC, '+'}, {"ADD IY,DE", z80_add_iy_de, Pair::IY, Pair::DE, '+'},
        {"ADD IY,IY", z80_add_iy_iy, Pair::IY, Pair::IY, '+'}, {"ADD IY,SP", z80_add_iy_sp, Pair::IY, Pair::SP, '+'},
        {"ADC HL,BC", z80_adc_hl_bc, Pair::HL, Pair::BC, 'a'}, {"ADC HL,DE", z80_adc_hl_de, Pair::HL, Pair::DE, 'a'},
        {"ADC HL,HL", z80_adc_hl_hl, Pair::HL, Pair::HL, 'a'}, {"ADC HL,SP", z80_adc_hl_sp, Pair::HL, Pair::SP, 'a'},
        {"SBC HL,BC", z80_sbc_hl_bc, Pair::HL, Pair::BC, 's'}, {"SBC HL,DE", z80_sbc_hl_de, Pair::HL, Pair::DE, 's'},
        {"SBC HL,HL", z80_sbc_hl_hl, Pair::HL, Pair::HL, 's'}, {"SBC HL,SP", z80_sbc_hl_sp, Pair::HL, Pair::SP, 's'},
    };
    // This test is about wiring, so one run per form is enough: the values of the pairs used as
    // operands all differ. ADC HL,BC, for example, must give 0x9ABC + 0x1234 + 1 = 0xACF1, and SBC
    // HL,BC must give 0x8887.
    for (const Form16& f : forms) {
        load_operands();  // C set on entry
        Machine want = Machine::capture();
        // Both operands are copied before the target is written, since in forms such as ADD HL,HL
        // they are the same pair.
        const uint16_t t = pair_in(want.regs, f.target), s = pair_in(want.regs, f.source);
        ref::State16 hw{};
        if (f.kind == '+') hw = ref::add16(t, s, ref::kC);
        if (f.kind == 'a') hw = ref::adc16(t, s, ref::kC);
        if (f.kind == 's') hw = ref::sbc16(t, s, ref::kC);
        pair_in(want.regs, f.target) = hw.v;
        want.regs.flag_c = static_cast<uint8_t>(ref::c_of(hw.f));
        // ADD must leave Z alone, so the expected byte stays as captured; ADC and SBC take it from
        // the model.
        if (f.kind != '+') want.regs.flag_z = static_cast<uint8_t>(ref::z_of(hw.f));
        f.helper();
        EXPECT_EQ("", machine_diff(want)) << f.name;
    }
}

// A clean machine with the zero and carry flag bytes given.
void start16(uint8_t z, uint8_t c) {
    z80_clear();
    Z80Regs.flag_z = z;
    Z80Regs.flag_c = c;
}

TEST(FennimorZ80Moves, SixteenBitArithmeticCases) {
    struct Case {
        const char* name;
        void (*run)();
        uint16_t result;
        uint8_t z, c;
    };
    // In the ADC case 0xFFFF + 0 + 1 is 0x10000, which leaves 0 with Z and C set. In the SBC case
    // 0 - 0 - 1 borrows and gives 0xFFFF. ADD IY,SP starts with C set to show that ADD doesn't
    // take it in: the sum is 0xAFF0, not 0xAFF1, and C ends clear.
    const Case cases[] = {
        {"ADD HL,DE 0xFFFF+1 keeps Z", [] { start16(1, 0); Z80Regs.HL = 0xFFFF; Z80Regs.DE = 1; z80_add_hl_de(); }, 0x0000, 1, 1},
        {"ADD HL,HL 0x8000", [] { start16(0, 0); Z80Regs.HL = 0x8000; z80_add_hl_hl(); }, 0x0000, 0, 1},
        {"ADD IY,SP", [] { start16(0, 1); Z80Regs.IY = 0x1000; Z80Regs.SP = 0x9FF0; z80_add_iy_sp(); Z80Regs.HL = Z80Regs.IY; }, 0xAFF0, 0, 0},
        {"ADC HL,BC 0xFFFF+0+C", [] { start16(0, 1); Z80Regs.HL = 0xFFFF; Z80Regs.BC = 0; z80_adc_hl_bc(); }, 0x0000, 1, 1},
        {"SBC HL,DE 0-0-C", [] { start16(1, 1); Z80Regs.HL = 0; Z80Regs.DE = 0; z80_sbc_hl_de(); }, 0xFFFF, 0, 1},
        {"SBC HL,HL without C", [] { start16(0, 1); Z80Regs.HL = 0x1234; Z80Regs.flag_c = 0; z80_sbc_hl_hl(); }, 0x0000, 1, 0},
        {"SBC HL,HL with C", [] { start16(1, 1); Z80Regs.HL = 0x1234; z80_sbc_hl_hl(); }, 0xFFFF, 0, 1},
    };
    for (const Case& c : cases) {
        c.run();
        // Results are read from HL for every case, which is why the IY case copies its result
        // there after the addition.
        EXPECT_EQ(Z80Regs.HL, c.result) << c.name;
        EXPECT_EQ(Z80Regs.flag_z, c.z) << c.name;
        EXPECT_EQ(Z80Regs.flag_c, c.c) << c.name;
    }
}

// ---------------------------------------------------------------------------
// Block copies

TEST(FennimorZ80Moves, LdiCopiesOneByteAndStepsThePairs) {
    z80_clear();
    Z80Regs.HL = 0xFFFF;
    Z80Regs.DE = 0x2000;
    // BC starts at 0 so that the count wraps to 0xFFFF, just as HL wraps to 0x0000. Z is set
    // beforehand to show that LDI leaves it alone.
    Z80Regs.BC = 0x0000;
    Z80Regs.flag_z = 1;
    Z80Memory[0xFFFF] = 0x5A;
    z80_ldi();
    EXPECT_EQ(Z80Memory[0x2000], 0x5A);
    EXPECT_EQ(Z80Regs.HL, 0x0000);
    EXPECT_EQ(Z80Regs.DE, 0x2001);
    EXPECT_EQ(Z80Regs.BC, 0xFFFF);
    EXPECT_EQ(Z80Regs.flag_z, 1);
}

TEST(FennimorZ80Moves, LdirCopiesUpwardByteByByte) {
    // From 0xFFFF: the bytes at 0xFFFF and then 0x0000.
    z80_clear();
    Z80Memory[0xFFFF] = 0x11;
    Z80Memory[0x0000] = 0x22;
    // The third byte lies just past the count of 2. It must not be copied, so 0x3002 stays 0.
    Z80Memory[0x0001] = 0x33;
    Z80Regs.HL = 0xFFFF;
    Z80Regs.DE = 0x3000;
    Z80Regs.BC = 2;
    z80_ldir();
    EXPECT_EQ(Z80Memory[0x3000], 0x11);
    EXPECT_EQ(Z80Memory[0x3001], 0x22);
    EXPECT_EQ(Z80Memory[0x3002], 0x00);
    EXPECT_EQ(Z80Regs.HL, 0x0001);
    EXPECT_EQ(Z80Regs.DE, 0x3002);
    EXPECT_EQ(Z80Regs.BC, 0x0000);

    // The program's fill: the first byte set, then a copy to HL + 1.
    z80_clear();
    Z80Memory[0xE000] = 0x10;
    Z80Memory[0xE100] = 0x99;
    Z80Regs.HL = 0xE000;
    Z80Regs.DE = 0xE001;
    // 0xFF copies plus the seed fill 0x100 bytes, 0xE000 to 0xE0FF, and the 0x99 at 0xE100 marks
    // the end. The fill works because each copy reads the byte stored by the one before it. A
    // block move that handles overlap, such as memmove, would shift the old contents up instead.
    Z80Regs.BC = 0xFF;
    z80_ldir();
    int filled = 0;
    for (int a = 0xE000; a < 0xE100; ++a) filled += Z80Memory[a] == 0x10;
    EXPECT_EQ(filled, 0x100);
    EXPECT_EQ(Z80Memory[0xE100], 0x99);
}

TEST(FennimorZ80Moves, LdirWithBcZeroCopiesTheWholeSpace) {
    z80_clear();
    // The pattern makes neighbouring bytes differ, and also bytes one page apart, where a * 7
    // repeats and a >> 8 adds 1. A copy displaced by one byte or one page would therefore change
    // memory.
    for (int a = 0; a < kZ80AddressSpace; ++a) Z80Memory.bytes[a] = static_cast<uint8_t>(a * 7 + (a >> 8));
    Machine before = Machine::capture();
    Z80Regs.HL = 0x1000;
    Z80Regs.DE = 0x1000;  // onto itself: every byte stays
    // The count is reduced before it is tested, so 0 stands for 65536 copies. HL and DE then step
    // through the whole space and return to their starting values.
    Z80Regs.BC = 0;
    z80_ldir();
    EXPECT_EQ(Z80Regs.HL, 0x1000);
    EXPECT_EQ(Z80Regs.DE, 0x1000);
    EXPECT_EQ(Z80Regs.BC, 0x0000);
    // Taking over the current registers, already checked above, limits this comparison to memory.
    before.regs = Z80Regs;
    EXPECT_EQ("", machine_diff(before));

    // One byte up: 65536 copies, each stored before the next is read, so the
    // byte at HL is spread over the whole space.
    Z80Regs.HL = 0x4000;
    Z80Regs.DE = 0x4001;
    Z80Regs.BC = 0;
    // Read before the run because it is the value that must spread. The last copy reads 0x3FFF,
    // which holds it by then, and writes it back to 0x4000, so the starting byte ends unchanged
    // too.
    const uint8_t first = Z80Memory[0x4000];
    z80_ldir();
    int same = 0;
    for (int a = 0; a < kZ80AddressSpace; ++a) same += Z80Memory.bytes[a] == first;
    EXPECT_EQ(same, kZ80AddressSpace);
    EXPECT_EQ(Z80Regs.HL, 0x4000);
    EXPECT_EQ(Z80Regs.DE, 0x4001);
}

TEST(FennimorZ80Moves, LddrCopiesDownwardAcrossZero) {
    z80_clear();
    Z80Memory[0x0001] = 0xA1;
    Z80Memory[0x0000] = 0xA0;
    Z80Memory[0xFFFF] = 0xAF;
    Z80Memory[0xFFFE] = 0xEE;
    Z80Regs.HL = 0x0001;
    Z80Regs.DE = 0x5001;
    // Three copies read 0x0001, 0x0000 and 0xFFFF. The 0xEE at 0xFFFE is one too far, so 0x4FFE
    // must stay 0, and both pointers end one below the last byte they used.
    Z80Regs.BC = 3;
    Z80Regs.flag_c = 1;
    z80_lddr();
    EXPECT_EQ(Z80Memory[0x5001], 0xA1);
    EXPECT_EQ(Z80Memory[0x5000], 0xA0);
    EXPECT_EQ(Z80Memory[0x4FFF], 0xAF);
    EXPECT_EQ(Z80Memory[0x4FFE], 0x00);
    EXPECT_EQ(Z80Regs.HL, 0xFFFE);
    EXPECT_EQ(Z80Regs.DE, 0x4FFE);
    EXPECT_EQ(Z80Regs.BC, 0x0000);
    EXPECT_EQ(Z80Regs.flag_c, 1);

    // Downward onto an overlapping block one byte below moves it intact.
    z80_clear();
    for (int i = 0; i < 8; ++i) Z80Memory[0x6000 + i] = static_cast<uint8_t>(i + 1);
    // HL and DE start at the last byte of their blocks. 0x6007 goes to 0x6008 before 0x6006
    // overwrites it, and so on down. Copying upward from 0x6000 would spread the first byte over
    // the block instead.
    Z80Regs.HL = 0x6007;
    Z80Regs.DE = 0x6008;
    Z80Regs.BC = 8;
    z80_lddr();
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Z80Memory[0x6001 + i], i + 1);
}

// ---------------------------------------------------------------------------
// DJNZ

TEST(FennimorZ80Moves, DjnzCountsAndSetsZeroAtTheEnd) {
    struct Case {
        uint8_t b, want_b, want_z;
    };
    const Case cases[] = {{1, 0, 1}, {0, 0xFF, 0}, {2, 1, 0}, {0x80, 0x7F, 0}};
    for (const Case& c : cases) {
        z80_clear();
        Z80Regs.B = c.b;
        // Z starts as the opposite of the expected value, so the helper has to write it in both
        // directions: clear it when B is not 0 as well as set it when B is.
        Z80Regs.flag_z = static_cast<uint8_t>(1 - c.want_z);
        Z80Regs.flag_c = 1;
        Z80Regs.flag_h = 1;
        z80_djnz();
        EXPECT_EQ(Z80Regs.B, c.want_b);
        EXPECT_EQ(Z80Regs.flag_z, c.want_z);
        EXPECT_EQ(Z80Regs.flag_c, 1);
        EXPECT_EQ(Z80Regs.flag_h, 1);
    }

    // A translated loop: the body, the counter step, again while Z is clear.
    for (int start : {5, 1, 0}) {
        z80_clear();
        Z80Regs.B = static_cast<uint8_t>(start);
        int runs = 0;
        do {
            ++runs;
            z80_djnz();
        } while (!z80_is_set(Z80Regs.flag_z));
        EXPECT_EQ(runs, start == 0 ? 256 : start);
        EXPECT_EQ(Z80Regs.B, 0);
        EXPECT_EQ(Z80Regs.flag_z, 1);
    }
}

TEST(FennimorZ80Moves, EmptyHelpersChangeNothing) {
    // The operand state has no two equal register bytes within a main pair, so a self-load wired
    // to its neighbour would show up. DI and EI may leave no trace in the registers, flags or
    // memory.
    load_operands();
    const Machine want = Machine::capture();
    z80_nop();
    z80_di();
    z80_ei();
    z80_ld_b_b();
    z80_ld_c_c();
    z80_ld_d_d();
    z80_ld_e_e();
    z80_ld_h_h();
    z80_ld_l_l();
    z80_ld_a_a();
    EXPECT_EQ("", machine_diff(want));
}

}  // namespace
