// Routines of other object types that the stage objects call and that are not
// built in this folder: least stand-ins until their own types land.
#pragma once

namespace tallowmere {

// D0, D1, D2 = X, Y, Z words; D3 = first direction; D4 = count - 1: list-C
// shards (type 8) at directions D3, D3 + 2, ... The stand-in takes each slot
// from list C's lower half, else its upper half, and writes active 1, type
// word 8, the position and the direction; it stops when both are full.
void spawn_c_type8_fan();
// A0 = the generator, D0, D1, D2 = X, Y, Z words: a list-A type-16 body. The
// stand-in takes a slot of list A's upper half, else its lower half (none:
// carry set, nothing else), writes active 1, type word 16, the position, long
// +88 = the generator and +72 = its type word, adds 1 to the generator's +92
// and takes 1 from its +96 (not below 0). A1 = the new slot.
void spawn_a_type16();
// A0 = the creating object; D0, D1, D2 = X, Y, Z words; D3 = parameter byte:
// a list-A type-100 object. The stand-in takes a slot of list A's upper half,
// else its lower half (none: carry set), writes active 1, type word 100, the
// position, +54 = D3, long +88 = A0, +72 = A0's type word, and adds 1 to A0's
// +92.
void spawn_a_type100();

}  // namespace tallowmere
