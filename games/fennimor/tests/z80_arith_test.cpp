// The 8-bit arithmetic and logic helpers: every operand pair against the
// processor model where the module keeps the processor's flags, the module's
// own rules where it does not, both decimal adjusts, and every operand form.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "games/fennimor/program/z80_arith.h"
#include "games/fennimor/tests/z80_fixture.h"
#include "games/fennimor/tests/z80_reference.h"

namespace {

using namespace fennimor;
using namespace fennimor_test;
namespace ref = z80_reference;

// Collects the first few disagreements of a sweep.
struct Mismatches {
    int count = 0;
    std::string first;
    void add(const char* what, int a, int b, int carry, int half, const std::string& detail) {
        if (++count > 5) return;
        char line[160];
        std::snprintf(line, sizeof line, "%s A=0x%02X s=0x%02X C=%d H=%d: %s\n", what, a, b, carry,
                      half, detail.c_str());
        first += line;
    }
};

std::string compare(int got_a, int want_a, int got_z, int want_z, int got_c, int want_c,
                    int got_h, int want_h) {
    std::string out;
    char line[64];
    if (got_a != want_a) {
        std::snprintf(line, sizeof line, "A 0x%02X not 0x%02X; ", got_a, want_a);
        out += line;
    }
    if (got_z != want_z) out += "Z " + std::to_string(got_z) + " not " + std::to_string(want_z) + "; ";
    if (got_c != want_c) out += "C " + std::to_string(got_c) + " not " + std::to_string(want_c) + "; ";
    if (got_h != want_h) out += "H " + std::to_string(got_h) + " not " + std::to_string(want_h) + "; ";
    return out;
}

// ---------------------------------------------------------------------------
// Two-operand families on A, every A, every s, carry and half carry in.

struct BinaryFamily {
    const char* name;
    void (*helper)();  // the form with B as the operand
    ref::State (*reference)(uint8_t a, uint8_t s, uint8_t f);
    // The module's half carry is the processor's for the additions and
    // subtractions (DAA reads it). The logic and compare forms keep H on
    // purpose: nothing after them reads it, so the module leaves it alone
    // where a Z80 sets it (AND, CP) or clears it (OR, XOR).
    bool half_as_processor;
};

const BinaryFamily kBinaryFamilies[] = {
    {"ADD A,B", z80_add_a_b, [](uint8_t a, uint8_t s, uint8_t) { return ref::add8(a, s, false); }, true},
    {"ADC A,B", z80_adc_a_b, [](uint8_t a, uint8_t s, uint8_t f) { return ref::add8(a, s, f & ref::kC); }, true},
    {"SUB B", z80_sub_b, [](uint8_t a, uint8_t s, uint8_t) { return ref::sub8(a, s, false); }, true},
    {"SBC A,B", z80_sbc_a_b, [](uint8_t a, uint8_t s, uint8_t f) { return ref::sub8(a, s, f & ref::kC); }, true},
    {"AND B", z80_and_b, [](uint8_t a, uint8_t s, uint8_t) { return ref::and8(a, s); }, false},
    {"XOR B", z80_xor_b, [](uint8_t a, uint8_t s, uint8_t) { return ref::xor8(a, s); }, false},
    {"OR B", z80_or_b, [](uint8_t a, uint8_t s, uint8_t) { return ref::or8(a, s); }, false},
    {"CP B", z80_cp_b, [](uint8_t a, uint8_t s, uint8_t) { return ref::cp8(a, s); }, false},
};

TEST(FennimorZ80Arith, TwoOperandFamiliesAgreeWithTheProcessorOnEveryPair) {
    for (const BinaryFamily& fam : kBinaryFamilies) {
        Mismatches bad;
        for (int a = 0; a < 256; ++a)
            for (int s = 0; s < 256; ++s)
                for (int carry = 0; carry < 2; ++carry)
                    for (int half = 0; half < 2; ++half) {
                        const uint8_t f_in = ref::f_from(0, carry, half);
                        const ref::State want = fam.reference(static_cast<uint8_t>(a), static_cast<uint8_t>(s), f_in);
                        const int want_z = ref::z_of(want.f);
                        const int want_h = fam.half_as_processor ? ref::h_of(want.f) : half;
                        z80_clear();
                        Z80Regs.A = static_cast<uint8_t>(a);
                        Z80Regs.B = static_cast<uint8_t>(s);
                        Z80Regs.flag_c = static_cast<uint8_t>(carry);
                        Z80Regs.flag_h = static_cast<uint8_t>(half);
                        Z80Regs.flag_z = static_cast<uint8_t>(1 - want_z);  // must be written
                        fam.helper();
                        const std::string d = compare(Z80Regs.A, want.a, Z80Regs.flag_z, want_z, Z80Regs.flag_c,
                                                      ref::c_of(want.f), Z80Regs.flag_h, want_h);
                        if (!d.empty() || Z80Regs.B != s) bad.add(fam.name, a, s, carry, half, d);
                    }
        EXPECT_EQ(bad.count, 0) << bad.first;
    }
}

// ---------------------------------------------------------------------------
// One-operand forms, every value, every flag in.

struct UnaryFamily {
    const char* name;
    uint8_t (*run)(uint8_t v);  // puts v in place, runs the helper, reads the place
    ref::State (*reference)(uint8_t v, uint8_t f);
    // Where a Z80 sets H from INC, DEC and NEG, sets it for CPL, clears it for
    // SCF and copies the old carry into it for CCF, the module keeps it.
    bool half_as_processor;
};

const UnaryFamily kUnaryFamilies[] = {
    {"INC B", [](uint8_t v) { Z80Regs.B = v; z80_inc_b(); return Z80Regs.B; }, ref::inc8, false},
    {"DEC B", [](uint8_t v) { Z80Regs.B = v; z80_dec_b(); return Z80Regs.B; }, ref::dec8, false},
    {"NEG", [](uint8_t v) { Z80Regs.A = v; z80_neg(); return Z80Regs.A; }, [](uint8_t v, uint8_t) { return ref::neg(v); }, false},
    {"CPL", [](uint8_t v) { Z80Regs.A = v; z80_cpl(); return Z80Regs.A; }, ref::cpl, false},
    {"SCF", [](uint8_t v) { Z80Regs.A = v; z80_scf(); return Z80Regs.A; }, ref::scf, false},
    {"CCF", [](uint8_t v) { Z80Regs.A = v; z80_ccf(); return Z80Regs.A; }, ref::ccf, false},
};

TEST(FennimorZ80Arith, OneOperandFormsAgreeWithTheProcessorOnEveryValue) {
    for (const UnaryFamily& fam : kUnaryFamilies) {
        Mismatches bad;
        for (int v = 0; v < 256; ++v)
            for (int carry = 0; carry < 2; ++carry)
                for (int half = 0; half < 2; ++half)
                    for (int zero = 0; zero < 2; ++zero) {
                        const uint8_t f_in = ref::f_from(zero, carry, half);
                        const ref::State want = fam.reference(static_cast<uint8_t>(v), f_in);
                        z80_clear();
                        Z80Regs.flag_c = static_cast<uint8_t>(carry);
                        Z80Regs.flag_h = static_cast<uint8_t>(half);
                        Z80Regs.flag_z = static_cast<uint8_t>(zero);
                        const uint8_t got = fam.run(static_cast<uint8_t>(v));
                        const std::string d =
                            compare(got, want.a, Z80Regs.flag_z, ref::z_of(want.f), Z80Regs.flag_c, ref::c_of(want.f),
                                    Z80Regs.flag_h, fam.half_as_processor ? ref::h_of(want.f) : half);
                        if (!d.empty()) bad.add(fam.name, v, 0, carry, half, d);
                    }
        EXPECT_EQ(bad.count, 0) << bad.first;
    }
}

// ---------------------------------------------------------------------------
// The cases a translated routine leans on, with the module's flags.

struct Case {
    const char* name;
    void (*run)();
    uint8_t a, z, c, h;  // expected A and flag bytes
};

void start(uint8_t a, uint8_t z, uint8_t c, uint8_t h) {
    z80_clear();
    Z80Regs.A = a;
    Z80Regs.flag_z = z;
    Z80Regs.flag_c = c;
    Z80Regs.flag_h = h;
}

const Case kCases[] = {
    {"ADD 0x0F+0x01", [] { start(0x0F, 1, 1, 0); z80_add_a_n(0x01); }, 0x10, 0, 0, 1},
    {"ADD 0x80+0x80", [] { start(0x80, 0, 0, 1); z80_add_a_n(0x80); }, 0x00, 1, 1, 0},
    {"ADC 0xFF+B=0 with carry", [] { start(0xFF, 0, 1, 0); Z80Regs.B = 0; z80_adc_a_b(); }, 0x00, 1, 1, 1},
    {"ADC 0x08+0xF7 with carry", [] { start(0x08, 0, 1, 0); z80_adc_a_n(0xF7); }, 0x00, 1, 1, 1},
    {"SUB 0x10-0x01", [] { start(0x10, 1, 1, 0); z80_sub_n(0x01); }, 0x0F, 0, 0, 1},
    {"SUB 0x01-0x02", [] { start(0x01, 1, 0, 0); z80_sub_n(0x02); }, 0xFF, 0, 1, 1},
    {"SUB A", [] { start(0x5A, 0, 1, 1); z80_sub_a(); }, 0x00, 1, 0, 0},
    {"SBC A,A with carry", [] { start(0x37, 1, 1, 0); z80_sbc_a_a(); }, 0xFF, 0, 1, 1},
    {"SBC A,A without carry", [] { start(0x37, 0, 0, 1); z80_sbc_a_a(); }, 0x00, 1, 0, 0},
    {"ADD A,A", [] { start(0x88, 1, 0, 0); z80_add_a_a(); }, 0x10, 0, 1, 1},
    {"CP 0x40 with 0x40", [] { start(0x40, 0, 1, 1); z80_cp_n(0x40); }, 0x40, 1, 0, 1},
    {"CP 0x40 with 0x41", [] { start(0x40, 1, 0, 0); z80_cp_n(0x41); }, 0x40, 0, 1, 0},
    {"CP A", [] { start(0x00, 0, 1, 1); z80_cp_a(); }, 0x00, 1, 0, 1},
    {"OR 0x0F|0xF0", [] { start(0x0F, 1, 1, 0); z80_or_n(0xF0); }, 0xFF, 0, 0, 0},
    {"AND 0xF3&0x0F", [] { start(0xF3, 1, 1, 1); z80_and_n(0x0F); }, 0x03, 0, 0, 1},
    {"XOR A with itself", [] { start(0x6C, 0, 1, 0); z80_xor_n(0x6C); }, 0x00, 1, 0, 0},
    {"AND A keeps A", [] { start(0x00, 0, 1, 0); z80_and_a(); }, 0x00, 1, 0, 0},
    {"OR A keeps A", [] { start(0x42, 1, 1, 1); z80_or_a(); }, 0x42, 0, 0, 1},
    {"XOR A", [] { start(0x42, 0, 1, 1); z80_xor_a(); }, 0x00, 1, 0, 1},
    {"DEC A from 0x01", [] { start(0x01, 0, 1, 0); z80_dec_a(); }, 0x00, 1, 1, 0},
    {"INC A from 0x7F", [] { start(0x7F, 1, 0, 1); z80_inc_a(); }, 0x80, 0, 0, 1},
    {"NEG 0x00", [] { start(0x00, 0, 1, 1); z80_neg(); }, 0x00, 1, 0, 1},
    {"NEG 0x80", [] { start(0x80, 1, 0, 0); z80_neg(); }, 0x80, 0, 1, 0},
    {"NEG 0x01", [] { start(0x01, 1, 0, 0); z80_neg(); }, 0xFF, 0, 1, 0},
    {"CPL", [] { start(0x5A, 1, 0, 1); z80_cpl(); }, 0xA5, 1, 0, 1},
    {"SCF", [] { start(0x00, 1, 0, 1); z80_scf(); }, 0x00, 1, 1, 1},
    {"CCF twice", [] { start(0x00, 0, 1, 1); z80_ccf(); z80_ccf(); }, 0x00, 0, 1, 1},
    {"CCF of a clear carry", [] { start(0x00, 0, 0, 0); z80_ccf(); }, 0x00, 0, 1, 0},
};

TEST(FennimorZ80Arith, CasesOfTheModulesFlagRules) {
    for (const Case& c : kCases) {
        c.run();
        EXPECT_EQ("", compare(Z80Regs.A, c.a, Z80Regs.flag_z, c.z, Z80Regs.flag_c, c.c, Z80Regs.flag_h, c.h))
            << c.name;
    }
}

TEST(FennimorZ80Arith, IncAndDecOfMemoryWrapAndKeepTheCarry) {
    z80_clear();
    Z80Regs.HL = 0x4321;
    Z80Memory[0x4321] = 0xFF;
    Z80Regs.flag_c = 1;
    z80_inc_mhl();
    EXPECT_EQ(Z80Memory[0x4321], 0x00);
    EXPECT_EQ(Z80Regs.flag_z, 1);
    EXPECT_EQ(Z80Regs.flag_c, 1);
    Z80Regs.flag_c = 0;
    z80_dec_mhl();
    EXPECT_EQ(Z80Memory[0x4321], 0xFF);
    EXPECT_EQ(Z80Regs.flag_z, 0);
    EXPECT_EQ(Z80Regs.flag_c, 0);
}

// ---------------------------------------------------------------------------
// DAA after an addition.

// The module's DAA tests the carry on A after the low-digit step, kept to 8
// bits, so A = 0xFA to 0xFF with the carry clear comes out as 0x00 to 0x05
// with the carry clear (a Z80 gives 0x60 to 0x65 with the carry set). The
// translated program was written against that; it is the module's rule, and
// these are the only inputs where A or C differ from a Z80. H is kept (a Z80
// sets it from the low digit).
bool module_daa_differs(int a, int carry) { return carry == 0 && a >= 0xFA; }

TEST(FennimorZ80Arith, DaaAfterAdditionAgreesWithTheProcessorOutsideItsOwnRule) {
    Mismatches bad;
    for (int a = 0; a < 256; ++a)
        for (int carry = 0; carry < 2; ++carry)
            for (int half = 0; half < 2; ++half) {
                int want_a, want_c;
                if (module_daa_differs(a, carry)) {
                    want_a = (a + 0x06) & 0xFF;
                    want_c = 0;
                } else {
                    const ref::State hw = ref::daa(static_cast<uint8_t>(a), ref::f_from(0, carry, half));
                    want_a = hw.a;
                    want_c = ref::c_of(hw.f);
                }
                const int want_z = want_a == 0 ? 1 : 0;
                start(static_cast<uint8_t>(a), static_cast<uint8_t>(1 - want_z), static_cast<uint8_t>(carry),
                      static_cast<uint8_t>(half));
                z80_daa();
                const std::string d =
                    compare(Z80Regs.A, want_a, Z80Regs.flag_z, want_z, Z80Regs.flag_c, want_c, Z80Regs.flag_h, half);
                if (!d.empty()) bad.add("DAA", a, 0, carry, half, d);
            }
    EXPECT_EQ(bad.count, 0) << bad.first;
}

int bcd(int v) { return (v / 10) << 4 | v % 10; }

// Decimal addition as the program does it: ADD or ADC of two decimal bytes,
// then DAA, for every pair of two-digit numbers and carry in.
TEST(FennimorZ80Arith, DecimalAdditionOfEveryPairOfTwoDigitNumbers) {
    Mismatches bad;
    int quirk_cases = 0;
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 100; ++y)
            for (int carry = 0; carry < 2; ++carry) {
                start(static_cast<uint8_t>(bcd(x)), 0, static_cast<uint8_t>(carry), 0);
                z80_adc_a_n(bcd(y));
                const int binary = Z80Regs.A;
                const int binary_carry = Z80Regs.flag_c;
                z80_daa();
                const int sum = x + y + carry;
                int want_a = bcd(sum % 100);
                int want_c = sum >= 100 ? 1 : 0;
                if (module_daa_differs(binary, binary_carry)) {
                    ++quirk_cases;
                    want_a = (binary + 0x06) & 0xFF;
                    want_c = 0;
                }
                const std::string d =
                    compare(Z80Regs.A, want_a, Z80Regs.flag_z, want_a == 0, Z80Regs.flag_c, want_c, 0, 0);
                if (!d.empty()) bad.add("ADC+DAA", bcd(x), bcd(y), carry, 0, d);
            }
    EXPECT_EQ(bad.count, 0) << bad.first;
    EXPECT_GT(quirk_cases, 0);  // 0x95 + 0x65 is one of them

