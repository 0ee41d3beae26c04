/*
 * Orders and hands out entries at the top of the two free-slot stacks, and empties the slot groups
 * at a scene change. The sorts and the block reservation repeat one bubble pass, each time a
 * comparison shorter, with the count kept in a scratch word. The sorts leave the top index alone;
 * the reservation lowers it first and then sorts the words it has taken.
 */
#include "games/morevant/program/objects/slot_order.h"

#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/runtime/cells.h"

namespace morevant {

namespace {

constexpr uint32_t kSkipClear = 0x14F7;
constexpr uint32_t kCollisionMode = 0x14E7;
// Scratch counters of the passes.
constexpr uint32_t kSortPasses = 0x20, kReservePasses = 0x22;

enum class Order { kSmallestOnTop, kLargestOnTop };

// One pass of `comparisons` from index `top` down; a comparison whose lower
// entry would lie below the stack's base is not made.
void pass(uint32_t base, uint32_t top, uint32_t comparisons, Order order) {
    // Walking down, a pass carries the largest word (the smallest for kLargestOnTop) to the bottom
    // of its range, so the next pass can stop one entry earlier.
    for (uint32_t i = top; comparisons != 0 && i >= 2; --comparisons, i -= 2) {
        const uint16_t upper = cells::w(base + i), lower = cells::w(base + i - 2);
        const bool swap = order == Order::kSmallestOnTop ? lower < upper : upper < lower;
        if (!swap) continue;
        cells::set_w(base + i, lower);
        cells::set_w(base + i - 2, upper);
    }
}

void sort_top(uint32_t base, uint32_t top_cell, uint32_t k, bool whole_word_count) {
    const uint8_t top = cells::b(top_cell);
    if ((top & 0x80) != 0) return;
    cells::set_scratch_w(kSortPasses, k);
    while (cells::scratch_w(kSortPasses) != 0) {
        pass(base, top, cells::scratch_b(kSortPasses) == 0 ? 256 : cells::scratch_b(kSortPasses),
             Order::kSmallestOnTop);
        cells::set_scratch_w(kSortPasses, cells::scratch_w(kSortPasses) - 1u);
        // With whole_word_count false the low byte alone ends the loop: A = $0203 gives passes of
        // 3, 2 and 1 comparisons.
        if (!whole_word_count && cells::scratch_b(kSortPasses) == 0) break;
    }
}

}  // namespace

void xr_sort_free_list1_top() { sort_top(kFreeSlots, kFreeSlotsTop, *reg_a.w, false); }

void xr_sort_free_list2_top() { sort_top(kReservedSlots, kReservedSlotsTop, 2, true); }

void xr_reserve_free_slots() {
    const uint8_t top = cells::b(kFreeSlotsTop);
    const uint16_t top_word = top;
    w65_cmp8(&top_word, *reg_a.b);
    if ((top & 0x80) != 0 || !cells::flag(kFlagC)) {
        cells::set_carry(false);
        *reg_y.w = top;
        return;
    }
    const uint32_t n = *reg_a.w >> 1;
    cells::set_scratch_w(kReservePasses, n);
    // With top 60 and A = 4, n is 2: entries 56, 58 and 60 are taken, the top becomes 54 and Y 56.
    // Taking the last entry leaves $FE, the empty mark.
    cells::b(kFreeSlotsTop) = static_cast<uint8_t>(top - (2 * n + 2));
    while (cells::scratch_w(kReservePasses) != 0) {
        pass(kFreeSlots, top, cells::scratch_w(kReservePasses), Order::kLargestOnTop);
        cells::set_scratch_w(kReservePasses, cells::scratch_w(kReservePasses) - 1u);
    }
    *reg_y.w = static_cast<uint16_t>((cells::b(kFreeSlotsTop) + 2) & 0xFF);
    cells::set_carry(true);
}

void xr_release_low_slots() {
    if (cells::b(kSkipClear) != 0)
        cells::b(kSkipClear) = 0;
    else
        xr_clear_slots_11_to_18();
    for (int k = 1; k <= 10; ++k) {
        if (obj::at(obj::slot(k), obj::kState) == 0) continue;
        *reg_a.w = static_cast<uint16_t>(obj::slot(k));
        xr_free_slot_to_group_a_list();
    }
}

void xr_clear_slots_11_to_18() {
    cells::b(kGroupBFree) = 8;
    cells::b(kCollisionMode) = 0;
    // xr_obj_clear_entry works on the object at D, so D is borrowed for the loop.
    const uint16_t d = *reg_d;
    for (int k = 11; k <= 18; ++k) {
        *reg_d = static_cast<uint16_t>(obj::slot(k));
        xr_obj_clear_entry();
    }
    *reg_d = d;
}

}  // namespace morevant
