/*
 * Takes apart what a slot holds when its object ends: tile-pool entry, registration, type count
 * and fields, then its place on a free list or in a count. The clears are layered, each doing one
 * step and calling the next, and both lists share one guarded push. All but the pushes and list
 * readers reach the slot through D, so routines given an address in A swap D for the call.
 */
#include "games/morevant/program/objects/object_release.h"

#include <cassert>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/machine/w65_ops.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/runtime/cells.h"

namespace morevant {

namespace {

constexpr uint32_t kRegistrations = 0x1D9A;
constexpr uint32_t kPoolBases = 0xA6A4;  // ROM bank 00
// Type and position are not among them and outlast a release; 0x29 and 0x2A are the two bytes of
// the tile word.
constexpr uint32_t kClearedFields[] = {0x08, 0x09, 0x0F, 0x10, 0x11, 0x12, 0x15,
                                       0x25, 0x26, 0x29, 0x2A, 0x2B, 0x3A};

// Whether the list already holds the slot (a second release of it).
bool listed(uint32_t list, uint8_t top, uint32_t slot) {
    // Read as signed, so an empty list's negative top skips the loop.
    for (int i = static_cast<int8_t>(top); i >= 0; i -= 2)
        if (cells::w(list + static_cast<uint32_t>(i)) == slot) return true;
    return false;
}

// Top += 2, then the entry at list + top = slot; a full list takes nothing.
void push(uint32_t list, uint32_t top_cell, uint8_t full, uint32_t slot) {
    const uint8_t top = cells::b(top_cell);
    const bool empty = (top & 0x80) != 0;
    assert((empty || top < full) && "a free-slot list overfilled: a slot released twice");
    assert((empty || !listed(list, top, slot)) && "a slot released twice");
    if (!empty && top >= full) return;
    // The index is raised first, so it names the last entry filled. From 0xFE it wraps to 0 and
    // the slot lands at the list's start; from 4 it becomes 6.
    cells::b(top_cell) = static_cast<uint8_t>(top + 2);
    cells::set_w(list + cells::b(top_cell), slot);
}

// The task switch must not come back: running on past it would be undefined behaviour.
[[noreturn]] void end_task() {
    object_tasks_run(1);
    __builtin_unreachable();
}

}  // namespace

void free_list_push(uint32_t slot) { push(kFreeSlots, kFreeSlotsTop, kFreeListTopFull, slot); }
void group_a_list_push(uint32_t slot) { push(kReservedSlots, kReservedSlotsTop, kGroupAListTopFull, slot); }

void xr_return() {}

void xr_obj_clear_fields() {
    for (uint32_t field : kClearedFields) obj::f(field) = 0;
}

void xr_obj_clear_link() {
    obj::f(obj::kRegistration) = 0;
    xr_obj_clear_fields();
}

void xr_obj_clear_state() {
    obj::f(obj::kState) = 0;
    xr_obj_clear_link();
}

void xr_obj_clear_entry() { xr_obj_clear_state(); }

void xr_obj_type_count_release() {
    // A free slot released again would lower its type's count a second time
    // (a count the fire limits read may wrap to 255 for good).
    assert(obj::f(obj::kState) != 0 && "a free slot released again");
    uint8_t& count = cells::b(kTypeLiveCounts + obj::f(obj::kType));
    // A shot's count (a group A object of type 1-16) is raised once at its
    // spawn and lowered here once: a second decrement would wrap it and block
    // its weapon for good.
    assert(!(obj::f(obj::kType) >= 1 && obj::f(obj::kType) <= 16 && count == 0 &&
             *reg_d >= obj::slot(1) && *reg_d <= obj::slot(10)) &&
           "a shot's live count lowered twice");
    count = static_cast<uint8_t>(count - 1);
    xr_obj_clear_state();
}

void xr_obj_free_counted() {
    // Group B is tracked by a number alone, so no address is pushed.
    ++cells::b(kGroupBFree);
    xr_obj_clear_state();
}

void xr_obj_return_pool_entry() {
    const uint8_t kind_plus_one = obj::f(obj::kPoolKind);
    if (kind_plus_one == 0) return;
    // With +0x2B = 3, k is 2: if that kind's index byte holds 4 it becomes 6, and the tile word is
    // stored 6 bytes past the kind's base.
    const uint32_t k = kind_plus_one - 1u;
    uint8_t& index = cells::b(kPoolTops + k);
    index = static_cast<uint8_t>(index + 2);
    cells::set_w(kPoolLists + cells::rom_b(0, kPoolBases + k) + index, obj::w(obj::kTileSlot));
}

void xr_obj_release() {
    // Has to come before the clears, which zero the pool kind and the tile word it reads. The
    // registration number at +0x2C is wiped by them as well, so it too is used first.
    xr_obj_return_pool_entry();
    uint8_t& registration = cells::b(kRegistrations + obj::f(obj::kRegistration));
    // Bit 7 comes from the list parameter and keeps the entry marked as used after its object is
    // gone.
    if ((registration & 0x80) == 0) registration = 0;
    xr_obj_type_count_release();
    free_list_push(*reg_d);
}

void xr_delete_object_at() {
    const uint16_t d = *reg_d;
    *reg_d = *reg_a.w;
    xr_obj_release();
    *reg_d = d;
}

void xr_free_slot_to_group_a_list() {
    const uint16_t d = *reg_d;
    *reg_d = *reg_a.w;
    group_a_list_push(*reg_d);
    xr_obj_type_count_release();
    *reg_d = d;
}

void xr_free_slot_entry() { xr_free_slot_to_group_a_list(); }

void xr_free_list_read_up() {
    *reg_a.w = cells::w(kFreeSlots + *reg_x.w);
    *reg_x.w = static_cast<uint16_t>(*reg_x.w + 2);
}

void xr_free_list_read_down() {
    *reg_a.w = cells::w(kFreeSlots + *reg_x.w);
    *reg_x.w = static_cast<uint16_t>(*reg_x.w - 2);
}

void xr_obj_delete_and_exit() {
    xr_obj_release();
    end_task();
}

void xr_obj_free_and_exit() {
    xr_obj_type_count_release();
    group_a_list_push(*reg_d);
    end_task();
}

void xr_obj_free_counted_and_exit() {
    xr_obj_type_count_release();
    ++cells::b(kGroupBFree);
    end_task();
}

void xr_obj_clear_and_exit() {
    xr_obj_type_count_release();
    end_task();
}

void xr_obj_wait_active() {
    for (;;) {
        object_task_wait(0, 0);
        xr_obj_delete_if_behind_scroll();
        // BIT copies bit 6 of +9 into V whatever A holds. The wait stands first in the loop, so at
        // least one frame passes even for an object already on screen.
        w65_bit8(reg_a.w, obj::f(obj::kRunFlags));
        if ((*reg_p & kFlagV) != 0) return;
    }
}

}  // namespace morevant
