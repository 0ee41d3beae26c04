// Object release and the free-slot lists, the release side: clearing a slot,
// giving back its type count, tile-pool entry and registration, pushing it on
// its list, the exits that do this and end the object's task in one step, and
// the list readers. The lists: the general free list of 16-bit slot addresses
// at $7E:13F1 (top index byte $1443, stepping by 2, negative when empty; room
// for the 31 slots 19-49), the group A list at $142F (index byte $1445; room
// for the 10 slots 1-10), the group B count $1447 (free slots of 11-18); the
// type live counts at $1A9A + type.
//
// Every routine works on the current object (D = its slot) unless a slot is
// given. A slot released twice is a fault of its caller: debug builds stop
// at the release of a free slot and at a push of a slot its list holds
// already, and every build refuses a push onto a full list, which is left as
// it was. A type's count is lowered with the 8-bit wrap (the counts of the
// types no spawner counts up run below 0).
#pragma once
#include <cstdint>

namespace morevant {

// The room of the two lists, as the top index after the last push.
constexpr uint8_t kFreeListTopFull = 60;    // 31 entries
constexpr uint8_t kGroupAListTopFull = 18;  // 10 entries

// The pool entry given back, the registration cleared (unless its byte has
// bit 7 set), the type count lowered and the slot cleared, the slot pushed on
// the general free list.
void xr_obj_release();
// A = a slot address: xr_obj_release with D = A; D restored.
void xr_delete_object_at();
// When +0x2B (kind + 1) is non-zero: the kind's index byte at $14A8 + k +=
// 2, then the entry at $1448 + base(k) + index = word +0x29.
void xr_obj_return_pool_entry();
// $1A9A + type -= 1 (8-bit), then xr_obj_clear_state.
void xr_obj_type_count_release();
// +0 = 0, then xr_obj_clear_link.
void xr_obj_clear_state();
// +0x2C = 0, then xr_obj_clear_fields.
void xr_obj_clear_link();
// +8, +9, +0x0F, +0x10, +0x11, +0x12, +0x15, +0x25, +0x26, +0x29, +0x2A,
// +0x2B, +0x3A = 0.
void xr_obj_clear_fields();
// xr_obj_clear_state alone.
void xr_obj_clear_entry();
// $1447 += 1, then xr_obj_clear_state.
void xr_obj_free_counted();
// A = a slot address: with D = A, the slot pushed on the group A list (the
// index the word at $1445), then xr_obj_type_count_release; D restored.
void xr_free_slot_to_group_a_list();
// xr_free_slot_to_group_a_list alone.
void xr_free_slot_entry();
// X = an index: A = the word at $13F1 + X; X += 2 or X -= 2.
void xr_free_list_read_up();
void xr_free_list_read_down();
// Returns at once (the type tables' empty entry).
void xr_return();

// The exits: each ends the object's task after its effect; the pass goes on
// with the next slot (the released slot's per-frame routine does not run).
// xr_obj_release.
[[noreturn]] void xr_obj_delete_and_exit();
// xr_obj_type_count_release, then the slot pushed on the group A list.
[[noreturn]] void xr_obj_free_and_exit();
// xr_obj_type_count_release, then $1447 += 1.
[[noreturn]] void xr_obj_free_counted_and_exit();
// xr_obj_type_count_release (no list).
[[noreturn]] void xr_obj_clear_and_exit();

// Sleeps a frame at a time (xr_obj_delete_if_behind_scroll after each) until
// +9 bit 6 is set.
void xr_obj_wait_active();

// The pushes the release side makes (a full list refuses the push).
void free_list_push(uint32_t slot);
void group_a_list_push(uint32_t slot);

}  // namespace morevant
