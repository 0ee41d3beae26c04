// The rotate, shift and bit helpers: every value against the processor model
// where the module keeps the processor's flags, the module's half carry rule
// where it does not, the cases the program leans on, and every operand form
// of every family and bit number.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "games/fennimor/program/z80_bits.h"
#include "games/fennimor/tests/z80_fixture.h"
#include "games/fennimor/tests/z80_reference.h"

namespace {

using namespace fennimor;
using namespace fennimor_test;
namespace ref = z80_reference;

struct Mismatches {
    int count = 0;
    std::string first;
    void add(const char* what, int v, int carry, int zero, int half) {
        if (++count > 5) return;
        char line[160];
        std::snprintf(line, sizeof line, "%s of 0x%02X with C=%d Z=%d H=%d: A=0x%02X Z=%d C=%d H=%d\n", what, v,
                      carry, zero, half, Z80Regs.A, Z80Regs.flag_z, Z80Regs.flag_c, Z80Regs.flag_h);
        first += line;
    }
};

// Runs `helper` on A = v with the flags given and tells whether A and the
// three flag bytes are as wanted.
bool runs_to(void (*helper)(), int v, int carry, int zero, int half, int want_a, int want_z, int want_c,
             int want_h) {
    z80_clear();
    Z80Regs.A = static_cast<uint8_t>(v);
    Z80Regs.flag_c = static_cast<uint8_t>(carry);
    Z80Regs.flag_z = static_cast<uint8_t>(zero);
    Z80Regs.flag_h = static_cast<uint8_t>(half);
    helper();
    return Z80Regs.A == want_a && Z80Regs.flag_z == want_z && Z80Regs.flag_c == want_c && Z80Regs.flag_h == want_h;
}

template <typename Body>
void every_value_and_flag(Body body) {
    for (int v = 0; v < 256; ++v)
        for (int carry = 0; carry < 2; ++carry)
            for (int zero = 0; zero < 2; ++zero)
                for (int half = 0; half < 2; ++half) body(v, carry, zero, half);
}

// ---------------------------------------------------------------------------
// A processor's rotates and shifts clear H; the module keeps it (nothing but
// DAA reads it, and no DAA follows a rotate). A, C and Z are the processor's.

TEST(FennimorZ80Bits, RotatesOfAAgreeWithTheProcessor) {
    struct Rotate {
        const char* name;
        void (*helper)();
        ref::State (*reference)(uint8_t a, uint8_t f);
    };
    const Rotate rotates[] = {
        {"RLCA", z80_rlca, ref::rlca},
        {"RRCA", z80_rrca, ref::rrca},
        {"RLA", z80_rla, ref::rla},
        {"RRA", z80_rra, ref::rra},
    };
    for (const Rotate& r : rotates) {
        Mismatches bad;
        every_value_and_flag([&](int v, int carry, int zero, int half) {
            const ref::State hw = r.reference(static_cast<uint8_t>(v), ref::f_from(zero, carry, half));
            if (!runs_to(r.helper, v, carry, zero, half, hw.a, ref::z_of(hw.f), ref::c_of(hw.f), half))
                bad.add(r.name, v, carry, zero, half);
        });
        EXPECT_EQ(bad.count, 0) << bad.first;
    }
}

struct ShiftFamily {
    const char* name;
    ref::Shift kind;
    Form forms[10];
    void (*on_a)();
};

const ShiftFamily kShiftFamilies[] = {
    {"RLC", ref::Shift::Rlc, FENNIMOR_TEST_PLACE_FORMS(z80_rlc_), z80_rlc_a},
    {"RRC", ref::Shift::Rrc, FENNIMOR_TEST_PLACE_FORMS(z80_rrc_), z80_rrc_a},
    {"RL", ref::Shift::Rl, FENNIMOR_TEST_PLACE_FORMS(z80_rl_), z80_rl_a},
    {"RR", ref::Shift::Rr, FENNIMOR_TEST_PLACE_FORMS(z80_rr_), z80_rr_a},
    {"SLA", ref::Shift::Sla, FENNIMOR_TEST_PLACE_FORMS(z80_sla_), z80_sla_a},
    {"SRA", ref::Shift::Sra, FENNIMOR_TEST_PLACE_FORMS(z80_sra_), z80_sra_a},
    {"SRL", ref::Shift::Srl, FENNIMOR_TEST_PLACE_FORMS(z80_srl_), z80_srl_a},
};

TEST(FennimorZ80Bits, PrefixedRotatesAndShiftsAgreeWithTheProcessor) {
    for (const ShiftFamily& fam : kShiftFamilies) {
        Mismatches bad;
        every_value_and_flag([&](int v, int carry, int zero, int half) {
            const ref::State hw = ref::shift(fam.kind, static_cast<uint8_t>(v), ref::f_from(zero, carry, half));
            if (!runs_to(fam.on_a, v, carry, zero, half, hw.a, ref::z_of(hw.f), ref::c_of(hw.f), half))
                bad.add(fam.name, v, carry, zero, half);
        });
        EXPECT_EQ(bad.count, 0) << bad.first;
    }
}

// ---------------------------------------------------------------------------
// BIT, SET and RES for every bit number.

struct BitFamily {
    const char* name;
    char kind;  // 'B'it, 'S'et, 'R'es
    int bit;
    Form forms[10];
    void (*on_a)();
};

#define BIT_FAMILIES(b)                                                                 \
    {"BIT " #b, 'B', b, FENNIMOR_TEST_PLACE_FORMS(z80_bit_##b##_), z80_bit_##b##_a},    \
        {"SET " #b, 'S', b, FENNIMOR_TEST_PLACE_FORMS(z80_set_##b##_), z80_set_##b##_a}, \
        {"RES " #b, 'R', b, FENNIMOR_TEST_PLACE_FORMS(z80_res_##b##_), z80_res_##b##_a}
const BitFamily kBitFamilies[] = {BIT_FAMILIES(0), BIT_FAMILIES(1), BIT_FAMILIES(2), BIT_FAMILIES(3),
                                  BIT_FAMILIES(4), BIT_FAMILIES(5), BIT_FAMILIES(6), BIT_FAMILIES(7)};
#undef BIT_FAMILIES

// BIT takes Z from the processor and keeps C as the processor does; it keeps H
// where a processor sets it. SET and RES change no flag, as on a processor.
TEST(FennimorZ80Bits, BitSetAndResOfEveryBitAgreeWithTheProcessor) {
    for (const BitFamily& fam : kBitFamilies) {
        Mismatches bad;
        every_value_and_flag([&](int v, int carry, int zero, int half) {
            int want_a = v, want_z = zero;
            if (fam.kind == 'B') want_z = ref::z_of(ref::bit(fam.bit, static_cast<uint8_t>(v), ref::f_from(zero, carry, half)));
            if (fam.kind == 'S') want_a = v | 1 << fam.bit;
            if (fam.kind == 'R') want_a = v & ~(1 << fam.bit);
            if (!runs_to(fam.on_a, v, carry, zero, half, want_a, want_z, carry, half))
                bad.add(fam.name, v, carry, zero, half);
        });
        EXPECT_EQ(bad.count, 0) << bad.first;
    }
}

// ---------------------------------------------------------------------------
// Every operand form of every family changes its own operand only.

TEST(FennimorZ80Bits, EveryRotateAndShiftFormChangesItsOperandOnly) {
    for (const ShiftFamily& fam : kShiftFamilies)
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ("", place_form_diff(fam.forms[i], kPlaces[i], fam.on_a))
                << fam.name << " " << operand_name(kPlaces[i]);
}

TEST(FennimorZ80Bits, EveryBitFormReachesItsOperandOnly) {
    for (const BitFamily& fam : kBitFamilies)
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ("", place_form_diff(fam.forms[i], kPlaces[i], fam.on_a))
                << fam.name << "," << operand_name(kPlaces[i]);
}

// ---------------------------------------------------------------------------
// The cases the program leans on.

TEST(FennimorZ80Bits, Cases) {
    struct Case {
        const char* name;
        void (*helper)();
        int v, carry, zero, half;  // A and flags before
        int a, z, c, h;            // after
    };
    const Case cases[] = {
        {"RLCA of 0x80 keeps Z", z80_rlca, 0x80, 0, 1, 0, 0x01, 1, 1, 0},
        {"RRCA of 0x01", z80_rrca, 0x01, 0, 0, 1, 0x80, 0, 1, 1},
        {"RLA of 0x00 with C", z80_rla, 0x00, 1, 0, 0, 0x01, 0, 0, 0},
        {"RRA of 0x01 without C keeps Z", z80_rra, 0x01, 0, 0, 0, 0x00, 0, 1, 0},
        {"RL A sets Z where RLA does not", z80_rl_a, 0x80, 0, 0, 0, 0x00, 1, 1, 0},
        {"RLC of 0x00 with C", z80_rlc_a, 0x00, 1, 0, 1, 0x00, 1, 0, 1},
        {"SRA of 0x81", z80_sra_a, 0x81, 0, 1, 0, 0xC0, 0, 1, 0},
        {"SRA of 0x01", z80_sra_a, 0x01, 0, 0, 0, 0x00, 1, 1, 0},
        {"SLA of 0x80", z80_sla_a, 0x80, 0, 0, 0, 0x00, 1, 1, 0},
        {"SRL of 0x01", z80_srl_a, 0x01, 0, 0, 0, 0x00, 1, 1, 0},
        {"SRL of 0x80", z80_srl_a, 0x80, 1, 1, 0, 0x40, 0, 0, 0},
        {"BIT 7 of 0x80", z80_bit_7_a, 0x80, 1, 1, 1, 0x80, 0, 1, 1},
        {"BIT 0 of 0xFE", z80_bit_0_a, 0xFE, 0, 0, 0, 0xFE, 1, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(runs_to(c.helper, c.v, c.carry, c.zero, c.half, c.a, c.z, c.c, c.h)) << c.name;

    // RR (HL) with C set and (HL) = 0x01.
    z80_clear();
    Z80Regs.HL = 0x2000;
    Z80Memory[0x2000] = 0x01;
    Z80Regs.flag_c = 1;
    z80_rr_mhl();
    EXPECT_EQ(Z80Memory[0x2000], 0x80);
    EXPECT_EQ(Z80Regs.flag_c, 1);
    EXPECT_EQ(Z80Regs.flag_z, 0);

    // SET 7,(IX+d) with IX = 0 and d = -1 sets bit 7 of the byte at 0xFFFF.
    z80_clear();
    Z80Memory[0xFFFF] = 0x01;
    z80_set_7_ixd(-1);
    EXPECT_EQ(Z80Memory[0xFFFF], 0x81);
    EXPECT_EQ(Z80Memory[0x0000], 0x00);
}

}  // namespace
