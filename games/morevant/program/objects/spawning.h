// Spawning, placement, the free-slot stacks and the tile pools: the reset of
// the object array and its stacks at stage start, the pop of the general
// free-slot stack, the creation of a child at an offset from its parent (the
// current object, D), and the per-kind pools of tile slots an object takes
// for its graphics. A new object's task starts on the next pass (state 12).
//
// Stacks (16-bit slot addresses, a top index byte stepping by 2, bit 7 set
// when empty): the general one at $7E:13F1 (index $1443, slots 19-49), the
// reserved one at $142F (index $1445, slots 1-10). Pools: kind k's tile slots
// at $1448 + base(k) (base(k) the byte at ROM 00:$A6A4 + k), its top index at
// $14A8 + k. The pool set-up keeps to the ten kinds and their area
// ($1448-$14A7) whatever the stage's description holds.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kFreeSlots = 0x13F1, kFreeSlotsTop = 0x1443;
constexpr uint32_t kReservedSlots = 0x142F, kReservedSlotsTop = 0x1445;
constexpr uint32_t kGroupBFree = 0x1447;
constexpr uint32_t kTypeLiveCounts = 0x1A9A;
constexpr uint32_t kPoolLists = 0x1448, kPoolListsEnd = 0x14A8, kPoolTops = 0x14A8;
constexpr uint32_t kPoolKinds = 10;

// The reset: counts and slots cleared, both stacks filled (slot 1 and slot 19
// on top), the ordinals of slots 19-49, $1447 = 8, the pools set up.
void xr_init_object_slots();
// Pops the general stack into `out`: N set (Z from the index) when it is
// empty and nothing changes; else N and Z from the slot address.
void xr_alloc_object_slot(uint16_t& out);
// A = type: a slot popped and the child made there (xr_init_spawned_object);
// N set when no slot was free.
void xr_spawn_object();
// A = type, X = the new slot: +6 = type, +0 = 12, placed at the parent's
// spawn point, +0x11 and +0x12 = the parent's facing, +7 = the parent's +7.
// A = the new y.
void xr_init_spawned_object();
// A = type, X = direction, Y = parameter (scratch $20-$22): a slot popped
// and, when one is free, +6, +0 = 12, placed at the parent's spawn point,
// +0x11 = X, +7 = Y. N set when no slot was free.
void xr_spawn_object_ex();
// X = the new slot: xr_place_at_offset with the parent's +0x1D.
void xr_place_at_parent();
// X = the new slot, Y = the offset index: x = parent x plus the x offset (the
// parent facing right) or minus it, y = parent y plus the y offset. A = y.
void xr_place_at_offset();
// A = mode, X = the reference slot, Y = the offset index: the current object
// placed from the reference.
void xr_obj_place_at_offset_from();
// A = the pool kind: the kind's top tile slot into +0x29, +0x2B = kind + 1;
// an empty kind deletes the object (never returns then).
void xr_obj_take_pool_entry();
// The pools of the stage in $7E:028D from its description (ROM 00:$A6AE).
void xr_init_pool_lists();

}  // namespace morevant
