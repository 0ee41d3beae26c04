// Free-slot ordering, reservation and slot clearing: bubble passes from the
// top of each stack (the smallest slot on top) and passes that stop at the
// stack's base; a reserved block of sorted slots (its index and the stack's
// new top) or a refusal; the clears of slots 11-18 (skipped once) and the
// release of slots 1-10 to the reserved stack.
#include "games/morevant/program/objects/slot_order.h"

#include <gtest/gtest.h>

#include <vector>

#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/tests/objects/runtime_fixture.h"

namespace morevant::test {
namespace {

// The stack's entries from the top down, as slot numbers.
std::vector<int> top_down(uint32_t base, uint32_t top_cell, int n) {
    std::vector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(object_slot_of_address(cells::w(base + cells::b(top_cell) - 2 * i)));
    return v;
}
void put_top(uint32_t base, uint32_t top_cell, std::vector<int> top_first) {
    for (size_t i = 0; i < top_first.size(); ++i)
        cells::set_w(base + cells::b(top_cell) - 2 * i, obj::slot(top_first[i]));
}

class SlotOrderTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        xr_init_object_slots();
    }
};

TEST_F(SlotOrderTest, PassesFromTheTopPutTheSmallestSlotOnTop) {
    *reg_a.w = 3;
    xr_sort_free_list1_top();
    EXPECT_EQ(top_down(kFreeSlots, kFreeSlotsTop, 5), (std::vector<int>{19, 20, 21, 22, 23}));

    put_top(kFreeSlots, kFreeSlotsTop, {22, 19, 21, 20});
    *reg_a.w = 3;
    xr_sort_free_list1_top();
    EXPECT_EQ(top_down(kFreeSlots, kFreeSlotsTop, 5), (std::vector<int>{19, 20, 21, 22, 23}));

    // k = 2: only the top three take part.
    put_top(kFreeSlots, kFreeSlotsTop, {30, 25, 27, 19});
    *reg_a.w = 2;
    xr_sort_free_list1_top();
    EXPECT_EQ(top_down(kFreeSlots, kFreeSlotsTop, 4), (std::vector<int>{25, 27, 30, 19}));

    put_top(kReservedSlots, kReservedSlotsTop, {9, 3, 5, 1});
    xr_sort_free_list2_top();
    EXPECT_EQ(top_down(kReservedSlots, kReservedSlotsTop, 4), (std::vector<int>{3, 5, 9, 1}));
}

TEST_F(SlotOrderTest, PassesStopAtTheStacksBaseAndAnEmptyStackIsLeftAlone) {
    // Two entries left (top index 2), k = 5: the words below $13F1 are the
    // draw lists' fill offsets.
    for (uint32_t a = 0x13E1; a < 0x13F1; ++a) cells::b(a) = 0x3C;
    cells::b(kFreeSlotsTop) = 2;
    put_top(kFreeSlots, kFreeSlotsTop, {40, 33});
    *reg_a.w = 5;
    xr_sort_free_list1_top();
    EXPECT_EQ(top_down(kFreeSlots, kFreeSlotsTop, 2), (std::vector<int>{33, 40}));
    EXPECT_EQ(ram_bytes(0x13E1, 16), std::vector<uint8_t>(16, 0x3C));

    cells::b(kFreeSlotsTop) = 0xFE;
    const std::vector<uint8_t> before = ram_bytes(0x13E1, 0x80);
    *reg_a.w = 3;
    xr_sort_free_list1_top();
    EXPECT_EQ(ram_bytes(0x13E1, 0x80), before);
}

