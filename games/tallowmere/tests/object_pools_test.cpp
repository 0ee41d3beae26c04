// The free-slot pools: allocation order, halves, the clears, the empty-pool
// report and the bounded frees.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/tests/machine_fixture.h"

namespace tallowmere {
namespace {

using ObjectPools = MachineTest;

uint32_t slot_address(uint16_t first, int i) {
    return a5_address(static_cast<uint16_t>(first + 128 * i));
}
uint16_t free_count(int k) { return a5_rw(static_cast<uint16_t>(0x1100 + 2 * k)); }

TEST_F(ObjectPools, ListFHandsOutItsSlotsFromTheTopDown) {
    obj_pool_init_f();
    EXPECT_EQ(free_count(13), 50);
    EXPECT_EQ(a5_rl(0x111C + 4 * 13), a5_address(0x1534 - 200));
    for (int i = 49; i >= 0; --i) {
        obj_alloc_f();
        ASSERT_TRUE(m68k_cc());
        ASSERT_EQ(M68kRegs.A1, a5_address(static_cast<uint16_t>(0xF300 + 128 * i))) << i;
        ASSERT_EQ(M68kRegs.A4, a5_rl(0x111C + 4 * 13));
    }
    EXPECT_EQ(free_count(13), 0);
    // The 51st: C set, result word 1, X clear, A1 kept.
    M68kRegs.A1 = 0x12345678u;
    M68kRegs.X = 1;
    obj_alloc_f();
    EXPECT_EQ(M68kRegs.C, -1);
    EXPECT_EQ(M68kRegs.result, 1);
    EXPECT_EQ(M68kRegs.X, 0);
    EXPECT_EQ(M68kRegs.A1, 0x12345678u);
    EXPECT_EQ(free_count(13), 0);
}

// Every pool starts full with its own slots; the two-half pools mark the half.
TEST_F(ObjectPools, EveryPoolInitialisesWithItsOwnSlots) {
    struct Pool {
        int k;
        void (*alloc)();
        uint16_t first;
        int slots;
        int half;  // -1: no half byte
    } pools[] = {
        {0, obj_alloc_pa1, 0x9880, 10, -1},   {1, obj_alloc_pa2, 0x9D80, 10, -1},
        {2, obj_alloc_pa3, 0xA280, 10, -1},   {3, obj_alloc_h, 0xB800, 10, -1},
        {4, obj_alloc_e, 0xA780, 32, -1},     {5, obj_alloc_a_low, 0xBD00, 16, 0},
        {6, obj_alloc_a_high, 0xC500, 16, 1}, {7, obj_alloc_b, 0xCD00, 16, -1},
        {8, obj_alloc_c_low, 0xD500, 20, 0},  {9, obj_alloc_c_high, 0xDF00, 20, 1},
        {10, obj_alloc_d_low, 0xE900, 10, 0}, {11, obj_alloc_d_high, 0xEE00, 10, 1},
        {12, obj_alloc_g, 0x0C00, 10, -1},    {13, obj_alloc_f, 0xF300, 50, -1},
    };
    // Dirty slots, so that the clears show.
    for (uint32_t i = 0x0C00; i < 0x0C00 + 1280; ++i) a5_wb(static_cast<uint16_t>(i), 0xEE);
    std::memset(image_ptr(0x8000 + 0x9880), 0xEE, 0x10BFF - 0x9880 + 1);
    obj_pools_init_attacks();
    obj_pool_init_h();
    obj_pool_init_e();
    obj_pool_init_a();
    obj_pool_init_c();
    obj_pool_init_b();
    obj_pool_init_d();
    obj_pool_init_g();
    obj_pool_init_f();
    for (const Pool& p : pools) {
        SCOPED_TRACE(p.k);
        EXPECT_EQ(free_count(p.k), p.slots);
        for (int i = p.slots - 1; i >= 0; --i) {
            p.alloc();
            ASSERT_TRUE(m68k_cc());
            ASSERT_EQ(M68kRegs.A1, slot_address(p.first, i));
            for (uint32_t b = 0; b < 128; ++b) {
                if (b != obj::pool_half || p.half < 0) {
                    ASSERT_EQ(obj_b(M68kRegs.A1, b), 0) << b;
                }
            }
            if (p.half >= 0) {
                EXPECT_EQ(obj_b(M68kRegs.A1, obj::pool_half), p.half);
            }
        }
        p.alloc();
        EXPECT_TRUE(m68k_cs());
    }
}

TEST_F(ObjectPools, FreedSlotIsReusedFirstAndKeepsItsStats) {
    obj_pool_init_b();
    obj_alloc_b();
    const uint32_t first = M68kRegs.A1;
    obj_alloc_b();
    obj_set_w(first, obj::vitality, 321);
    obj_set_w(first, obj::attack, 12);
    obj_set_l(first, obj::motion_table, 0xAABBCCDDu);
    for (uint32_t b = 0; b < 128; ++b)
        if (b < 56 || b > 67) obj_set_b(first, b, 0x5A);
    M68kRegs.A0 = first;
    M68kRegs.D0 = 7;
    obj_free_b();
    EXPECT_EQ(M68kRegs.D0, 0);
    EXPECT_EQ(free_count(7), 15);
    EXPECT_EQ(M68kRegs.A4, a5_rl(0x111C + 4 * 7));
    // The cleared ranges, and what survives.
    const auto cleared = [](uint32_t b) {
        return b <= 31 || (b >= 40 && b <= 47) || (b >= 50 && b <= 55) || (b >= 68 && b <= 71) ||
               (b >= 76 && b <= 79) || (b >= 88 && b <= 91);
    };
    for (uint32_t b = 0; b < 128; ++b) {
        if (b >= 56 && b <= 67) continue;
        EXPECT_EQ(obj_b(first, b), cleared(b) ? 0 : 0x5A) << b;
    }
    EXPECT_EQ(obj_ws(first, obj::vitality), 321);
    EXPECT_EQ(obj_ws(first, obj::attack), 12);
    EXPECT_EQ(obj_l(first, obj::motion_table), 0xAABBCCDDu);
    obj_alloc_b();
    EXPECT_EQ(M68kRegs.A1, first);
}

TEST_F(ObjectPools, TwoHalfFreesFollowTheHalfByte) {
    struct Case {
        void (*init)();
        void (*alloc_low)();
        void (*alloc_high)();
        void (*free)();
        int low;
    } cases[] = {{obj_pool_init_a, obj_alloc_a_low, obj_alloc_a_high, obj_free_a, 5},
                 {obj_pool_init_c, obj_alloc_c_low, obj_alloc_c_high, obj_free_c, 8},
                 {obj_pool_init_d, obj_alloc_d_low, obj_alloc_d_high, obj_free_d, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.low);
        c.init();
        c.alloc_low();
        const uint32_t slot = M68kRegs.A1;
        c.alloc_high();  // room in the upper half
        const uint16_t low_before = free_count(c.low), high_before = free_count(c.low + 1);
        // A lower-half slot marked upper goes back to the upper half.
        obj_set_b(slot, obj::pool_half, 1);
        M68kRegs.A0 = slot;
        c.free();
        EXPECT_EQ(free_count(c.low), low_before);
        EXPECT_EQ(free_count(c.low + 1), high_before + 1);
        c.alloc_high();
        EXPECT_EQ(M68kRegs.A1, slot);
        EXPECT_EQ(obj_b(slot, obj::pool_half), 1);
        // And with the half byte 0 it goes to the lower half.
        M68kRegs.A0 = slot;
        obj_set_b(slot, obj::pool_half, 0);
        c.free();
        EXPECT_EQ(free_count(c.low), low_before + 1);
    }
}

// More frees than slots, and a second free of one slot, push nothing.
TEST_F(ObjectPools, StrayFreesAreNotPushed) {
    obj_pool_init_g();
    const uint32_t stack_below = a5_address(0x146C - 40 - 4);
    const uint32_t guard = m68k_read_l(stack_below);
    // The pool is full: freeing one of its slots again is refused.
    M68kRegs.A0 = slot_address(0x0C00, 3);
    obj_free_g();
    EXPECT_EQ(free_count(12), 10);
    EXPECT_EQ(m68k_read_l(stack_below), guard);
    // A double free while the pool has room.
    obj_alloc_g();
    obj_alloc_g();
    const uint32_t slot = M68kRegs.A1;
    M68kRegs.A0 = slot;
    obj_free_g();
    M68kRegs.A0 = slot;
    obj_free_g();
    EXPECT_EQ(free_count(12), 9);
    std::set<uint32_t> handed;
    for (int i = 0; i < 9; ++i) {
        obj_alloc_g();
        ASSERT_TRUE(m68k_cc());
        EXPECT_TRUE(handed.insert(M68kRegs.A1).second) << "slot handed out twice";
    }
    obj_alloc_g();
    EXPECT_TRUE(m68k_cs());
}

// A pool never initialised (its top 0) takes nothing and gives nothing.
TEST_F(ObjectPools, UninitialisedPoolIsEmptyAndRefusesFrees) {
    a5_ww(0x1100 + 2 * 4, 5);  // a count without a stack
    a5_wl(0x111C + 4 * 4, 0);
    obj_alloc_e();
    EXPECT_TRUE(m68k_cs());
    M68kRegs.A0 = slot_address(0xA780, 0);
    obj_free_e();
    EXPECT_EQ(free_count(4), 5);
}

TEST_F(ObjectPools, FreeOfListEReportsTheNewCount) {
    obj_pool_init_e();
    obj_alloc_e();
    M68kRegs.A0 = M68kRegs.A1;
    obj_free_e();
    EXPECT_TRUE(m68k_cc());
    EXPECT_TRUE(m68k_gt());  // 32, positive
    EXPECT_EQ(free_count(4), 32);
}

// A long run of allocations and frees, stray ones among them, against a model
// of list C's two stacks: the same slots come out, and nothing outside the two
// stacks and counts changes.
TEST_F(ObjectPools, RandomAllocationsAndFreesFollowAStackModel) {
    obj_pool_init_c();
    std::vector<uint32_t> model[2];
    for (int half = 0; half < 2; ++half)
        for (int i = 0; i < 20; ++i) model[half].push_back(slot_address(half ? 0xDF00 : 0xD500, i));
    std::vector<uint32_t> slots;
    for (int half = 0; half < 2; ++half)
        for (int i = 0; i < 20; ++i) slots.push_back(slot_address(half ? 0xDF00 : 0xD500, i));
    // Everything from the pool counts to the end of the stacks, but list C's
    // own cells, must stay as it is.
    const auto outside_c = [](uint32_t d) {
        const bool counts = d == 0x1100 + 2 * 8 || d == 0x1101 + 2 * 8 || d == 0x1100 + 2 * 9 ||
                            d == 0x1101 + 2 * 9;
        const bool tops = (d >= 0x111C + 4 * 8 && d < 0x111C + 4 * 10);
        const bool stacks = d >= 0x13A4 - 80 && d < 0x13F4;
        return !counts && !tops && !stacks;
    };
    std::vector<uint8_t> before(0x1534 - 0x1100);
    for (uint32_t d = 0x1100; d < 0x1534; ++d) before[d - 0x1100] = a5_b(static_cast<uint16_t>(d));
    uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7FFF;
    };
    for (int step = 0; step < 5000; ++step) {
        const uint32_t r = next();
        const int half = static_cast<int>(r & 1);
        if (r & 2) {
            M68kRegs.A1 = 0xDEAD0000u;
            (half ? obj_alloc_c_high : obj_alloc_c_low)();
            if (model[half].empty()) {
                ASSERT_TRUE(m68k_cs()) << step;
                ASSERT_EQ(M68kRegs.A1, 0xDEAD0000u);
            } else {
                ASSERT_TRUE(m68k_cc()) << step;
                ASSERT_EQ(M68kRegs.A1, model[half].back()) << step;
                model[half].pop_back();
            }
        } else {
            // Any slot of the list, in use or not, marked with either half.
            const uint32_t slot = slots[(r >> 2) % slots.size()];
            const int marked = static_cast<int>((r >> 8) & 1);
            obj_set_b(slot, obj::pool_half, static_cast<uint32_t>(marked));
            M68kRegs.A0 = slot;
            obj_free_c();
            // Not pushed when the stack is full or the slot is free in either half.
            const bool listed =
                std::find(model[0].begin(), model[0].end(), slot) != model[0].end() ||
                std::find(model[1].begin(), model[1].end(), slot) != model[1].end();
            if (!listed && model[marked].size() < 20) model[marked].push_back(slot);
        }
        ASSERT_EQ(free_count(8), model[0].size()) << step;
        ASSERT_EQ(free_count(9), model[1].size()) << step;
    }
    for (uint32_t d = 0x1100; d < 0x1534; ++d) {
        if (outside_c(d)) {
            ASSERT_EQ(a5_b(static_cast<uint16_t>(d)), before[d - 0x1100]) << std::hex << d;
        }
    }
    // No slot is free twice over.
    std::set<uint32_t> listed(model[0].begin(), model[0].end());
    listed.insert(model[1].begin(), model[1].end());
    EXPECT_EQ(listed.size(), model[0].size() + model[1].size());
}

TEST_F(ObjectPools, MemoryClearWritesThirtyTwoBytesPerCount) {
    std::memset(image_ptr(0x100), 0xFF, 0x100);
    M68kRegs.A0 = image_address(0x110);
    M68kRegs.D1 = 1;  // two blocks
    mem_clear_32n();
    for (uint32_t i = 0x100; i < 0x200; ++i)
        EXPECT_EQ(M68kWorkRam[i], (i >= 0x110 && i < 0x150) ? 0 : 0xFF) << i;
    EXPECT_EQ(M68kRegs.A4, image_address(0x150));
    EXPECT_EQ(M68kRegs.D0, 0);
    EXPECT_EQ(m68k_low_w(M68kRegs.D1), 0xFFFF);  // the loop's word
}

}  // namespace
}  // namespace tallowmere
