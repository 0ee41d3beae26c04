// The rotates and shifts and the single-bit instructions. One helper per
// instruction form:
//
//   z80_rlca z80_rrca z80_rla z80_rra                  (A; C only)
//   z80_rlc_<s> z80_rrc_<s> z80_rl_<s> z80_rr_<s>
//   z80_sla_<s> z80_sra_<s> z80_srl_<s>                (Z and C)
//   z80_bit_<b>_<s>                                    (Z)
//   z80_set_<b>_<s> z80_res_<b>_<s>                    (no flag)
//       s = b c d e h l mhl a, ixd(d), iyd(d); b = 0 to 7
//
// Nothing here changes the half carry. The Z80's undocumented shift of the
// prefixed table (between SRA and SRL) is not used by the program and has no
// helper.
#pragma once
#include <cstdint>

#include "games/fennimor/program/z80_machine.h"

namespace fennimor {

namespace z80_op {

// The prefixed rotates and shifts: store the result, C from the bit shifted
// out, Z from the result.
inline void shift_result(uint8_t& s, int result, bool carry_out) {
    s = static_cast<uint8_t>(result);
    Z80Regs.flag_c = z80_flag(carry_out);
    Z80Regs.flag_z = z80_flag(s == 0);
}

inline int carry_in() { return z80_is_set(Z80Regs.flag_c) ? 1 : 0; }

inline void rlc(uint8_t& s) { shift_result(s, s << 1 | s >> 7, s & 0x80); }
inline void rrc(uint8_t& s) { shift_result(s, s >> 1 | s << 7, s & 0x01); }
inline void rl(uint8_t& s) { shift_result(s, s << 1 | carry_in(), s & 0x80); }
inline void rr(uint8_t& s) { shift_result(s, s >> 1 | carry_in() << 7, s & 0x01); }
inline void sla(uint8_t& s) { shift_result(s, s << 1, s & 0x80); }
inline void sra(uint8_t& s) { shift_result(s, s >> 1 | (s & 0x80), s & 0x01); }
inline void srl(uint8_t& s) { shift_result(s, s >> 1, s & 0x01); }

// BIT b,s: Z set when the bit is clear.
template <int b>
inline void bit(uint8_t s) {
    Z80Regs.flag_z = z80_flag((s >> b & 1) == 0);
}
template <int b>
inline void set(uint8_t& s) {
    s = static_cast<uint8_t>(s | 1 << b);
}
template <int b>
inline void res(uint8_t& s) {
    s = static_cast<uint8_t>(s & ~(1 << b));
}

}  // namespace z80_op

// The rotates of A: C from the bit rotated out; Z and H kept.
inline void z80_rlca() {
    const uint8_t a = Z80Regs.A;
    Z80Regs.A = static_cast<uint8_t>(a << 1 | a >> 7);
    Z80Regs.flag_c = z80_flag(a & 0x80);
}
inline void z80_rrca() {
    const uint8_t a = Z80Regs.A;
    Z80Regs.A = static_cast<uint8_t>(a >> 1 | a << 7);
    Z80Regs.flag_c = z80_flag(a & 0x01);
}
inline void z80_rla() {
    const uint8_t a = Z80Regs.A;
    Z80Regs.A = static_cast<uint8_t>(a << 1 | z80_op::carry_in());
    Z80Regs.flag_c = z80_flag(a & 0x80);
}
inline void z80_rra() {
    const uint8_t a = Z80Regs.A;
    Z80Regs.A = static_cast<uint8_t>(a >> 1 | z80_op::carry_in() << 7);
    Z80Regs.flag_c = z80_flag(a & 0x01);
}

FENNIMOR_Z80_PLACE_FORMS(z80_rlc_, z80_op::rlc)
FENNIMOR_Z80_PLACE_FORMS(z80_rrc_, z80_op::rrc)
FENNIMOR_Z80_PLACE_FORMS(z80_rl_, z80_op::rl)
FENNIMOR_Z80_PLACE_FORMS(z80_rr_, z80_op::rr)
FENNIMOR_Z80_PLACE_FORMS(z80_sla_, z80_op::sla)
FENNIMOR_Z80_PLACE_FORMS(z80_sra_, z80_op::sra)
FENNIMOR_Z80_PLACE_FORMS(z80_srl_, z80_op::srl)

#define FENNIMOR_Z80_BIT_FORMS(b)                             \
    FENNIMOR_Z80_PLACE_FORMS(z80_bit_##b##_, z80_op::bit<b>) \
    FENNIMOR_Z80_PLACE_FORMS(z80_set_##b##_, z80_op::set<b>) \
    FENNIMOR_Z80_PLACE_FORMS(z80_res_##b##_, z80_op::res<b>)
FENNIMOR_Z80_BIT_FORMS(0)
FENNIMOR_Z80_BIT_FORMS(1)
FENNIMOR_Z80_BIT_FORMS(2)
FENNIMOR_Z80_BIT_FORMS(3)
FENNIMOR_Z80_BIT_FORMS(4)
FENNIMOR_Z80_BIT_FORMS(5)
FENNIMOR_Z80_BIT_FORMS(6)
FENNIMOR_Z80_BIT_FORMS(7)
#undef FENNIMOR_Z80_BIT_FORMS

}  // namespace fennimor
