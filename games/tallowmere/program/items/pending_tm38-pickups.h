// Routines of other parts of the object code that the pickups call, declared
// by their own names and registers, with least stand-ins in
// pending_tm38-pickups.cpp that take the slot the real spawner takes and
// write its common fields (each noted in the seam log).
#pragma once

namespace tallowmere {

// The player-attack objects an orb's spell throws; A2 = the taker's record,
// A0 = the orb. Each takes a slot of the taker's attack pool (by its +2):
// C set and nothing made when the pool is empty, else A1 = the slot, C clear.
void spawn_attack_type12();  // A3 = target or 0
void spawn_attack_type16();  // A3 = target or 0
void spawn_attack_type20();  // D0-D2 start point, D3 variant
void spawn_attack_type24();  // A3 = target, D0 = variant
// The thief of list A: when no thief is present (A5+0x8F36 = 0) and at most
// 7 have come (A5+0x8F37), a list-A slot (lower half, else upper) made active
// with type 72; A5+0x8F36 = 1 and A5+0x8F37 + 1. Nothing when list A is full.
void spawn_a_type72();

}  // namespace tallowmere