    start(0x95, 0, 0, 0);
    z80_add_a_n(0x65);
    z80_daa();
    EXPECT_EQ(Z80Regs.A, 0x00);
    EXPECT_EQ(Z80Regs.flag_c, 0);
    EXPECT_EQ(Z80Regs.flag_z, 1);
}

TEST(FennimorZ80Arith, DaaAfterAdditionCases) {
    const Case cases[] = {
        {"0x0A", [] { start(0x0A, 1, 0, 0); z80_daa(); }, 0x10, 0, 0, 0},
        {"0x9A", [] { start(0x9A, 0, 0, 0); z80_daa(); }, 0x00, 1, 1, 0},
        {"0x15 with H", [] { start(0x15, 0, 0, 1); z80_daa(); }, 0x1B, 0, 0, 1},
        {"0x32 with C and H", [] { start(0x32, 0, 1, 1); z80_daa(); }, 0x98, 0, 1, 1},
        {"0xFA", [] { start(0xFA, 0, 0, 0); z80_daa(); }, 0x00, 1, 0, 0},
        {"0xFF", [] { start(0xFF, 0, 0, 0); z80_daa(); }, 0x05, 0, 0, 0},
        {"0xA0", [] { start(0xA0, 1, 0, 0); z80_daa(); }, 0x00, 1, 1, 0},
        {"0x99", [] { start(0x99, 1, 0, 0); z80_daa(); }, 0x99, 0, 0, 0},
    };
    for (const Case& c : cases) {
        c.run();
        EXPECT_EQ("", compare(Z80Regs.A, c.a, Z80Regs.flag_z, c.z, Z80Regs.flag_c, c.c, Z80Regs.flag_h, c.h))
            << c.name;
    }
}

