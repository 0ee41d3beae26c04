// The instructions that move data rather than compute on A: 8-bit and 16-bit
// loads, the exchanges, PUSH and POP on the emulated stack, 16-bit increment,
// decrement and arithmetic, the block copies and the counter step of DJNZ.
// One helper per instruction form:
//
//   z80_ld_<r>_<r'>     r, r' = b c d e h l mhl a, not mhl to mhl (63)
//   z80_ld_<r>_n(n)     r = b c d e h l mhl a
//   z80_ld_a_mbc z80_ld_a_mde z80_ld_a_mnn(nn)
//   z80_ld_mbc_a z80_ld_mde_a z80_ld_mnn_a(nn)
//   z80_ld_<r>_ixd(d) z80_ld_<r>_iyd(d)   z80_ld_ixd_<r>(d) z80_ld_iyd_<r>(d)
//                       r = b c d e h l a
//   z80_ld_ixd_n(d, n) z80_ld_iyd_n(d, n)
//   z80_ld_<rr>_nn(nn) z80_ld_mnn_<rr>(nn) z80_ld_<rr>_mnn(nn)
//                       rr = bc de hl sp ix iy
//   z80_ld_sp_hl z80_ld_sp_ix z80_ld_sp_iy
//   z80_ex_af z80_exx z80_ex_de_hl
//   z80_push_<rr> z80_pop_<rr>   rr = bc de hl ix iy;   z80_push_af z80_pop_af
//   z80_inc_<rr> z80_dec_<rr>    rr = bc de hl sp ix iy
//   z80_add_hl_<rr> (bc de hl sp)  z80_add_ix_<rr> (bc de ix sp)
//   z80_add_iy_<rr> (bc de iy sp)
//   z80_adc_hl_<rr> z80_sbc_hl_<rr>   rr = bc de hl sp
//   z80_ldi z80_ldir z80_lddr z80_djnz
//   z80_nop z80_di z80_ei
//
// Loads, exchanges, PUSH and POP of pairs, 16-bit INC and DEC and the block
// copies change no flag byte. An immediate n uses its low 8 bits, an
// immediate or address nn its low 16 bits.
//
// There is no helper for EX (SP),HL/IX/IY, LDD, the block compares and block
// I/O, RLD, RRD, IN and OUT: the program has none of them.
#pragma once
#include <cstdint>
#include <utility>

#include "games/fennimor/program/z80_machine.h"

