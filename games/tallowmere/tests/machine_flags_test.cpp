// The condition codes of ADD, SUB, CMP and NEG against a model of the 68000's
// flags written here from wide integer arithmetic: N and Z from the result cut
// to size, V when the signed result does not fit, C when the unsigned one does
// not (or, for a subtraction, when the subtrahend is the larger).
#include <gtest/gtest.h>

#include <cstdint>

#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/tests/machine_fixture.h"

namespace tallowmere {
namespace {

struct Conditions {
    bool eq, lt, ge, gt, le, cs;
    bool operator==(const Conditions&) const = default;
};

enum class Op { kAdd, kSub, kCmp, kNeg };

// The 68000's flags of d op s at `bits`, from exact integers.
Conditions model(Op op, int64_t d, int64_t s, int bits) {
    const int64_t modulus = int64_t{1} << bits;
    const int64_t half = modulus / 2;
    const auto as_unsigned = [&](int64_t v) { return ((v % modulus) + modulus) % modulus; };
    const auto as_signed = [&](int64_t v) {
        const int64_t u = as_unsigned(v);
        return u >= half ? u - modulus : u;
    };
    if (op == Op::kNeg) {
        s = d;
        d = 0;
    }
    const int64_t ud = as_unsigned(d), us = as_unsigned(s);
    const int64_t sd = as_signed(d), ss = as_signed(s);
    const bool add = op == Op::kAdd;
    const int64_t exact_signed = add ? sd + ss : sd - ss;
    const int64_t exact_unsigned = add ? ud + us : ud - us;
    const int64_t r = as_unsigned(exact_unsigned);
    const bool n = r >= half;
    const bool z = r == 0;
    const bool v = exact_signed < -half || exact_signed >= half;
    const bool c = add ? exact_unsigned >= modulus : exact_unsigned < 0;
    return {z, n != v, n == v, !z && n == v, z || n != v, c};
}

Conditions read_conditions() {
    return {m68k_eq(), m68k_lt(), m68k_ge(), m68k_gt(), m68k_le(), m68k_cs()};
}

// Runs the helper of `op` at `bits` and returns the stored result.
uint32_t run(Op op, uint32_t d, uint32_t s, int bits) {
    switch (op) {
    case Op::kAdd:
        return bits == 8 ? m68k_add_b(d, s) : bits == 16 ? m68k_add_w(d, s) : m68k_add_l(d, s);
    case Op::kSub:
        return bits == 8 ? m68k_sub_b(d, s) : bits == 16 ? m68k_sub_w(d, s) : m68k_sub_l(d, s);
    case Op::kCmp:
        if (bits == 8) m68k_cmp_b(d, s);
        else if (bits == 16) m68k_cmp_w(d, s);
        else m68k_cmp_l(d, s);
        return d;
    case Op::kNeg:
        return bits == 8 ? m68k_neg_b(d) : bits == 16 ? m68k_neg_w(d) : m68k_neg_l(d);
    }
    return 0;
}

uint32_t expected_value(Op op, int64_t d, int64_t s, int bits) {
    const uint64_t mask = (uint64_t{1} << bits) - 1;
    switch (op) {
    case Op::kAdd:
        return static_cast<uint32_t>((d + s) & mask);
    case Op::kSub:
        return static_cast<uint32_t>((d - s) & mask);
    case Op::kCmp:
        return static_cast<uint32_t>(d & mask);
    case Op::kNeg:
        return static_cast<uint32_t>((0 - d) & mask);
    }
    return 0;
}

using MachineFlags = MachineTest;

TEST_F(MachineFlags, EveryBytePairAgreesWithThe68000) {
    const Op ops[] = {Op::kAdd, Op::kSub, Op::kCmp, Op::kNeg};
    const char* names[] = {"ADD", "SUB", "CMP", "NEG"};
    for (int o = 0; o < 4; ++o) {
        int mismatches = 0;
        for (uint32_t d = 0; d < 256; ++d) {
            for (uint32_t s = 0; s < 256; ++s) {
                if (ops[o] == Op::kNeg && s != 0) break;  // one operand
                M68kRegs.X = 1;
                const uint32_t r = run(ops[o], d, s, 8);
                const Conditions want = model(ops[o], d, s, 8);
                const Conditions got = read_conditions();
                if (got != want || r != expected_value(ops[o], d, s, 8) || M68kRegs.X != 1) {
                    if (++mismatches <= 5)
                        ADD_FAILURE() << names[o] << ".B d=0x" << std::hex << d << " s=0x" << s
                                      << " eq lt ge gt le cs: got " << got.eq << got.lt << got.ge
                                      << got.gt << got.le << got.cs << " want " << want.eq
                                      << want.lt << want.ge << want.gt << want.le << want.cs;
                }
            }
        }
        EXPECT_EQ(mismatches, 0) << names[o];
    }
}

// The cases where a folded result word cannot carry the 68000's answer: a most
// negative result that overflowed, and a zero result that overflowed.
TEST_F(MachineFlags, OverflowingMostNegativeAndZeroResults) {
    struct Case {
        Op op;
        uint32_t d, s;
        int bits;
    } cases[] = {
        {Op::kAdd, 0x40000000u, 0x40000000u, 32},  // 0x80000000, V set: GE
        {Op::kNeg, 0x80000000u, 0, 32},            // 0x80000000, V set
        {Op::kSub, 0x00000000u, 0x80000000u, 32},  // 0 - most negative
        {Op::kCmp, 0x7FFFFFFFu, 0xFFFFFFFFu, 32},  // 0x80000000, V set
        {Op::kAdd, 0x80, 0x80, 8},                 // 0, V set: EQ and LT
        {Op::kAdd, 0x8000, 0x8000, 16},
        {Op::kAdd, 0x80000000u, 0x80000000u, 32},
        {Op::kAdd, 0x40, 0x40, 8},  // 0x80, V set
        {Op::kNeg, 0x8000, 0, 16},
        {Op::kAdd, 0x4000, 0x4000, 16},
        {Op::kSub, 0x8000, 0x0001, 16},            // 0x7FFF, V set: LT
        {Op::kAdd, 0xFFFFFFFFu, 0x00000001u, 32},  // 0, C set, no V
    };
    for (const Case& c : cases) {
        const uint32_t r = run(c.op, c.d, c.s, c.bits);
        EXPECT_EQ(read_conditions(), model(c.op, c.d, c.s, c.bits))
            << "op " << static_cast<int>(c.op) << " bits " << c.bits << " d 0x" << std::hex << c.d
            << " s 0x" << c.s;
        EXPECT_EQ(r, expected_value(c.op, c.d, c.s, c.bits));
    }
}

// A sample of word and long pairs around the sign and carry boundaries.
TEST_F(MachineFlags, WordAndLongBoundariesAgreeWithThe68000) {
    for (int bits : {16, 32}) {
        const uint64_t m = (uint64_t{1} << bits) - 1;
        const uint64_t h = uint64_t{1} << (bits - 1);
        const uint64_t edges[] = {0, 1, 2, h - 2, h - 1, h, h + 1, m - 1, m, 0x1234 & m};
        for (uint64_t d : edges)
            for (uint64_t s : edges)
                for (Op op : {Op::kAdd, Op::kSub, Op::kCmp, Op::kNeg}) {
                    const uint32_t r =
                        run(op, static_cast<uint32_t>(d), static_cast<uint32_t>(s), bits);
                    EXPECT_EQ(read_conditions(), model(op, int64_t(d), int64_t(s), bits))
                        << bits << " d 0x" << std::hex << d << " s 0x" << s;
                    EXPECT_EQ(r, expected_value(op, int64_t(d), int64_t(s), bits));
                }
    }
}

// CMP.B #4 of 0x83 gives 0x7F with overflow: LT holds as on the 68000, and MI
// reads the sign with the overflow folded in, so it is true as well.
TEST_F(MachineFlags, CompareWithOverflowReadsLessAndMinus) {
    m68k_cmp_b(0x83, 4);
    EXPECT_TRUE(m68k_lt());
    EXPECT_TRUE(m68k_mi());
    EXPECT_FALSE(m68k_eq());
    m68k_cmp_b(0x05, 4);  // no overflow: MI is N
    EXPECT_FALSE(m68k_mi());
    m68k_cmp_b(0x03, 4);
    EXPECT_TRUE(m68k_mi());
    m68k_add_b(0x80, 0x80);  // zero with overflow: not minus
    EXPECT_FALSE(m68k_mi());
    EXPECT_TRUE(m68k_eq());
}

// The logic family clears C and V and leaves X.
TEST_F(MachineFlags, LogicFamilySignExtendsAndClearsCarry) {
    struct Case {
        int bits;
        uint32_t v;
        int32_t result;
    } cases[] = {{8, 0x80, -128},
                 {8, 0x17F, 127},
                 {16, 0x8000, -32768},
                 {16, 0x10000, 0},
                 {32, 0x80000000u, INT32_MIN},
                 {32, 5, 5}};
    for (const Case& c : cases) {
        M68kRegs.C = -1;
        M68kRegs.V = -1;
        M68kRegs.X = 1;
        if (c.bits == 8) m68k_flags_logic_b(c.v);
        else if (c.bits == 16) m68k_flags_logic_w(c.v);
        else m68k_flags_logic_l(c.v);
        EXPECT_EQ(M68kRegs.result, c.result);
        EXPECT_EQ(M68kRegs.C, 0);
        EXPECT_EQ(M68kRegs.V, 0);
        EXPECT_EQ(M68kRegs.X, 1);
    }
}

// Shifts against shifting one bit at a time.
TEST_F(MachineFlags, ShiftsAgreeWithSingleBitSteps) {
    const uint32_t values[] = {0x80000001u, 0x40000000u, 0x12345678u, 0xFFFFFFFFu, 0u, 0x00C0u};
    for (int bits : {8, 16, 32})
        for (uint32_t v : values)
            for (int n : {0, 1, 2, 7, 8, 9, 15, 16, 17, 31, 32, 33, 40})
                for (int kind = 0; kind < 4; ++kind) {  // LSL, LSR, ASL, ASR
                    const uint64_t mask = (uint64_t{1} << bits) - 1;
                    const uint64_t sign = uint64_t{1} << (bits - 1);
                    uint64_t w = v & mask;
                    int x = 1, c = 0;
                    bool v_flag = false;
                    for (int i = 0; i < n; ++i) {
                        if (kind == 0 || kind == 2) {
                            c = static_cast<int>((w & sign) != 0);
                            const uint64_t next = (w << 1) & mask;
                            if (kind == 2 && ((next ^ w) & sign)) v_flag = true;
                            w = next;
                        } else {
                            c = static_cast<int>(w & 1);
                            w = (w >> 1) | (kind == 3 ? (w & sign) : 0);
                        }
                        x = c;
                    }
                    M68kRegs.X = 1;
                    const uint32_t r = kind == 0   ? m68k_lsl(v, n, bits)
                                       : kind == 1 ? m68k_lsr(v, n, bits)
                                       : kind == 2 ? m68k_asl(v, n, bits)
                                                   : m68k_asr(v, n, bits);
                    SCOPED_TRACE(::testing::Message()
                                 << "kind " << kind << " bits " << bits << " v 0x" << std::hex << v
                                 << std::dec << " n " << n);
                    ASSERT_EQ(r, static_cast<uint32_t>(w));
                    ASSERT_EQ(M68kRegs.C, c ? -1 : 0);
                    ASSERT_EQ(M68kRegs.X, x);
                    ASSERT_EQ(M68kRegs.V != 0, v_flag);
                    ASSERT_EQ(m68k_eq(), w == 0);
                    ASSERT_EQ(M68kRegs.result < 0, (w & sign) != 0);
                }
}

}  // namespace
}  // namespace tallowmere