// ---------------------------------------------------------------------------
// DAA after a subtraction: only the borrows decide, which is the processor's
// result for every subtraction of decimal bytes (the module rule differs from
// a Z80 only on bytes that are not decimal).

TEST(FennimorZ80Arith, DecimalSubtractionOfEveryPairOfTwoDigitNumbers) {
    Mismatches bad;
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 100; ++y)
            for (int carry = 0; carry < 2; ++carry) {
                start(static_cast<uint8_t>(bcd(x)), 0, static_cast<uint8_t>(carry), 0);
                z80_sbc_a_n(bcd(y));
                const int half = Z80Regs.flag_h;
                const int borrow = Z80Regs.flag_c;
                z80_daa_sub();
                const int diff = x - y - carry;
                const int want_a = bcd((diff + 100) % 100);
                const int want_c = diff < 0 ? 1 : 0;
                // The processor: SBC then DAA with its subtract flag set.
                const ref::State sbc = ref::sub8(static_cast<uint8_t>(bcd(x)), static_cast<uint8_t>(bcd(y)), carry);
                const ref::State hw = ref::daa(sbc.a, sbc.f);
                std::string d = compare(Z80Regs.A, want_a, Z80Regs.flag_z, want_a == 0, Z80Regs.flag_c, want_c,
                                        Z80Regs.flag_h, half);
                if (borrow != want_c) d += "borrow of SBC wrong; ";
                if (hw.a != want_a || ref::c_of(hw.f) != want_c) d += "processor model disagrees; ";
                if (!d.empty()) bad.add("SBC+DAA", bcd(x), bcd(y), carry, 0, d);
            }
    EXPECT_EQ(bad.count, 0) << bad.first;
}

