// How the arcade program's instructions that leave a carry are written in the
// translated routines. Only the carry survives from one instruction to the
// next, and it always sits in the bit position that the instruction reading
// it expects: a left shift leaves the old bit 7 in place (0x80 or 0), a right
// shift the old bit 0 (1 or 0), a 16-bit addition 1 or 0.
#pragma once
#include <cstdint>

#include "games/pellam/program/core/machine.h"

namespace pellam {

// Shift left: carry = old bit 7 (0x80 or 0).
inline uint8_t tr_shift_left(uint8_t v) {
    cpu.carry = v & 0x80;
    return static_cast<uint8_t>(v << 1);
}

// Rotate left: bit 7 of carry into bit 0; carry = old bit 7 (0x80 or 0).
inline uint8_t tr_rotate_left(uint8_t v) {
    const uint8_t out = v & 0x80;
    const uint8_t r = static_cast<uint8_t>(v << 1 | (cpu.carry & 0x80 ? 1 : 0));
    cpu.carry = out;
    return r;
}

// Shift right: carry = old bit 0 (1 or 0).
inline uint8_t tr_shift_right(uint8_t v) {
    cpu.carry = v & 0x01;
    return static_cast<uint8_t>(v >> 1);
}

// Rotate right: bit 0 of carry into bit 7; carry = old bit 0 (1 or 0).
inline uint8_t tr_rotate_right(uint8_t v) {
    const uint8_t out = v & 0x01;
    const uint8_t r = static_cast<uint8_t>(v >> 1 | (cpu.carry & 0x01 ? 0x80 : 0));
    cpu.carry = out;
    return r;
}

// 16-bit addition: carry = 1 when the sum exceeds 0xFFFF.
inline uint16_t tr_add16(uint16_t v, uint16_t add) {
    const uint32_t s = uint32_t{v} + add;
    cpu.carry = s > 0xFFFF ? 1 : 0;
    return static_cast<uint16_t>(s);
}

// Add with carry (the carry of a 16-bit addition, 0 or 1), 8 bits.
inline uint8_t tr_add_with_carry(uint8_t v, uint8_t add) {
    return static_cast<uint8_t>(v + add + (cpu.carry ? 1 : 0));
}

// Multiply: d = a x b.
inline void tr_multiply() { cpu.d = static_cast<uint16_t>(cpu.a * cpu.b); }

}  // namespace pellam