namespace fennimor {

namespace z80_op {

inline void load(uint8_t& to, uint8_t value) { to = value; }

inline void push(uint16_t value) {
    Z80RegisterFile& r = Z80Regs;
    Z80Memory[static_cast<uint16_t>(r.SP - 1)] = static_cast<uint8_t>(value >> 8);
    Z80Memory[static_cast<uint16_t>(r.SP - 2)] = static_cast<uint8_t>(value);
    r.SP = static_cast<uint16_t>(r.SP - 2);
}

inline uint16_t pop() {
    Z80RegisterFile& r = Z80Regs;
    const uint16_t value = Z80Memory.read16(r.SP);
    r.SP = static_cast<uint16_t>(r.SP + 2);
    return value;
}

// ADD HL/IX/IY,rr: C from the sum above 0xFFFF; Z and H kept.
inline void add16(uint16_t& target, uint16_t value) {
    const int sum = target + value;
    Z80Regs.flag_c = z80_flag(sum > 0xFFFF);
    target = static_cast<uint16_t>(sum);
}

// ADC HL,rr and SBC HL,rr: Z from the new HL, C from the carry or borrow out
// of 16 bits; H kept.
inline void adc_hl(uint16_t value) {
    Z80RegisterFile& r = Z80Regs;
    const int sum = r.HL + value + (z80_is_set(r.flag_c) ? 1 : 0);
    r.flag_c = z80_flag(sum > 0xFFFF);
    r.HL = static_cast<uint16_t>(sum);
    r.flag_z = z80_flag(r.HL == 0);
}
inline void sbc_hl(uint16_t value) {
    Z80RegisterFile& r = Z80Regs;
    const int diff = r.HL - value - (z80_is_set(r.flag_c) ? 1 : 0);
    r.flag_c = z80_flag(diff < 0);
    r.HL = static_cast<uint16_t>(diff);
    r.flag_z = z80_flag(r.HL == 0);
}

}  // namespace z80_op

// ---------------------------------------------------------------------------
// 8-bit loads

// One row of LD r,r': the register r loaded from each of the eight r'.
#define FENNIMOR_Z80_LD_ROW(dst, place)                                               \
    inline void z80_ld_##dst##_b() { z80_op::load(place, Z80Regs.B); }                \
    inline void z80_ld_##dst##_c() { z80_op::load(place, Z80Regs.C); }                \
    inline void z80_ld_##dst##_d() { z80_op::load(place, Z80Regs.D); }                \
    inline void z80_ld_##dst##_e() { z80_op::load(place, Z80Regs.E); }                \
    inline void z80_ld_##dst##_h() { z80_op::load(place, Z80Regs.H); }                \
    inline void z80_ld_##dst##_l() { z80_op::load(place, Z80Regs.L); }                \
    inline void z80_ld_##dst##_a() { z80_op::load(place, Z80Regs.A); }                \
    inline void z80_ld_##dst##_n(int n) { z80_op::load(place, static_cast<uint8_t>(n)); }
#define FENNIMOR_Z80_LD_REGISTER_ROW(dst, place)                                  \
    FENNIMOR_Z80_LD_ROW(dst, place)                                               \
    inline void z80_ld_##dst##_mhl() { z80_op::load(place, z80_at_hl()); }        \
    inline void z80_ld_##dst##_ixd(int d) { z80_op::load(place, z80_at_ix(d)); }  \
    inline void z80_ld_##dst##_iyd(int d) { z80_op::load(place, z80_at_iy(d)); }  \
    inline void z80_ld_ixd_##dst(int d) { z80_op::load(z80_at_ix(d), place); }    \
    inline void z80_ld_iyd_##dst(int d) { z80_op::load(z80_at_iy(d), place); }

// The loads of a register into itself are in the rows and do nothing.
FENNIMOR_Z80_LD_REGISTER_ROW(b, Z80Regs.B)
FENNIMOR_Z80_LD_REGISTER_ROW(c, Z80Regs.C)
FENNIMOR_Z80_LD_REGISTER_ROW(d, Z80Regs.D)
FENNIMOR_Z80_LD_REGISTER_ROW(e, Z80Regs.E)
FENNIMOR_Z80_LD_REGISTER_ROW(h, Z80Regs.H)
FENNIMOR_Z80_LD_REGISTER_ROW(l, Z80Regs.L)
FENNIMOR_Z80_LD_REGISTER_ROW(a, Z80Regs.A)
// LD (HL),r and LD (HL),n; (HL),(HL) is no load (it is HALT on a Z80).
FENNIMOR_Z80_LD_ROW(mhl, z80_at_hl())
#undef FENNIMOR_Z80_LD_REGISTER_ROW
#undef FENNIMOR_Z80_LD_ROW

inline void z80_ld_a_mbc() { Z80Regs.A = z80_at_bc(); }
inline void z80_ld_a_mde() { Z80Regs.A = z80_at_de(); }
inline void z80_ld_a_mnn(int nn) { Z80Regs.A = Z80Memory[static_cast<uint16_t>(nn)]; }
inline void z80_ld_mbc_a() { z80_at_bc() = Z80Regs.A; }
inline void z80_ld_mde_a() { z80_at_de() = Z80Regs.A; }
inline void z80_ld_mnn_a(int nn) { Z80Memory[static_cast<uint16_t>(nn)] = Z80Regs.A; }

// LD (IX+d),n and LD (IY+d),n: the displacement first, then the value.
inline void z80_ld_ixd_n(int d, int n) { z80_at_ix(d) = static_cast<uint8_t>(n); }
inline void z80_ld_iyd_n(int d, int n) { z80_at_iy(d) = static_cast<uint8_t>(n); }

// ---------------------------------------------------------------------------
// 16-bit loads, INC, DEC

#define FENNIMOR_Z80_PAIR_FORMS(rr, pair)                                                       \
    inline void z80_ld_##rr##_nn(int nn) { pair = static_cast<uint16_t>(nn); }                  \
    inline void z80_ld_mnn_##rr(int nn) { Z80Memory.write16(static_cast<uint16_t>(nn), pair); } \
    inline void z80_ld_##rr##_mnn(int nn) { pair = Z80Memory.read16(static_cast<uint16_t>(nn)); } \
    inline void z80_inc_##rr() { pair = static_cast<uint16_t>(pair + 1); }                       \
    inline void z80_dec_##rr() { pair = static_cast<uint16_t>(pair - 1); }
FENNIMOR_Z80_PAIR_FORMS(bc, Z80Regs.BC)
FENNIMOR_Z80_PAIR_FORMS(de, Z80Regs.DE)
FENNIMOR_Z80_PAIR_FORMS(hl, Z80Regs.HL)
FENNIMOR_Z80_PAIR_FORMS(sp, Z80Regs.SP)
FENNIMOR_Z80_PAIR_FORMS(ix, Z80Regs.IX)
FENNIMOR_Z80_PAIR_FORMS(iy, Z80Regs.IY)
#undef FENNIMOR_Z80_PAIR_FORMS

inline void z80_ld_sp_hl() { Z80Regs.SP = Z80Regs.HL; }
inline void z80_ld_sp_ix() { Z80Regs.SP = Z80Regs.IX; }
inline void z80_ld_sp_iy() { Z80Regs.SP = Z80Regs.IY; }

// ---------------------------------------------------------------------------
// Exchanges

// EX AF,AF': A and the three flag bytes with their alternates; F stays.
inline void z80_ex_af() {
    Z80RegisterFile& r = Z80Regs;
    std::swap(r.A, r.A_alt);
    std::swap(r.flag_h, r.flag_h_alt);
    std::swap(r.flag_z, r.flag_z_alt);
    std::swap(r.flag_c, r.flag_c_alt);
}
inline void z80_exx() {
    Z80RegisterFile& r = Z80Regs;
    std::swap(r.BC, r.BC_alt);
    std::swap(r.DE, r.DE_alt);
    std::swap(r.HL, r.HL_alt);
}
inline void z80_ex_de_hl() { std::swap(Z80Regs.DE, Z80Regs.HL); }

// ---------------------------------------------------------------------------
// Stack: PUSH writes the high byte at SP - 1 and the low byte at SP - 2, POP
// reads them back; SP wraps modulo 65536.

inline void z80_push_bc() { z80_op::push(Z80Regs.BC); }
inline void z80_push_de() { z80_op::push(Z80Regs.DE); }
inline void z80_push_hl() { z80_op::push(Z80Regs.HL); }
inline void z80_push_ix() { z80_op::push(Z80Regs.IX); }
inline void z80_push_iy() { z80_op::push(Z80Regs.IY); }
inline void z80_pop_bc() { Z80Regs.BC = z80_op::pop(); }
inline void z80_pop_de() { Z80Regs.DE = z80_op::pop(); }
inline void z80_pop_hl() { Z80Regs.HL = z80_op::pop(); }
inline void z80_pop_ix() { Z80Regs.IX = z80_op::pop(); }
inline void z80_pop_iy() { Z80Regs.IY = z80_op::pop(); }

// PUSH AF packs the flag bytes into F first (bit 2 C, bit 1 Z, bit 0 H), so
// the stack holds the packed byte below A.
inline void z80_push_af() {
    Z80RegisterFile& r = Z80Regs;
    r.F = static_cast<uint8_t>((z80_is_set(r.flag_c) ? kZ80PackedCarry : 0) |
                               (z80_is_set(r.flag_z) ? kZ80PackedZero : 0) |
                               (z80_is_set(r.flag_h) ? kZ80PackedHalfCarry : 0));
    z80_op::push(static_cast<uint16_t>(r.A << 8 | r.F));
}

// POP AF takes F as popped and unpacks C, Z and H from its bits 2, 1 and 0;
// its other bits are ignored. PUSH AF then POP AF restores A, C, Z and H.
inline void z80_pop_af() {
    Z80RegisterFile& r = Z80Regs;
    const uint16_t v = z80_op::pop();
    r.F = static_cast<uint8_t>(v);
    r.A = static_cast<uint8_t>(v >> 8);
    r.flag_c = z80_flag(r.F & kZ80PackedCarry);
    r.flag_z = z80_flag(r.F & kZ80PackedZero);
    r.flag_h = z80_flag(r.F & kZ80PackedHalfCarry);
}

// ---------------------------------------------------------------------------
// 16-bit arithmetic

inline void z80_add_hl_bc() { z80_op::add16(Z80Regs.HL, Z80Regs.BC); }
inline void z80_add_hl_de() { z80_op::add16(Z80Regs.HL, Z80Regs.DE); }
inline void z80_add_hl_hl() { z80_op::add16(Z80Regs.HL, Z80Regs.HL); }
inline void z80_add_hl_sp() { z80_op::add16(Z80Regs.HL, Z80Regs.SP); }
inline void z80_add_ix_bc() { z80_op::add16(Z80Regs.IX, Z80Regs.BC); }
inline void z80_add_ix_de() { z80_op::add16(Z80Regs.IX, Z80Regs.DE); }
inline void z80_add_ix_ix() { z80_op::add16(Z80Regs.IX, Z80Regs.IX); }
inline void z80_add_ix_sp() { z80_op::add16(Z80Regs.IX, Z80Regs.SP); }
inline void z80_add_iy_bc() { z80_op::add16(Z80Regs.IY, Z80Regs.BC); }
inline void z80_add_iy_de() { z80_op::add16(Z80Regs.IY, Z80Regs.DE); }
inline void z80_add_iy_iy() { z80_op::add16(Z80Regs.IY, Z80Regs.IY); }
inline void z80_add_iy_sp() { z80_op::add16(Z80Regs.IY, Z80Regs.SP); }

inline void z80_adc_hl_bc() { z80_op::adc_hl(Z80Regs.BC); }
inline void z80_adc_hl_de() { z80_op::adc_hl(Z80Regs.DE); }
inline void z80_adc_hl_hl() { z80_op::adc_hl(Z80Regs.HL); }
inline void z80_adc_hl_sp() { z80_op::adc_hl(Z80Regs.SP); }
inline void z80_sbc_hl_bc() { z80_op::sbc_hl(Z80Regs.BC); }
inline void z80_sbc_hl_de() { z80_op::sbc_hl(Z80Regs.DE); }
inline void z80_sbc_hl_hl() { z80_op::sbc_hl(Z80Regs.HL); }
inline void z80_sbc_hl_sp() { z80_op::sbc_hl(Z80Regs.SP); }

// ---------------------------------------------------------------------------
// Block copies and the loop counter

// LDI: one byte from HL to DE; HL and DE step up, BC down.
inline void z80_ldi() {
    Z80RegisterFile& r = Z80Regs;
    Z80Memory[r.DE] = Z80Memory[r.HL];
    ++r.HL;
    ++r.DE;
    --r.BC;
}

// LDIR and LDDR copy byte by byte as the Z80 does: each byte is stored before
// the next is read, so a copy to HL + 1 spreads the first byte over the block
// (the program fills memory that way). The first byte goes before BC is
// tested, so BC = 0 copies 65536 bytes.
inline void z80_ldir() {
    do z80_ldi();
    while (Z80Regs.BC != 0);
}
inline void z80_lddr() {
    Z80RegisterFile& r = Z80Regs;
    do {
        Z80Memory[r.DE] = Z80Memory[r.HL];
        --r.HL;
        --r.DE;
        --r.BC;
    } while (r.BC != 0);
}

// DJNZ's counter step: the routine runs its loop body, calls this and repeats
// while the zero flag byte is 0, so after the loop B is 0 and Z is set.
inline void z80_djnz() {
    --Z80Regs.B;
    Z80Regs.flag_z = z80_flag(Z80Regs.B == 0);
}

// NOP, DI and EI: nothing (no interrupt is emulated).
inline void z80_nop() {}
inline void z80_di() {}
inline void z80_ei() {}

}  // namespace fennimor