TEST(FennimorZ80Arith, DaaAfterSubtractionCases) {
    const Case cases[] = {
        {"0x0F with H", [] { start(0x0F, 1, 0, 1); z80_daa_sub(); }, 0x09, 0, 0, 1},
        {"0xF5 with C", [] { start(0xF5, 1, 1, 0); z80_daa_sub(); }, 0x95, 0, 1, 0},
        {"0x66 with C and H", [] { start(0x66, 0, 1, 1); z80_daa_sub(); }, 0x00, 1, 1, 1},
        // Without a borrow nothing changes, whatever the digits.
        {"0x3C alone", [] { start(0x3C, 1, 0, 0); z80_daa_sub(); }, 0x3C, 0, 0, 0},
    };
    for (const Case& c : cases) {
        c.run();
        EXPECT_EQ("", compare(Z80Regs.A, c.a, Z80Regs.flag_z, c.z, Z80Regs.flag_c, c.c, Z80Regs.flag_h, c.h))
            << c.name;
    }
}

// ---------------------------------------------------------------------------
// Every operand form reaches its operand and nothing else.

struct SourceFamily {
    const char* name;
    Form forms[10];
    void (*with_n)(int);
};

const SourceFamily kSourceFamilies[] = {
    {"ADD A", FENNIMOR_TEST_PLACE_FORMS(z80_add_a_), z80_add_a_n},
    {"ADC A", FENNIMOR_TEST_PLACE_FORMS(z80_adc_a_), z80_adc_a_n},
    {"SUB", FENNIMOR_TEST_PLACE_FORMS(z80_sub_), z80_sub_n},
    {"SBC A", FENNIMOR_TEST_PLACE_FORMS(z80_sbc_a_), z80_sbc_a_n},
    {"AND", FENNIMOR_TEST_PLACE_FORMS(z80_and_), z80_and_n},
    {"XOR", FENNIMOR_TEST_PLACE_FORMS(z80_xor_), z80_xor_n},
    {"OR", FENNIMOR_TEST_PLACE_FORMS(z80_or_), z80_or_n},
    {"CP", FENNIMOR_TEST_PLACE_FORMS(z80_cp_), z80_cp_n},
};

