// The allocators of the two hitter groups. Group A (slots 1-10) has its own
// free list: 16-bit slot addresses at $7E:142F, the top index byte $1445 (18
// with all ten free, 2 less a slot taken, negative when empty). Group B
// (slots 11-18) has none: a slot is free while its state is 0, and $1447
// counts the free ones.
//
// An object taken from a group is released by the release side (the group A
// list's push, the group B count's rise), whose type count falls once; a
// spawn into group A raises its type's count once, so the two balance.
#pragma once

namespace morevant {

// X = the slot popped from the group A list (X and Y high bytes cleared
// first); N set and nothing taken when the list is empty, else N = bit 15 of X.
void xr_alloc_group_a_slot();
// X = the first group B slot whose state is 0, $1447 -= 1, N clear; with
// none free N set and X past the group; when the count is already 0 (it
// disagrees with the state bytes) N set and the count left at 0.
void xr_alloc_group_b_slot();

}  // namespace morevant
