// The list-A type-100 spawner that the timed waves call, which a later part of
// the object code brings: a least stand-in until its type lands.
#pragma once

namespace tallowmere {

// A0 = the creating object; D0, D1, D2 = X, Y, Z words; D3 = parameter byte:
// a list-A type-100 object. The stand-in takes a slot of list A's upper half,
// else its lower half (none: carry set), writes active 1, type word 100, the
// position, +54 = D3, long +88 = A0, +72 = A0's type word, and adds 1 to A0's
// +92.
void spawn_a_type100();

}  // namespace tallowmere