TEST(FennimorZ80Arith, EverySourceFormReadsItsOperand) {
    for (const SourceFamily& fam : kSourceFamilies)
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ("", source_form_diff(fam.forms[i], kPlaces[i], fam.with_n))
                << fam.name << "," << operand_name(kPlaces[i]);
}

TEST(FennimorZ80Arith, EveryIncAndDecFormChangesItsOperandOnly) {
    struct PlaceFamily {
        const char* name;
        Form forms[10];
        void (*on_a)();
    };
    const PlaceFamily families[] = {
        {"INC", FENNIMOR_TEST_PLACE_FORMS(z80_inc_), z80_inc_a},
        {"DEC", FENNIMOR_TEST_PLACE_FORMS(z80_dec_), z80_dec_a},
    };
    for (const PlaceFamily& fam : families)
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ("", place_form_diff(fam.forms[i], kPlaces[i], fam.on_a))
                << fam.name << " " << operand_name(kPlaces[i]);
}

// A flag byte that holds another non-zero value (code of a routine may leave
// one) counts as set where a helper reads it.
TEST(FennimorZ80Arith, AnyNonZeroFlagByteCountsAsSet) {
    struct Read {
        const char* name;
        void (*run)();
    };
    const Read reads[] = {
        {"ADC", [] { Z80Regs.A = 0x10; z80_adc_a_n(0x01); }},
        {"SBC", [] { Z80Regs.A = 0x10; z80_sbc_a_n(0x01); }},
        {"CCF", [] { z80_ccf(); }},
        {"DAA", [] { Z80Regs.A = 0x11; z80_daa(); }},
        {"DAA after subtraction", [] { Z80Regs.A = 0x77; z80_daa_sub(); }},
    };
    for (const Read& r : reads) {
        z80_clear();
        Z80Regs.flag_c = 1;
        Z80Regs.flag_h = 1;
        r.run();
        const int a = Z80Regs.A, z = z80_is_set(Z80Regs.flag_z), c = z80_is_set(Z80Regs.flag_c),
                  h = z80_is_set(Z80Regs.flag_h);
        z80_clear();
        Z80Regs.flag_c = 0x80;
        Z80Regs.flag_h = 0xFF;
        r.run();
        EXPECT_EQ("", compare(Z80Regs.A, a, z80_is_set(Z80Regs.flag_z), z, z80_is_set(Z80Regs.flag_c), c,
                              z80_is_set(Z80Regs.flag_h), h))
            << r.name;
    }
}

}  // namespace
