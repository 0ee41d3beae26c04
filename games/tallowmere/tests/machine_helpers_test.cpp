// The machine's helper instructions, its memory layout and its stack, each
// against a model written here or the numbers of the machine's description.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "console/kernel/memory.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/m68k_helpers.h"
#include "games/tallowmere/tests/machine_fixture.h"

namespace tallowmere {
namespace {

using MachineHelpers = MachineTest;

// A scratch stack in the unused gap of the image above the upper work RAM.
constexpr uint32_t kScratchStackTop = 0x1F000;

// Rotation through X one bit at a time, `steps` times.
struct Rotated {
    uint32_t value;
    int x;
};
Rotated rotate_model(uint32_t v, int x, int steps, int bits, bool left) {
    const uint64_t mask = (uint64_t{1} << bits) - 1;
    uint64_t w = v & mask;
    for (int i = 0; i < steps; ++i) {
        if (left) {
            const int out = static_cast<int>((w >> (bits - 1)) & 1);
            w = ((w << 1) | static_cast<uint64_t>(x)) & mask;
            x = out;
        } else {
            const int out = static_cast<int>(w & 1);
            w = (w >> 1) | (static_cast<uint64_t>(x) << (bits - 1));
            x = out;
        }
    }
    return {static_cast<uint32_t>(w), x};
}

TEST_F(MachineHelpers, RotatesThroughExtendByZeroOneEightAndNine) {
    using Helper = void (*)(void*, int32_t);
    struct Size {
        int bits;
        Helper left, right;
    } sizes[] = {{8, m68k_roxl_b, m68k_roxr_b},
                 {16, m68k_roxl_w, m68k_roxr_w},
                 {32, m68k_roxl_l, m68k_roxr_l}};
    // A count of 0 rotates by 8; 9 by 1 (only the count's low three bits
    // after the step down by one count).
    struct Count {
        int32_t count;
        int steps;
    } counts[] = {{0, 8}, {1, 1}, {8, 8}, {9, 1}, {0x100, 8}, {0x107, 7}};
    const uint32_t values[] = {0x80000001u, 0x12345678u, 0xFFFFFFFFu, 0u, 0x00008081u};
    for (const Size& s : sizes)
        for (const Count& c : counts)
            for (uint32_t v : values)
                for (int x : {0, 1})
                    for (bool left : {true, false}) {
                        uint8_t cell[4];
                        std::memcpy(cell, &v, 4);
                        M68kRegs.X = x;
                        (left ? s.left : s.right)(cell, c.count);
                        const Rotated want = rotate_model(v, x, c.steps, s.bits, left);
                        uint32_t got = 0;
                        std::memcpy(&got, cell, static_cast<size_t>(s.bits / 8));
                        SCOPED_TRACE(::testing::Message()
                                     << (left ? "ROXL." : "ROXR.") << s.bits << " count " << c.count
                                     << " value 0x" << std::hex << v << " X " << x);
                        EXPECT_EQ(got, want.value);
                        EXPECT_EQ(M68kRegs.X, want.x);
                        EXPECT_EQ(M68kRegs.C, want.x ? -1 : 0);
                        const int32_t sign_extended = s.bits == 8    ? int8_t(want.value)
                                                      : s.bits == 16 ? int16_t(want.value)
                                                                     : int32_t(want.value);
                        EXPECT_EQ(M68kRegs.result, sign_extended);
                        // The bytes beyond the operand stay.
                        if (s.bits < 32) {
                            uint32_t after = 0;
                            std::memcpy(&after, cell, 4);
                            EXPECT_EQ(after >> s.bits, v >> s.bits);
                        }
                    }
}

TEST_F(MachineHelpers, RotateLeftLongOfTopAndBottomBits) {
    uint32_t v = 0x80000001u;
    M68kRegs.X = 1;
    m68k_roxl_l(&v, 1);
    EXPECT_EQ(v, 3u);
    EXPECT_EQ(M68kRegs.C, -1);
    EXPECT_EQ(M68kRegs.X, 1);
}

uint8_t to_bcd(int n) { return static_cast<uint8_t>((n / 10) << 4 | (n % 10)); }

// Every pair of valid BCD bytes, with X clear and set, against decimal
// arithmetic.
TEST_F(MachineHelpers, BcdAddAndSubtractAgreeWithDecimalArithmetic) {
    for (int a = 0; a < 100; ++a)
        for (int b = 0; b < 100; ++b)
            for (int x : {0, 1}) {
                const uint8_t p = to_bcd(b);
                uint8_t q = to_bcd(a);
                M68kRegs.X = x;
                m68k_abcd(&p, &q);
                const int sum = a + b + x;
                ASSERT_EQ(q, to_bcd(sum % 100)) << a << "+" << b << "+" << x;
                ASSERT_EQ(M68kRegs.X, sum >= 100 ? 1 : 0);
                ASSERT_EQ(M68kRegs.C, sum >= 100 ? -1 : 0);
                ASSERT_EQ(m68k_eq(), sum % 100 == 0);

                q = to_bcd(a);
                M68kRegs.X = x;
                m68k_sbcd(&p, &q);
                const int diff = a - b - x;
                ASSERT_EQ(q, to_bcd((diff + 100) % 100)) << a << "-" << b << "-" << x;
                ASSERT_EQ(M68kRegs.X, diff < 0 ? 1 : 0);
                ASSERT_EQ(M68kRegs.C, diff < 0 ? -1 : 0);
                ASSERT_EQ(M68kRegs.result < 0, diff < 0);
                ASSERT_EQ(m68k_eq(), diff == 0);
            }
}

TEST_F(MachineHelpers, BcdCasesWithExtend) {
    struct Case {
        char op;  // '+', '-', 'n'
        uint8_t p, q;
        int x_in;
        uint8_t stored;
        int x_out;
    } cases[] = {
        {'+', 0x45, 0x67, 0, 0x12, 1}, {'+', 0x00, 0x99, 1, 0x00, 1}, {'+', 0x12, 0x34, 1, 0x47, 0},
        {'-', 0x01, 0x00, 0, 0x99, 1}, {'-', 0x25, 0x50, 1, 0x24, 0}, {'-', 0x25, 0x25, 0, 0x00, 0},
        {'n', 0x01, 0, 0, 0x99, 1},    {'n', 0x00, 0, 0, 0x00, 0},    {'n', 0x00, 0, 1, 0x99, 1},
        {'n', 0x50, 0, 0, 0x50, 1},    {'n', 0x99, 0, 1, 0x00, 1},
    };
    for (const Case& c : cases) {
        M68kRegs.X = c.x_in;
        M68kRegs.result = 77;
        uint8_t p = c.p, q = c.q;
        uint8_t* where = &q;
        if (c.op == '+') m68k_abcd(&p, &q);
        else if (c.op == '-') m68k_sbcd(&p, &q);
        else {
            m68k_nbcd(0, &p);
            where = &p;
            EXPECT_EQ(M68kRegs.result, 77) << "NBCD leaves the result word";
        }
        EXPECT_EQ(*where, c.stored) << c.op << " 0x" << std::hex << int(c.p) << " 0x" << int(c.q);
        EXPECT_EQ(M68kRegs.X, c.x_out);
        EXPECT_EQ(M68kRegs.C, c.x_out ? -1 : 0);
    }
}

TEST_F(MachineHelpers, ConditionCodeRegisterOperations) {
    struct State {
        int32_t result, c, x;
    };
    struct Case {
        char op;  // '=' move, '&' and, '|' or
        State before;
        int32_t operand;
        bool eq, lt, cs;
        int32_t x;
    } cases[] = {
        {'=', {5, 0, 0}, 0x08, false, true, false, 0},
        {'=', {5, 0, 0}, 0x0C, true, false, false, 0},
        {'=', {-5, 0, 1}, 0x01, false, false, true, 0},
        {'=', {5, 0, 0}, 0x1D, true, false, true, 1},
        {'&', {-5, -1, 1}, 0xFE, false, true, false, 1},  // clear C only
        {'&', {-5, -1, 1}, 0xF7, false, false, true, 1},  // clear N
        {'&', {-5, -1, 1}, 0xEF, false, true, true, 0},   // clear X
        {'&', {0, 0, 0}, 0xF7, true, false, false, 0},    // clearing N keeps Z
        {'&', {0, 0, 0}, 0xFB, false, false, false, 0},   // clear Z
        {'&', {-5, -1, 1}, 0xFB, false, true, true, 1},   // clearing Z keeps N
        {'&', {3, -1, 1}, 0xFF, false, false, true, 1},
        {'|', {3, 0, 0}, 0x01, false, false, true, 0},
        {'|', {3, 0, 0}, 0x08, false, true, false, 0},
        {'|', {3, 0, 0}, 0x0C, true, false, false, 0},
        {'|', {3, 0, 0}, 0x10, false, false, false, 1},
    };
    for (const Case& c : cases) {
        M68kRegs.result = c.before.result;
        M68kRegs.V = 0;
        M68kRegs.C = c.before.c;
        M68kRegs.X = c.before.x;
        if (c.op == '=') m68k_set_ccr(c.operand);
        else if (c.op == '&') m68k_and_ccr(c.operand);
        else m68k_or_ccr(c.operand);
        SCOPED_TRACE(::testing::Message() << c.op << " 0x" << std::hex << c.operand);
        EXPECT_EQ(m68k_eq(), c.eq);
        EXPECT_EQ(m68k_lt(), c.lt);
        EXPECT_EQ(m68k_cs(), c.cs);
        EXPECT_EQ(M68kRegs.X, c.x);
    }
    m68k_set_ccr(0x01);
    EXPECT_EQ(M68kRegs.result, 1);
    EXPECT_EQ(M68kRegs.C, -1);
}

// The overflow bit (bit 1) of the condition-code operations: MOVE sets V
// from it, AND clears V where it is clear, OR sets V where it is set, and
// none of them changes V otherwise, so the signed tests read N xor V after
// them as after the 68000's.
TEST_F(MachineHelpers, ConditionCodeRegisterOperationsCarryTheOverflowBit) {
    struct Case {
        char op;  // '=' move, '&' and, '|' or
        int32_t result, v;  // before
        int32_t operand;
        bool vs, lt, eq;
    } cases[] = {
        {'=', 5, 0, 0x02, true, true, false},     // V alone: LT (N clear, V set)
        {'=', 5, 0, 0x0A, true, false, false},    // N and V: not LT
        {'=', -5, -1, 0x08, false, true, false},  // N alone: V cleared
        {'=', -5, -1, 0x00, false, false, false},
        {'&', 5, -1, 0xFD, false, false, false},  // clear V only
        {'&', 5, -1, 0xFF, true, true, false},
        {'&', -5, -1, 0xF7, true, true, false},   // clear N: V stays
        {'&', 0, -1, 0xFB, true, true, false},    // clear Z: V stays
        {'&', -5, -1, 0xEE, true, false, false},  // clear C and X: V and N stay
        {'|', 3, 0, 0x02, true, true, false},     // set V
        {'|', 3, -1, 0x08, true, false, false},   // set N: V stays
        {'|', 3, -1, 0x04, true, true, true},     // set Z: V stays
        {'|', -3, -1, 0x11, true, false, false},  // set C and X: V stays
    };
    for (const Case& c : cases) {
        M68kRegs.result = c.result;
        M68kRegs.V = c.v;
        M68kRegs.C = 0;
        M68kRegs.X = 0;
        if (c.op == '=') m68k_set_ccr(c.operand);
        else if (c.op == '&') m68k_and_ccr(c.operand);
        else m68k_or_ccr(c.operand);
        SCOPED_TRACE(::testing::Message() << c.op << " 0x" << std::hex << c.operand << " from V " << c.v);
        EXPECT_EQ(m68k_vs(), c.vs);
        EXPECT_EQ(M68kRegs.V, c.vs ? -1 : 0);
        EXPECT_EQ(m68k_lt(), c.lt);
        EXPECT_EQ(m68k_eq(), c.eq);
    }
    M68kRegs.V = 0;
}

TEST_F(MachineHelpers, MovemWordPopKeepsHighWordsOfDataRegisters) {
    M68kRegs.A7 = image_address(kScratchStackTop);
    M68kRegs.D0 = 0x12348678;
    M68kRegs.D7 = static_cast<int32_t>(0xAABB4CDDu);
    M68kRegs.A0 = 0xCAFEF00Du;
    M68kRegs.A6 = 0x01020304u;
    const int32_t mask = static_cast<int16_t>(0x8183);  // D0, D7, A0, A6 and bit 0
    m68k_movem_push_w(mask);
    ASSERT_EQ(M68kRegs.A7, image_address(kScratchStackTop - 16));
    // D0 lowest, A6 highest; data registers as their low word sign-extended.
    const uint32_t sp = M68kRegs.A7;
    EXPECT_EQ(m68k_read_l(sp + 0), 0xFFFF8678u);
    EXPECT_EQ(m68k_read_l(sp + 4), 0x00004CDDu);
    EXPECT_EQ(m68k_read_l(sp + 8), 0xCAFEF00Du);
    EXPECT_EQ(m68k_read_l(sp + 12), 0x01020304u);
    M68kRegs.D0 = 0x55550000;
    M68kRegs.D7 = 0x66660000;
    M68kRegs.A0 = 0;
    M68kRegs.A6 = 0;
    m68k_movem_pop_w(mask);
    EXPECT_EQ(static_cast<uint32_t>(M68kRegs.D0), 0x55558678u);
    EXPECT_EQ(static_cast<uint32_t>(M68kRegs.D7), 0x66664CDDu);
    EXPECT_EQ(M68kRegs.A0, 0xCAFEF00Du);
    EXPECT_EQ(M68kRegs.A6, 0x01020304u);
    EXPECT_EQ(M68kRegs.A7, image_address(kScratchStackTop));
}

TEST_F(MachineHelpers, MovemLongRoundTripsEveryRegister) {
    M68kRegs.A7 = image_address(kScratchStackTop);
    for (int i = 0; i < 8; ++i) M68kRegs.d(i) = static_cast<int32_t>(0x11111111u * (i + 1));
    for (int i = 0; i < 7; ++i) M68kRegs.a(i) = 0x01010101u * (i + 1);
    m68k_movem_push_l(0xFFFF);
    EXPECT_EQ(M68kRegs.A7, image_address(kScratchStackTop - 60));  // bit 0 (A7) is not pushed
    EXPECT_EQ(m68k_read_l(M68kRegs.A7), 0x11111111u);              // D0 lowest
    for (int i = 0; i < 8; ++i) M68kRegs.d(i) = 0;
    for (int i = 0; i < 7; ++i) M68kRegs.a(i) = 0;
    m68k_movem_pop_l(0xFFFF);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(static_cast<uint32_t>(M68kRegs.d(i)), 0x11111111u * (i + 1));
    for (int i = 0; i < 7; ++i) EXPECT_EQ(M68kRegs.a(i), 0x01010101u * (i + 1));
    EXPECT_EQ(M68kRegs.A7, image_address(kScratchStackTop));
}

TEST_F(MachineHelpers, StackWordsAreStoredSignExtended) {
    M68kRegs.A7 = image_address(kScratchStackTop);
    m68k_push_w(0x18000);  // only the low word counts
    EXPECT_EQ(m68k_read_l(M68kRegs.A7), 0xFFFF8000u);
    EXPECT_EQ(m68k_pop_w(), 0x8000u);
    EXPECT_EQ(M68kRegs.A7, image_address(kScratchStackTop));
}

TEST_F(MachineHelpers, CopiesALongAsTwoHalves) {
    const uint8_t source[6] = {0, 0x11, 0x22, 0x33, 0x44, 0};
    uint8_t destination[6] = {};
    m68k_copy_long_halves(destination + 1, source + 1);
    EXPECT_EQ(std::memcmp(destination + 1, source + 1, 4), 0);
    EXPECT_EQ(destination[0], 0);
    EXPECT_EQ(destination[5], 0);
}

TEST_F(MachineHelpers, DbraLoopsCountPlusOneTimesAndKeepsTheHighWord) {
    M68kRegs.D1 = 0x00070003;
    int runs = 0;
    do ++runs;
    while (m68k_dbra(M68kRegs.D1));
    EXPECT_EQ(runs, 4);
    EXPECT_EQ(static_cast<uint32_t>(M68kRegs.D1), 0x0007FFFFu);
}

TEST_F(MachineHelpers, A5CellsLieAtUnsignedDisplacementsInHostOrder) {
    EXPECT_EQ(M68kRegs.A5, image_address(0x8000));
    EXPECT_EQ(a5_address(0x8FEC), image_address(0x10FEC));
    EXPECT_EQ(a5_address(0xFFFF), image_address(0x17FFF));
    a5_wl(0x0100, 0x11223344u);
    EXPECT_EQ(M68kWorkRam[0x8100], 0x44);
    EXPECT_EQ(a5_rw(0x0102), 0x1122);  // the high word of a long at +2
    EXPECT_EQ(m68k_read_l(M68kRegs.A5 + 0x100), 0x11223344u);
    // Fields kept in 68000 order.
    m68k_write_w_be(a5_address(0x0200), 0xABCD);
    EXPECT_EQ(M68kWorkRam[0x8200], 0xAB);
    EXPECT_EQ(M68kWorkRam[0x8201], 0xCD);
    EXPECT_EQ(m68k_read_w_be(a5_address(0x0200)), 0xABCD);
}

TEST_F(MachineHelpers, ImageContainsOnlyItsOwnBytes) {
    struct Case {
        uint32_t offset, length;
        bool inside;
    } cases[] = {{0, kM68kImageBytes, true},      {kImageStageTimer, 0x20, true},
                 {kImageStageTimer, 0x21, false}, {kM68kImageBytes, 0, true},
                 {kM68kImageBytes, 1, false},     {0x10, 0xFFFFFFF0u, false}};
    for (const Case& c : cases)
        EXPECT_EQ(image_contains(image_address(c.offset), c.length), c.inside) << c.offset;
    EXPECT_FALSE(image_contains(image_address(0) - 1, 1));
}

// The image, the machine's tables and its routines have addresses that a
// 32-bit register keeps.
TEST_F(MachineHelpers, TheMachineLiesInConsoleMemory) {
    EXPECT_TRUE(console::is_console_address(image_address(0)));
    EXPECT_TRUE(console::is_console_address(image_address(kM68kImageBytes - 1)));
    EXPECT_EQ(m68k_address(M68kWorkRam), image_address(0));
    EXPECT_EQ(m68k_host(image_address(kImagePalette)), M68kWorkRam + kImagePalette);
    // A routine called through its address.
    static int32_t mask_seen = -1;
    mask_seen = -1;
    const uint32_t reader = m68k_routine_address([] { mask_seen = M68kRegs.D0; });
    EXPECT_TRUE(console::is_console_address(reader));
    M68kRegs.D0 = 0x15;
    m68k_call(reader);
    EXPECT_EQ(mask_seen, 0x15);
}

TEST(MachineAddressDeathTest, AHostPointerOutsideTheConsoleStops) {
    EXPECT_DEATH(m68k_address(reinterpret_cast<void*>(uintptr_t{0x7F0000001000})),
                 "not a console address");
}

}  // namespace
}  // namespace tallowmere
