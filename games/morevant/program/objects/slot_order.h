// Free-slot ordering, reservation and slot clearing. The scheduler runs the
// slots in slot order, so an object built of parts orders the top of a
// free-slot stack before it takes its slots (bubble passes from the top,
// smallest slot address on top), or reserves a block of sorted slots at once;
// at a scene change the slot groups 1-10 and 11-18 are cleared.
//
// The passes stay inside the stack: a comparison that would reach below its
// base (a count larger than the entries held) is not made.
#pragma once

namespace morevant {

// A = k (1 or more): on a non-empty general stack, k passes over its top
// k + 1 entries, the smallest slot address on top.
void xr_sort_free_list1_top();
// The same on the reserved stack with k = 2.
void xr_sort_free_list2_top();
// A = 2 n (n of 1 or more): the top n + 1 entries of the general stack taken
// as a block sorted upward: C set, Y = the index of its lowest entry (the
// caller reads the slots from $13F1 + Y upward); C clear and Y = the top
// index when the stack is empty or its top index is below 2 n.
void xr_reserve_free_slots();
// Slots 11-18 cleared unless skipped once ($14F7), then every used slot of
// 1-10 released to the reserved stack.
void xr_release_low_slots();
// $1447 = 8, $14E7 = 0, slots 11-18 cleared; D restored.
void xr_clear_slots_11_to_18();

}  // namespace morevant
