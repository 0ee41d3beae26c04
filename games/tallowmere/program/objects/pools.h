// The free-slot pools: allocate, free and initialise, one translated routine
// per pool (registers and flags of `M68kRegs`), and the slot clears.
//
// Allocate: A1 = the slot, C clear, the count less 1, A4 the new top; the
// two-half pools set the slot's +52 to 0 (lower) or 1 (upper). An empty pool
// sets the condition codes to 1 (C set, result word 1, X clear) and changes
// nothing else. Initialisation pushes the slots in address order, so a fresh
// pool hands out its highest slot first and later ones downward; a freed slot
// is handed out again first.
//
// Free (A0 = the slot): clears it for reuse (`obj_clear_on_free`), pushes it
// and adds 1 to the count; A4 the new top, D0 = 0. A free that would overfill
// the stack (more frees than slots) or push a slot that is already free is
// (in its pool, or in the other half of a two-half list) is not pushed, so
// that a stray free never writes into the next pool or hands one slot out
// twice.
#pragma once

#include "games/tallowmere/program/objects/game_object.h"

namespace tallowmere {

void obj_alloc_pa1();
void obj_alloc_pa2();
void obj_alloc_pa3();
void obj_alloc_h();
void obj_alloc_e();
void obj_alloc_a_low();
void obj_alloc_a_high();
void obj_alloc_b();
void obj_alloc_c_low();
void obj_alloc_c_high();
void obj_alloc_d_low();
void obj_alloc_d_high();
void obj_alloc_g();
void obj_alloc_f();

void obj_free_pa1();
void obj_free_pa2();
void obj_free_pa3();
void obj_free_h();
// Also returns C = the carry out of the 16-bit count increment and N/Z of the
// new count.
void obj_free_e();
void obj_free_a_low();
void obj_free_a_high();
void obj_free_b();
void obj_free_c_low();
void obj_free_c_high();
void obj_free_d_low();
void obj_free_d_high();
void obj_free_g();
void obj_free_f();
// The two-half lists: the upper half when bit 0 of +52 is set.
void obj_free_a();
void obj_free_c();
void obj_free_d();

// Clear every slot, push it, set the top and the count. A0, A1, A4, D0, D1
// and D7 are scratch.
void obj_pools_init_attacks();  // pools 0-2
void obj_pool_init_h();
void obj_pool_init_e();
void obj_pool_init_a();  // both halves
void obj_pool_init_b();
void obj_pool_init_c();
void obj_pool_init_d();
void obj_pool_init_g();
void obj_pool_init_f();
// Every pool: the attack pools and lists H, E, A to D, G and F.
void obj_pools_init_all();

// A0 = slot: clears +0..+31, +40..+47, +50..+55, +68..+71, +76..+79 and
// +88..+91; D0 = 0. The animation pointers, motion table, vitality, attack
// power and the type's own bytes stay until the next spawn writes them.
void obj_clear_on_free();
// A0 = slot: clears all 128 bytes through `mem_clear_32n` with D1 = 3.
void obj_clear();
// A0 = start, D1 = n - 1: zero longs over 32 x n bytes; A4 ends just past the
// area, D0 = 0, D1 = -1.
void mem_clear_32n();

}  // namespace tallowmere
