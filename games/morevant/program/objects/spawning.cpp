/*
 * Resets the slot array and its free lists, then creates objects by popping a slot, giving it a
 * type and the start-pending state, and placing it relative to the current object at D. Values
 * pass through the A, X and Y registers, which the placement step overwrites, so callers read or
 * save them first. The N flag from the pop tells the spawners whether a slot was found. Tile slots
 * come from separate per-kind stacks filled from the stage's description.
 */
#include "games/morevant/program/objects/spawning.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/runtime/cells.h"

namespace morevant {

namespace {

constexpr uint32_t kOffsetsX = 0xEA5F, kOffsetsY = 0xEB3F;  // ROM bank 00, signed words
// The ten base bytes end where the descriptions begin ($A6A4 + 10 = $A6AE); the descriptions open
// with one offset byte per stage, counted from $A6AE.
constexpr uint32_t kPoolDescriptions = 0xA6AE, kPoolBases = 0xA6A4;
constexpr uint32_t kStage = 0x028D;
constexpr uint8_t kStartPending = 12;
constexpr uint32_t kSpawnType = 0x20, kSpawnDirection = 0x21, kSpawnParameter = 0x22;

bool faces_left(uint32_t slot) { return (obj::at(slot, obj::kFacing) & 1) != 0; }

// The child in slot `child` placed at offset entry `index` of the current
// object.
void place(uint32_t child, uint32_t index) {
    const uint32_t parent = *reg_d;
    const uint16_t dx = cells::rom_w(0, kOffsetsX + index);
    // Only x is mirrored, and 16-bit wrapping handles negative offsets: with parent x $0100 and
    // offset $FFF0 (-16), facing right gives $00F0 and facing left $0110.
    const uint16_t x = faces_left(parent) ? obj::at_w(parent, obj::kX) - dx : obj::at_w(parent, obj::kX) + dx;
    const auto y = static_cast<uint16_t>(obj::at_w(parent, obj::kY) + cells::rom_w(0, kOffsetsY + index));
    obj::set_at_w(child, obj::kX, x);
    obj::set_at_w(child, obj::kY, y);
    *reg_a.w = y;
}

void start_child(uint32_t child, uint8_t type) {
    obj::at(child, obj::kType) = type;
    obj::at(child, obj::kState) = kStartPending;
}

}  // namespace

void xr_init_object_slots() {
    for (uint32_t t = 0; t < 256; ++t) cells::b(kTypeLiveCounts + t) = 0;
    for (uint32_t a = obj::kSlotFirst; a < obj::kSlotEnd; ++a) cells::b(a) = 0;
    cells::b(kReservedSlotsTop) = 18;
    for (int k = 1; k <= 10; ++k) cells::set_w(kReservedSlots + 18 - 2 * (k - 1), obj::slot(k));
    // 31 words fill $13F1-$142E exactly, and the reserved stack starts at $142F, so a further push
    // would overwrite its lowest entry.
    cells::b(kFreeSlotsTop) = 60;
    for (int k = 19; k <= 49; ++k) {
        cells::set_w(kFreeSlots + 60 - 2 * (k - 19), obj::slot(k));
        obj::at(obj::slot(k), obj::kOrdinal) = static_cast<uint8_t>(k - 18);
    }
    cells::b(kGroupBFree) = 8;
    xr_init_pool_lists();
}

void xr_alloc_object_slot(uint16_t& out) {
    const uint8_t top = cells::b(kFreeSlotsTop);
    if ((top & 0x80) != 0) {
        cells::set_nz8(top);
        return;
    }
    // Popping the entry at index 0 turns the top into $FE, whose bit 7 marks the stack empty.
    cells::b(kFreeSlotsTop) = static_cast<uint8_t>(top - 2);
    out = cells::w(kFreeSlots + top);
    cells::set_nz16(out);
}

void xr_spawn_object() {
    const uint8_t type = *reg_a.b;
    cells::scratch_b(kSpawnType) = type;
    uint16_t slot = 0;
    xr_alloc_object_slot(slot);
    if (cells::flag(kFlagN)) return;
    *reg_x.w = slot;
    *reg_a.w = type;
    xr_init_spawned_object();
}

void xr_init_spawned_object() {
    const uint32_t child = *reg_x.w;
    // The type must leave A before the placement, which returns the new y there.
    start_child(child, *reg_a.b);
    xr_place_at_parent();
    const uint8_t facing = obj::f(obj::kFacing);
    obj::at(child, obj::kDirection) = facing;
    obj::at(child, obj::kFacing) = facing;
    obj::at(child, obj::kParameter) = obj::f(obj::kParameter);
}

void xr_spawn_object_ex() {
    // Saved first because X will hold the slot and the placement overwrites Y and A.
    cells::scratch_b(kSpawnType) = *reg_a.b;
    cells::scratch_b(kSpawnDirection) = *reg_x.b;
    cells::scratch_b(kSpawnParameter) = *reg_y.b;
    uint16_t slot = 0;
    xr_alloc_object_slot(slot);
    if (cells::flag(kFlagN)) return;
    *reg_x.w = slot;
    start_child(slot, cells::scratch_b(kSpawnType));
    xr_place_at_parent();
    // Unlike xr_init_spawned_object, this leaves the child's facing byte as the slot held it.
    obj::at(slot, obj::kDirection) = cells::scratch_b(kSpawnDirection);
    obj::at(slot, obj::kParameter) = cells::scratch_b(kSpawnParameter);
}

void xr_place_at_parent() {
    *reg_y.w = obj::f(obj::kSpawnPoint);
    xr_place_at_offset();
}

void xr_place_at_offset() { place(*reg_x.w, *reg_y.w); }

// Modes 1 and 2 take the offset index from Y, other modes from the object's own spawn point. Mode
// 1 always subtracts the x offset, mode 2 leaves x unchanged, and the others mirror by the current
// object's facing, not the reference's. All set y.
void xr_obj_place_at_offset_from() {
    const uint8_t mode = *reg_a.b;
    const uint32_t reference = *reg_x.w;
    const uint32_t index = mode == 1 || mode == 2 ? *reg_y.w : obj::f(obj::kSpawnPoint);
    const uint16_t rx = obj::at_w(reference, obj::kX);
    const uint16_t dx = cells::rom_w(0, kOffsetsX + index);
    if (mode == 1)
        obj::set_w(obj::kX, rx - dx);
    else if (mode != 2)
        obj::set_w(obj::kX, faces_left(*reg_d) ? rx - dx : rx + dx);
    obj::set_w(obj::kY, obj::at_w(reference, obj::kY) + cells::rom_w(0, kOffsetsY + index));
}

void xr_obj_take_pool_entry() {
    const uint32_t k = *reg_a.b;
    const uint8_t top = cells::b(kPoolTops + k);
    if ((top & 0x80) != 0) xr_obj_delete_and_exit();
    obj::set_w(obj::kTileSlot, cells::w(kPoolLists + top + cells::rom_b(0, kPoolBases + k)));
    cells::b(kPoolTops + k) = static_cast<uint8_t>(top - 2);
    // Stored plus one, so kind 0 differs from the zero of a cleared slot.
    obj::f(obj::kPoolKind) = static_cast<uint8_t>(k + 1);
}

void xr_init_pool_lists() {
    uint32_t d = cells::rom_b(0, kPoolDescriptions + cells::b(kStage));
    for (uint32_t k = 0; k < kPoolKinds; ++k) {
        const uint32_t n = cells::rom_b(0, kPoolDescriptions + d);
        // A zero count ends the description; the remaining kinds keep their tops and lists.
        if (n == 0) return;
        d = (d + 1) & 0xFFFF;
        const uint32_t base = cells::rom_b(0, kPoolBases + k);
        // The top index stays on an entry the kind's room holds.
        const uint32_t room = base < kPoolListsEnd - kPoolLists ? kPoolListsEnd - kPoolLists - base : 0;
        uint32_t top = (2 * (n - 1)) & 0xFF;
        // With base $50 the room is 16 bytes: a count of 12 asks for top 22, which is cut to 14,
        // the last of eight words. No room gives $FE, empty.
        if (top + 2 > room) top = room >= 2 ? (room - 2) & ~1u : 0xFE;
        cells::b(kPoolTops + k) = static_cast<uint8_t>(top);
        // The read position advances even past words that do not fit, so the next kind's count
        // byte is still found.
        for (uint32_t i = 0, j = base; i < n; ++i, d = (d + 2) & 0xFFFF, j += 2)
            if (j + 2 <= room + base) cells::set_w(kPoolLists + j, cells::rom_w(0, kPoolDescriptions + d));
    }
}

}  // namespace morevant