TEST_F(SlotOrderTest, AReservationTakesASortedBlockOrIsRefused) {
    regs(4, 0, 0);
    xr_reserve_free_slots();
    EXPECT_TRUE(flag(kFlagC));
    EXPECT_EQ(cells::b(kFreeSlotsTop), 54);
    EXPECT_EQ(*reg_y.w, 56);
    // Slots 21, 20, 19 stood at 56, 58, 60: the block reads upward 19, 20, 21.
    EXPECT_EQ(cells::w(kFreeSlots + 56), obj::slot(19));
    EXPECT_EQ(cells::w(kFreeSlots + 58), obj::slot(20));
    EXPECT_EQ(cells::w(kFreeSlots + 60), obj::slot(21));

    // An unsorted top: 30, 24, 41, 26 (top first) as a block of four.
    cells::b(kFreeSlotsTop) = 20;
    put_top(kFreeSlots, kFreeSlotsTop, {30, 24, 41, 26});
    regs(6, 0, 0);
    xr_reserve_free_slots();
    EXPECT_TRUE(flag(kFlagC));
    EXPECT_EQ(cells::b(kFreeSlotsTop), 12);
    EXPECT_EQ(*reg_y.w, 14);
    std::vector<int> block;
    for (uint32_t i = 14; i <= 20; i += 2) block.push_back(object_slot_of_address(cells::w(kFreeSlots + i)));
    EXPECT_EQ(block, (std::vector<int>{24, 26, 30, 41}));

    struct Refusal {
        const char* what;
        uint8_t top;
    };
    for (const Refusal& r : {Refusal{"a top index of 2", 2}, Refusal{"an empty stack", 0xFE}}) {
        cells::b(kFreeSlotsTop) = r.top;
        const std::vector<uint8_t> before = ram_bytes(kFreeSlots, 64);
        regs(4, 0, 0x7777, kFlagC);
        xr_reserve_free_slots();
        EXPECT_FALSE(flag(kFlagC)) << r.what;
        EXPECT_EQ(*reg_y.w, r.top) << r.what;
        EXPECT_EQ(cells::b(kFreeSlotsTop), r.top) << r.what;
        EXPECT_EQ(ram_bytes(kFreeSlots, 64), before) << r.what;
    }

    // A top index equal to 2 n takes the whole rest.
    cells::b(kFreeSlotsTop) = 4;
    regs(4, 0, 0);
    xr_reserve_free_slots();
    EXPECT_TRUE(flag(kFlagC));
    EXPECT_EQ(cells::b(kFreeSlotsTop), 0xFE);
    EXPECT_EQ(*reg_y.w, 0);
}

TEST_F(SlotOrderTest, SlotGroupsAreClearedAndReleasedAtASceneChange) {
    for (int k = 11; k <= 18; ++k) {
        const uint32_t s = obj::slot(k);
        for (uint32_t field : {0x00u, 0x08u, 0x09u, 0x11u, 0x12u, 0x25u, 0x2Cu, 0x3Au}) obj::at(s, field) = 0x44;
        obj::set_at_w(s, obj::kX, 0x0123);
    }
    // Slots 2 and 7 live (type 5), the reserved stack holding the other eight.
    cells::b(kReservedSlotsTop) = 14;
    uint32_t entry = kReservedSlots;
    for (int k : {10, 9, 8, 6, 5, 4, 3, 1}) cells::set_w(entry, obj::slot(k)), entry += 2;
    for (int k : {2, 7}) {
        obj::at(obj::slot(k), obj::kState) = 1;
        obj::at(obj::slot(k), obj::kType) = 5;
    }
    cells::b(kTypeLiveCounts + 5) = 2;
    cells::b(0x14F7) = 1;
    cells::b(kGroupBFree) = 3;
    use_slot(30);
    xr_release_low_slots();
    EXPECT_EQ(cells::b(0x14F7), 0);
    EXPECT_EQ(obj::at(obj::slot(11), obj::kState), 0x44);  // skipped this once
    EXPECT_EQ(cells::b(kGroupBFree), 3);
    EXPECT_EQ(cells::b(kReservedSlotsTop), 18);
    EXPECT_EQ(cells::w(kReservedSlots + 16), obj::slot(2));
    EXPECT_EQ(cells::w(kReservedSlots + 18), obj::slot(7));
    EXPECT_EQ(cells::b(kTypeLiveCounts + 5), 0);
    EXPECT_EQ(obj::at(obj::slot(7), obj::kState), 0);
    EXPECT_EQ(*reg_d, obj::slot(30));

    cells::b(0x14E7) = 9;
    xr_release_low_slots();
    EXPECT_EQ(cells::b(kGroupBFree), 8);
    EXPECT_EQ(cells::b(0x14E7), 0);
    for (int k = 11; k <= 18; ++k) {
        const uint32_t s = obj::slot(k);
        for (uint32_t field : {0x00u, 0x08u, 0x09u, 0x11u, 0x12u, 0x25u, 0x2Cu, 0x3Au})
            EXPECT_EQ(obj::at(s, field), 0) << "slot " << k << " +" << field;
        EXPECT_EQ(obj::at_w(s, obj::kX), 0x0123) << "slot " << k;  // not a cleared field
    }
    EXPECT_EQ(cells::b(kReservedSlotsTop), 18);  // nothing more to release
    EXPECT_EQ(*reg_d, obj::slot(30));
}

}  // namespace
}  // namespace morevant::test
