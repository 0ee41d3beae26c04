// The thief, which a later part of the object code brings and the pickups
// call, declared by its own name and registers, with a least stand-in in
// pending_tm38-pickups.cpp that takes the slot the real spawner takes and
// writes its type (noted in the seam log).
#pragma once

namespace tallowmere {

// The thief of list A: when no thief is present (A5+0x8F36 = 0) and at most
// 7 have come (A5+0x8F37), a list-A slot (lower half, else upper) made active
// with type 72; A5+0x8F36 = 1 and A5+0x8F37 + 1. Nothing when list A is full.
void spawn_a_type72();

}  // namespace tallowmere
