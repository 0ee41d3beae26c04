// The 68000 instructions that translated code calls as helpers instead of
// writing them out: MOVEM, the operations on the condition-code register,
// ROXL and ROXR, the BCD instructions, and the copy of a long that lies on a
// 2-byte boundary. p and q point at the operand (any alignment).
#pragma once
#include <cstdint>

#include "games/tallowmere/program/machine/m68k_machine.h"

namespace tallowmere {

// MOVEM to the stack (predecrement order). Bit 1 to 15 of the mask name A6,
// A5, ..., A0 (bit 7), D7 (bit 8), ..., D0 (bit 15); bit 0 is ignored. Each
// register goes to one 4-byte slot, A6 first. The word form pushes a data
// register's low word sign-extended and an address register whole.
void m68k_movem_push_w(int32_t mask);
void m68k_movem_push_l(int32_t mask);
// MOVEM from the stack, in the reverse order (D0 first, A6 last). The word
// form gives a data register the slot's low 16 bits in its low word (its high
// word stays) and an address register the whole slot.
void m68k_movem_pop_w(int32_t mask);
void m68k_movem_pop_l(int32_t mask);

// MOVE to CCR: C from bit 0, V from bit 1, the result word 0 for Z (bit 2),
// else -1 for N (bit 3), else 1; X from bit 4. (With N and Z both set the
// result word can hold only Z: N then reads clear.)
void m68k_set_ccr(int32_t value);
// AND to CCR: a clear bit 0 clears C, a clear bit 1 V, a clear bit 4 X; a
// clear bit 3 turns a negative result word into 1, a clear bit 2 a zero one
// into 1.
void m68k_and_ccr(int32_t mask);
// OR to CCR: bit 0 sets C, bit 1 V, bit 3 makes the result word -1, then bit
// 2 makes it 0; bit 4 sets X.
void m68k_or_ccr(int32_t mask);

// Rotate through X of the byte, word or long at p by n = ((count AND 0xFF) -
// 1) AND 7, plus 1 bits (1 to 8; a count of 0 rotates by 8). C and X get the
// last bit rotated out; the result word is the result sign-extended.
void m68k_roxl_b(void* p, int32_t count);
void m68k_roxl_w(void* p, int32_t count);
void m68k_roxl_l(void* p, int32_t count);
void m68k_roxr_b(void* p, int32_t count);
void m68k_roxr_w(void* p, int32_t count);
void m68k_roxr_l(void* p, int32_t count);

// BCD bytes (the nibbles are not checked). NBCD negates the byte at p with
// X and leaves the result word; SBCD stores q - p - X at q, ABCD q + p + X.
void m68k_nbcd(int32_t ignored, uint8_t* p);
void m68k_sbcd(const uint8_t* p, uint8_t* q);
void m68k_abcd(const uint8_t* p, uint8_t* q);

// Copies the 4 bytes at source to destination as two 16-bit halves, the
// first half first.
void m68k_copy_long_halves(void* destination, const void* source);

}  // namespace tallowmere
