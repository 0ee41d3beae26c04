// The 8-bit arithmetic and logic instructions: ADD, ADC, SUB, SBC, AND, XOR,
// OR and CP on A, INC and DEC, NEG, CPL, SCF, CCF and the two DAA forms. One
// helper per instruction form:
//
//   z80_add_a_<s>  z80_adc_a_<s>  z80_sub_<s>  z80_sbc_a_<s>
//   z80_and_<s>    z80_xor_<s>    z80_or_<s>   z80_cp_<s>
//       s = b c d e h l mhl a, n(n), ixd(d), iyd(d)
//   z80_inc_<s>    z80_dec_<s>
//       s = b c d e h l mhl a, ixd(d), iyd(d)
//   z80_neg z80_cpl z80_scf z80_ccf z80_daa z80_daa_sub
//
// Only the zero, carry and half-carry flag bytes exist, and each family sets
// exactly the flags named with it below and leaves the others as they were.
// The half carry matters only to DAA, so only the additions and subtractions
// set it; the logic, compare, INC/DEC and the one-operand forms keep it.
#pragma once
#include <cstdint>

#include "games/fennimor/program/z80_machine.h"

namespace fennimor {

namespace z80_op {

// ADD A,s: Z, C (sum above 255), H (carry out of the low four bits).
inline void add(uint8_t s) {
    Z80RegisterFile& r = Z80Regs;
    const int sum = r.A + s;
    r.flag_h = z80_flag((r.A & 0x0F) + (s & 0x0F) > 0x0F);
    r.flag_c = z80_flag(sum > 0xFF);
    r.A = static_cast<uint8_t>(sum);
    r.flag_z = z80_flag(r.A == 0);
}

// ADC A,s: as ADD with the carry taken in.
inline void adc(uint8_t s) {
    Z80RegisterFile& r = Z80Regs;
    const int carry = z80_is_set(r.flag_c) ? 1 : 0;
    const int sum = r.A + s + carry;
    r.flag_h = z80_flag((r.A & 0x0F) + (s & 0x0F) + carry > 0x0F);
    r.flag_c = z80_flag(sum > 0xFF);
    r.A = static_cast<uint8_t>(sum);
    r.flag_z = z80_flag(r.A == 0);
}

// SUB s: Z, C (borrow: A below s), H (borrow from the low four bits).
inline void sub(uint8_t s) {
    Z80RegisterFile& r = Z80Regs;
    r.flag_h = z80_flag((r.A & 0x0F) < (s & 0x0F));
    r.flag_c = z80_flag(r.A < s);
    r.A = static_cast<uint8_t>(r.A - s);
    r.flag_z = z80_flag(r.A == 0);
}

// SBC A,s: as SUB with the carry taken in as a further borrow.
inline void sbc(uint8_t s) {
    Z80RegisterFile& r = Z80Regs;
    const int carry = z80_is_set(r.flag_c) ? 1 : 0;
    const int diff = r.A - s - carry;
    r.flag_h = z80_flag((r.A & 0x0F) - (s & 0x0F) - carry < 0);
    r.flag_c = z80_flag(diff < 0);
    r.A = static_cast<uint8_t>(diff);
    r.flag_z = z80_flag(r.A == 0);
}

// AND, XOR, OR: Z from the new A, C cleared, H kept.
inline void and_(uint8_t s) {
    Z80Regs.A &= s;
    Z80Regs.flag_z = z80_flag(Z80Regs.A == 0);
    Z80Regs.flag_c = 0;
}
inline void xor_(uint8_t s) {
    Z80Regs.A ^= s;
    Z80Regs.flag_z = z80_flag(Z80Regs.A == 0);
    Z80Regs.flag_c = 0;
}
inline void or_(uint8_t s) {
    Z80Regs.A |= s;
    Z80Regs.flag_z = z80_flag(Z80Regs.A == 0);
    Z80Regs.flag_c = 0;
}

// CP s: the flags of SUB s without the result and without H.
inline void cp(uint8_t s) {
    Z80Regs.flag_z = z80_flag(Z80Regs.A == s);
    Z80Regs.flag_c = z80_flag(Z80Regs.A < s);
}

// INC s, DEC s: Z from the new value; C and H kept.
inline void inc(uint8_t& s) {
    ++s;
    Z80Regs.flag_z = z80_flag(s == 0);
}
inline void dec(uint8_t& s) {
    --s;
    Z80Regs.flag_z = z80_flag(s == 0);
}

}  // namespace z80_op

FENNIMOR_Z80_SOURCE_FORMS(z80_add_a_, z80_op::add)
FENNIMOR_Z80_SOURCE_FORMS(z80_adc_a_, z80_op::adc)
FENNIMOR_Z80_SOURCE_FORMS(z80_sub_, z80_op::sub)
FENNIMOR_Z80_SOURCE_FORMS(z80_sbc_a_, z80_op::sbc)
FENNIMOR_Z80_SOURCE_FORMS(z80_and_, z80_op::and_)
FENNIMOR_Z80_SOURCE_FORMS(z80_xor_, z80_op::xor_)
FENNIMOR_Z80_SOURCE_FORMS(z80_or_, z80_op::or_)
FENNIMOR_Z80_SOURCE_FORMS(z80_cp_, z80_op::cp)
FENNIMOR_Z80_PLACE_FORMS(z80_inc_, z80_op::inc)
FENNIMOR_Z80_PLACE_FORMS(z80_dec_, z80_op::dec)

// NEG: A = 0 - A; Z from the new A, C set unless A was 0; H kept.
inline void z80_neg() {
    Z80Regs.flag_c = z80_flag(Z80Regs.A != 0);
    Z80Regs.A = static_cast<uint8_t>(-Z80Regs.A);
    Z80Regs.flag_z = z80_flag(Z80Regs.A == 0);
}

// CPL: A = A XOR 0xFF; no flag.
inline void z80_cpl() { Z80Regs.A = static_cast<uint8_t>(~Z80Regs.A); }

// SCF and CCF: only the carry.
inline void z80_scf() { Z80Regs.flag_c = 1; }
inline void z80_ccf() { Z80Regs.flag_c = z80_flag(!z80_is_set(Z80Regs.flag_c)); }

// DAA where the arithmetic before it was an addition. The carry test looks at
// A after the low-digit step, which keeps only 8 bits: A = 0xFA to 0xFF with
// the carry clear becomes 0x00 to 0x05 with the carry still clear, where a Z80
// gives 0x60 to 0x65 with the carry set. The translated program behaves that
// way, so the helper does too. Z from the new A; H kept.
inline void z80_daa() {
    Z80RegisterFile& r = Z80Regs;
    if (z80_is_set(r.flag_h) || (r.A & 0x0F) > 9) r.A = static_cast<uint8_t>(r.A + 0x06);
    if (z80_is_set(r.flag_c)) {
        r.A = static_cast<uint8_t>(r.A + 0x60);
        r.flag_c = 1;
    } else if (r.A >= 0xA0) {
        r.A = static_cast<uint8_t>(r.A + 0x60);
        r.flag_c = 1;
    }
    r.flag_z = z80_flag(r.A == 0);
}

// DAA where the arithmetic before it was a subtraction (the register file has
// no subtract flag, so the translation picks the form): the borrows of the
// subtraction alone decide the correction. Z from the new A; C and H kept.
inline void z80_daa_sub() {
    Z80RegisterFile& r = Z80Regs;
    if (z80_is_set(r.flag_h)) r.A = static_cast<uint8_t>(r.A - 0x06);
    if (z80_is_set(r.flag_c)) r.A = static_cast<uint8_t>(r.A - 0x60);
    r.flag_z = z80_flag(r.A == 0);
}

}  // namespace fennimor
