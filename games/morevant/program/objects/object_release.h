// Object release and the free-slot lists, the release side: clearing a slot,
// giving back its type count, tile-pool entry and registration, pushing it on
// its list, and the exits that do this and end the object's task. The lists:
// the general free list of 16-bit slot addresses at $7E:13F1 (top index byte
// $1443, stepping by 2, negative when empty), the group A list at $142F
// (index byte $1445), the group B count $1447; the type live counts at
// $1A9A + type.
#pragma once

namespace morevant {

// D = the object: its pool entry given back, its registration cleared, its
// type count lowered, the slot cleared and pushed on the general free list.
void xr_obj_release();
// xr_obj_release, then the object's task ends (the pass goes on with the
// next slot); never returns.
[[noreturn]] void xr_obj_delete_and_exit();
// The type count lowered, the slot pushed on the group A list, the task
// ended; never returns.
[[noreturn]] void xr_obj_free_and_exit();
// The type count lowered ($1A9A + type, 8-bit) and the slot cleared.
void xr_obj_type_count_release();
// The slot cleared (state 0, +0x2C and the release's fields), no list or
// count changed.
void xr_obj_clear_entry();
// A = a slot address: with D = A, the slot pushed on the group A list and
// xr_obj_type_count_release; D restored.
void xr_free_slot_to_group_a_list();
// The pool entry of kind +0x2B - 1 given back (nothing when +0x2B is 0).
void xr_obj_return_pool_entry();

}  // namespace morevant
