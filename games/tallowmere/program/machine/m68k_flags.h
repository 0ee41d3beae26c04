// Condition codes of the translated program: how each family of 68000
// instructions sets them, and the condition tests.
//
// The flags are the result word (N: negative, Z: zero), V (0 or -1), C (0 or
// -1) and X (0 or 1) of `M68kRegs`.
// - MOVE, TST, CLR, EXT, AND, OR, EOR, NOT: `m68k_flags_logic_*`: the result
//   word is the result sign-extended from the size; V and C are cleared.
// - ADD, SUB, CMP, NEG (their immediate and quick forms too): `m68k_add_*`,
//   `m68k_sub_*`, `m68k_cmp_*`, `m68k_neg_*`: the result word is the result
//   sign-extended, V the signed overflow, C the carry or borrow.
// - X is written only by shifts, rotates through X, the BCD and CCR helpers.
// - The signed tests read the result word together with V, as the 68000's N
//   and V: LT is N xor V, exact even where a most-negative result or a zero
//   result overflows. MI reads the sign the result word had with its overflow
//   folded in (-result when V is set), so after an overflowing CMP MI agrees
//   with LT; without overflow MI is N.
// - A routine computes a flag only where a later test or its caller reads it.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/machine/m68k_machine.h"

namespace tallowmere {

// ---------------------------------------------------------------------------
// Tests

inline bool m68k_eq() { return M68kRegs.result == 0; }
inline bool m68k_ne() { return M68kRegs.result != 0; }
inline bool m68k_lt() { return (M68kRegs.result < 0) != (M68kRegs.V != 0); }
inline bool m68k_ge() { return !m68k_lt(); }
inline bool m68k_gt() { return !m68k_eq() && m68k_ge(); }
inline bool m68k_le() { return m68k_eq() || m68k_lt(); }
inline bool m68k_mi() { return m68k_lt() && !m68k_eq(); }
inline bool m68k_pl() { return !m68k_mi(); }
inline bool m68k_cs() { return M68kRegs.C != 0; }
inline bool m68k_cc() { return M68kRegs.C == 0; }
inline bool m68k_vs() { return M68kRegs.V != 0; }
inline bool m68k_vc() { return M68kRegs.V == 0; }
// Unsigned: HI is neither carry nor zero, LS the reverse.
inline bool m68k_hi() { return !m68k_cs() && !m68k_eq(); }
inline bool m68k_ls() { return !m68k_hi(); }

// ---------------------------------------------------------------------------
// Sign extension

inline int32_t m68k_sext_b(uint32_t v) { return static_cast<int8_t>(v); }
inline int32_t m68k_sext_w(uint32_t v) { return static_cast<int16_t>(v); }
inline int32_t m68k_sext_l(uint32_t v) { return static_cast<int32_t>(v); }

// ---------------------------------------------------------------------------
// Logic family: MOVE, TST, CLR, EXT, AND, OR, EOR, NOT

inline void m68k_flags_logic(int32_t sign_extended) {
    M68kRegs.result = sign_extended;
    M68kRegs.V = 0;
    M68kRegs.C = 0;
}
inline void m68k_flags_logic_b(uint32_t v) { m68k_flags_logic(m68k_sext_b(v)); }
inline void m68k_flags_logic_w(uint32_t v) { m68k_flags_logic(m68k_sext_w(v)); }
inline void m68k_flags_logic_l(uint32_t v) { m68k_flags_logic(m68k_sext_l(v)); }

// ---------------------------------------------------------------------------
// Arithmetic family. Each returns the result cut to its size; the caller
// stores it (CMP stores nothing). `bits` is 8, 16 or 32.

namespace m68k_detail {
inline uint32_t size_mask(int bits) { return bits == 32 ? 0xFFFFFFFFu : (1u << bits) - 1; }
inline int32_t sext(uint32_t v, int bits) {
    return bits == 8 ? m68k_sext_b(v) : bits == 16 ? m68k_sext_w(v) : m68k_sext_l(v);
}
inline uint32_t top(uint32_t v, int bits) { return (v >> (bits - 1)) & 1; }

inline uint32_t add(uint32_t d, uint32_t s, int bits) {
    const uint32_t m = size_mask(bits);
    d &= m;
    s &= m;
    const uint32_t r = (d + s) & m;
    M68kRegs.result = sext(r, bits);
    M68kRegs.V = top((d & s & ~r) | (~d & ~s & r), bits) ? -1 : 0;
    M68kRegs.C = top((d & s) | (~r & d) | (~r & s), bits) ? -1 : 0;
    return r;
}
// d - s
inline uint32_t sub(uint32_t d, uint32_t s, int bits) {
    const uint32_t m = size_mask(bits);
    d &= m;
    s &= m;
    const uint32_t r = (d - s) & m;
    M68kRegs.result = sext(r, bits);
    M68kRegs.V = top((d & ~s & ~r) | (~d & s & r), bits) ? -1 : 0;
    M68kRegs.C = top((s & ~d) | (r & ~d) | (s & r), bits) ? -1 : 0;
    return r;
}
}  // namespace m68k_detail

// ADD.B/W/L: d + s.
inline uint8_t m68k_add_b(uint32_t d, uint32_t s) {
    return static_cast<uint8_t>(m68k_detail::add(d, s, 8));
}
inline uint16_t m68k_add_w(uint32_t d, uint32_t s) {
    return static_cast<uint16_t>(m68k_detail::add(d, s, 16));
}
inline uint32_t m68k_add_l(uint32_t d, uint32_t s) { return m68k_detail::add(d, s, 32); }
// SUB.B/W/L: d - s.
inline uint8_t m68k_sub_b(uint32_t d, uint32_t s) {
    return static_cast<uint8_t>(m68k_detail::sub(d, s, 8));
}
inline uint16_t m68k_sub_w(uint32_t d, uint32_t s) {
    return static_cast<uint16_t>(m68k_detail::sub(d, s, 16));
}
inline uint32_t m68k_sub_l(uint32_t d, uint32_t s) { return m68k_detail::sub(d, s, 32); }
// CMP.B/W/L s,d: the flags of d - s.
inline void m68k_cmp_b(uint32_t d, uint32_t s) { m68k_detail::sub(d, s, 8); }
inline void m68k_cmp_w(uint32_t d, uint32_t s) { m68k_detail::sub(d, s, 16); }
inline void m68k_cmp_l(uint32_t d, uint32_t s) { m68k_detail::sub(d, s, 32); }
// NEG.B/W/L: 0 - d.
inline uint8_t m68k_neg_b(uint32_t d) { return static_cast<uint8_t>(m68k_detail::sub(0, d, 8)); }
inline uint16_t m68k_neg_w(uint32_t d) { return static_cast<uint16_t>(m68k_detail::sub(0, d, 16)); }
inline uint32_t m68k_neg_l(uint32_t d) { return m68k_detail::sub(0, d, 32); }

// Shifts LSL, LSR, ASL and ASR of a byte, word or long value v by n (0 to 63)
// bits: C and X get the last bit shifted out, the result word the result; V
// is set by an ASL whose sign bit changed on the way, else cleared. A shift
// by 0 clears C and leaves X. Each returns the result cut
// to its size.
namespace m68k_detail {
inline uint32_t shift(uint32_t v, int n, int bits, bool left, bool arithmetic) {
    const uint64_t m = size_mask(bits);
    uint64_t w = v & m;
    M68kRegs.V = 0;
    if (n == 0) {
        M68kRegs.C = 0;
        M68kRegs.result = sext(static_cast<uint32_t>(w), bits);
        return static_cast<uint32_t>(w);
    }
    uint64_t out;
    if (left) {
        if (arithmetic) {
            // The top n + 1 bits (all of them once n reaches the size) must
            // agree for the sign to survive.
            const int span = n >= bits ? bits : n + 1;
            const uint64_t top_bits = w >> (bits - span);
            const uint64_t all = (uint64_t{1} << span) - 1;
            const bool kept = n >= bits ? w == 0 : (top_bits == 0 || top_bits == all);
            M68kRegs.V = kept ? 0 : -1;
        }
        out = n <= bits ? (w >> (bits - n)) & 1 : 0;
        w = n < 64 ? (w << n) & m : 0;
    } else if (arithmetic) {
        const int64_t s = sext(static_cast<uint32_t>(w), bits);
        out = static_cast<uint64_t>(s >> (n <= bits ? n - 1 : bits - 1)) & 1;
        w = static_cast<uint64_t>(s >> (n < bits ? n : bits - 1)) & m;
    } else {
        out = n <= bits ? (w >> (n - 1)) & 1 : 0;
        w = n < 64 ? w >> n : 0;
    }
    M68kRegs.C = out ? -1 : 0;
    M68kRegs.X = out ? 1 : 0;
    M68kRegs.result = sext(static_cast<uint32_t>(w), bits);
    return static_cast<uint32_t>(w);
}
}  // namespace m68k_detail

inline uint32_t m68k_lsl(uint32_t v, int n, int bits) {
    return m68k_detail::shift(v, n, bits, true, false);
}
inline uint32_t m68k_lsr(uint32_t v, int n, int bits) {
    return m68k_detail::shift(v, n, bits, false, false);
}
inline uint32_t m68k_asl(uint32_t v, int n, int bits) {
    return m68k_detail::shift(v, n, bits, true, true);
}
inline uint32_t m68k_asr(uint32_t v, int n, int bits) {
    return m68k_detail::shift(v, n, bits, false, true);
}

// MOVE to SR of a constant (the kernel's 0x2000): the constant goes into the
// result word, so N and Z read clear.
inline void m68k_move_sr(uint16_t value) {
    M68kRegs.result = value;
    M68kRegs.V = 0;
}

// DBRA/DBcc's count step: decrements the low word of the register and tells
// whether the loop goes on (the new low word is not negative).
inline bool m68k_dbra(int32_t& reg) {
    const uint16_t w = static_cast<uint16_t>(m68k_low_w(reg) - 1);
    m68k_set_low_w(reg, w);
    return static_cast<int16_t>(w) >= 0;
}

}  // namespace tallowmere
