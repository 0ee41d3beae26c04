// The seam of the release side until its own file lands: the release, the
// clears and the exits in their plainest form, over the lists' formats that
// the spawning side (spawning.h) fills.
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/runtime/cells.h"

namespace morevant {

namespace {

constexpr uint32_t kFreeList = 0x13F1, kFreeTop = 0x1443;
constexpr uint32_t kGroupAList = 0x142F, kGroupATop = 0x1445;
constexpr uint32_t kTypeCounts = 0x1A9A;
constexpr uint32_t kRegistrations = 0x1D9A;
constexpr uint32_t kPoolLists = 0x1448, kPoolTops = 0x14A8, kPoolBases = 0xA6A4;
constexpr uint32_t kClearedFields[] = {0x08, 0x09, 0x0F, 0x10, 0x11, 0x12, 0x15,
                                       0x25, 0x26, 0x29, 0x2A, 0x2B, 0x3A};

// The caller must pass a slot the list does not hold yet, and the list must have room. With the
// group A top at 4 the index becomes 6 and the slot is written at $1435.
void push(uint32_t list, uint32_t top, uint32_t slot) {
    cells::b(top) = static_cast<uint8_t>(cells::b(top) + 2);
    cells::set_w(list + cells::b(top), slot);
}

[[noreturn]] void end_task() {
    object_tasks_run(1);
    __builtin_unreachable();
}

}  // namespace

void xr_obj_return_pool_entry() {
    const uint8_t kind_plus_one = obj::f(obj::kPoolKind);
    if (kind_plus_one == 0) return;
    // The field holds kind + 1 so that 0 can mean no entry: a value of 1 is kind 0.
    const uint32_t k = kind_plus_one - 1u;
    cells::b(kPoolTops + k) = static_cast<uint8_t>(cells::b(kPoolTops + k) + 2);
    cells::set_w(kPoolLists + cells::rom_b(0, kPoolBases + k) + cells::b(kPoolTops + k), obj::w(obj::kTileSlot));
}

// Wipes the pool kind, tile word and registration number, so whatever needs them has to run before
// it.
void xr_obj_clear_entry() {
    obj::f(obj::kState) = 0;
    obj::f(obj::kRegistration) = 0;
    for (uint32_t field : kClearedFields) obj::f(field) = 0;
}

void xr_obj_type_count_release() {
    uint8_t& count = cells::b(kTypeCounts + obj::f(obj::kType));
    // Wraps in 8 bits: a count of 0 becomes 255.
    count = static_cast<uint8_t>(count - 1);
    xr_obj_clear_entry();
}

void xr_obj_release() {
    // Reads +0x2B and +0x29 while they still hold their values; the type count step below ends by
    // clearing them.
    xr_obj_return_pool_entry();
    uint8_t& registration = cells::b(kRegistrations + obj::f(obj::kRegistration));
    if ((registration & 0x80) == 0) registration = 0;
    xr_obj_type_count_release();
    push(kFreeList, kFreeTop, *reg_d);
}

void xr_obj_delete_and_exit() {
    xr_obj_release();
    // Last, since nothing after the task's end would run.
    end_task();
}

void xr_obj_free_and_exit() {
    xr_obj_type_count_release();
    push(kGroupAList, kGroupATop, *reg_d);
    end_task();
}

void xr_free_slot_to_group_a_list() {
    // The count release finds its slot through D, so D is lent to the slot in A and put back for
    // the caller.
    const uint16_t d = *reg_d;
    *reg_d = *reg_a.w;
    push(kGroupAList, kGroupATop, *reg_d);
    xr_obj_type_count_release();
    *reg_d = d;
}

}  // namespace morevant
