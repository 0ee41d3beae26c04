// The operation primitives of the translated program: loads and stores through
// pointers and long addresses, carry arithmetic, logic, shifts and rotates,
// compares and bit tests. Each updates exactly the status bits named for it
// (in *reg_p) and leaves the others; the translated code relies on that, for
// example by testing only the carry after an addition.
//
// Operands: a register is a 16-bit cell in host order (a CpuRegs field or a
// local copy), whose 8-bit members touch only the low byte; a value uses its
// low 8 or 16 bits; memory is two little-endian bytes anywhere in EmuMemory or
// the machine-state record, any alignment; a long operand is a two-byte
// address, a host bank and an index (long-address rule); a paged long operand
// is three bytes (address low, high, 65816 bank) and an index. Long accesses
// that land past the emulated block read 0 and write nothing.
//
// Arithmetic is plain two's complement (the decimal bit has no effect); for
// subtraction and compare, C set means no borrow. On the hottest paths of the
// translated program: they allocate nothing and call nothing but the bounded
// address mapping.
#pragma once
#include <cstdint>

#include "games/morevant/port/machine/emu_machine.h"

namespace morevant {

namespace w65_detail {

inline uint8_t* bytes(void* p) { return static_cast<uint8_t*>(p); }
inline const uint8_t* bytes(const void* p) { return static_cast<const uint8_t*>(p); }
inline uint8_t lo(const uint16_t* r) { return static_cast<uint8_t>(*r); }
inline void set_lo(uint16_t* r, uint32_t v) { *r = static_cast<uint16_t>((*r & 0xFF00) | (v & 0xFF)); }
inline void status(uint8_t keep, uint32_t set) { *reg_p = static_cast<uint8_t>((*reg_p & keep) | set); }
inline uint32_t carry() { return *reg_p & kFlagC; }
inline uint8_t* long_bytes(const void* address, uint8_t bank, uint32_t index, uint32_t width) {
    return long_ptr(static_cast<uint32_t>(bank) << 16 | rd16(address), index & 0xFFFF, width);
}
inline uint8_t* paged_bytes(const void* address3, uint32_t index, uint32_t width) {
    const uint8_t* a = bytes(address3);
    return paged_ptr(a[2], static_cast<uint32_t>(a[0] | a[1] << 8), index & 0xFFFF, width);
}

}  // namespace w65_detail

// ---- Loads and stores (no status bits) ----

// register = word
inline void w65_load16(uint16_t* r, const void* m) { *r = rd16(m); }
// register low byte = byte at the long address + index
inline void w65_load8_long(uint16_t* r, const void* address, uint8_t bank, uint32_t index) {
    const uint8_t* p = w65_detail::long_bytes(address, bank, index, 1);
    w65_detail::set_lo(r, p ? *p : 0);
}
inline void w65_load16_long(uint16_t* r, const void* address, uint8_t bank, uint32_t index) {
    const uint8_t* p = w65_detail::long_bytes(address, bank, index, 2);
    *r = p ? rd16(p) : 0;
}
inline void w65_load16_long_paged(uint16_t* r, const void* address3, uint32_t index) {
    const uint8_t* p = w65_detail::paged_bytes(address3, index, 2);
    *r = p ? rd16(p) : 0;
}
// word = value
inline void w65_store16(uint32_t v, void* m) { wr16(m, v); }
// byte at the long address + index = register low byte
inline void w65_store8_long(const uint16_t* r, const void* address, uint8_t bank, uint32_t index) {
    uint8_t* p = w65_detail::long_bytes(address, bank, index, 1);
    if (p) *p = w65_detail::lo(r);
}
inline void w65_stz16(void* m) { wr16(m, 0); }
inline void w65_inc16(void* m) { wr16(m, rd16(m) + 1u); }
inline void w65_dec16(void* m) { wr16(m, rd16(m) - 1u); }

// ---- Carry arithmetic (C = carry out; others kept) ----

inline void w65_adc8(uint16_t* r, uint32_t v) {
    const uint32_t sum = w65_detail::lo(r) + (v & 0xFF) + w65_detail::carry();
    w65_detail::set_lo(r, sum);
    w65_detail::status(0xFE, sum >> 8 & 1);
}
inline void w65_adc16(uint16_t* r, uint32_t v) {
    const uint32_t sum = *r + (v & 0xFFFF) + w65_detail::carry();
    *r = static_cast<uint16_t>(sum);
    w65_detail::status(0xFE, sum >> 16 & 1);
}
inline void w65_adc16_mem(uint16_t* r, const void* m) { w65_adc16(r, rd16(m)); }
inline void w65_sbc8(uint16_t* r, uint32_t v) { w65_adc8(r, (v & 0xFF) ^ 0xFF); }
inline void w65_sbc16(uint16_t* r, uint32_t v) { w65_adc16(r, (v & 0xFFFF) ^ 0xFFFF); }
// As w65_sbc16 from memory, and N = bit 15 of the result.
inline void w65_sbc16_mem(uint16_t* r, const void* m) {
    const uint32_t sum = *r + (rd16(m) ^ 0xFFFFu) + w65_detail::carry();
    *r = static_cast<uint16_t>(sum);
    w65_detail::status(0x7E, (sum >> 16 & 1) | (sum >> 8 & kFlagN));
}

// ---- Logic (no status bits) ----

inline void w65_ora8(uint16_t* r, uint32_t v) { w65_detail::set_lo(r, w65_detail::lo(r) | v); }
inline void w65_and8(uint16_t* r, uint32_t v) { w65_detail::set_lo(r, w65_detail::lo(r) & v); }
inline void w65_eor8(uint16_t* r, uint32_t v) { w65_detail::set_lo(r, w65_detail::lo(r) ^ v); }
inline void w65_ora16_mem(uint16_t* r, const void* m) { *r = static_cast<uint16_t>(*r | rd16(m)); }
inline void w65_and16_mem(uint16_t* r, const void* m) { *r = static_cast<uint16_t>(*r & rd16(m)); }
inline void w65_eor16_mem(uint16_t* r, const void* m) { *r = static_cast<uint16_t>(*r ^ rd16(m)); }

// ---- Shifts and rotates of a register or memory (C = the bit shifted out) ----
// The 8-bit forms take the byte itself (a register's low byte, or memory).

inline void w65_asl8(void* x) {
    uint8_t* b = w65_detail::bytes(x);
    const uint32_t old = *b;
    *b = static_cast<uint8_t>(old << 1);
    w65_detail::status(0xFE, old >> 7);
}
inline void w65_asl16(void* x) {
    const uint32_t old = rd16(x);
    wr16(x, old << 1);
    w65_detail::status(0xFE, old >> 15);
}
inline void w65_lsr8(void* x) {
    uint8_t* b = w65_detail::bytes(x);
    const uint32_t old = *b;
    *b = static_cast<uint8_t>(old >> 1);
    w65_detail::status(0xFE, old & 1);
}
inline void w65_lsr16(void* x) {
    const uint32_t old = rd16(x);
    wr16(x, old >> 1);
    w65_detail::status(0xFE, old & 1);
}
inline void w65_rol8(void* x) {
    uint8_t* b = w65_detail::bytes(x);
    const uint32_t old = *b;
    *b = static_cast<uint8_t>(old << 1 | w65_detail::carry());
    w65_detail::status(0xFE, old >> 7);
}
inline void w65_rol16(void* x) {
    const uint32_t old = rd16(x);
    wr16(x, old << 1 | w65_detail::carry());
    w65_detail::status(0xFE, old >> 15);
}
inline void w65_ror16(void* x) {
    const uint32_t old = rd16(x);
    wr16(x, old >> 1 | w65_detail::carry() << 15);
    w65_detail::status(0xFE, old & 1);
}

// ---- Compares (operands unchanged; C, Z, N written, V and bits 2-5 kept) ----

inline void w65_cmp8(const uint16_t* r, uint32_t v) {
    const uint32_t a = w65_detail::lo(r), b = v & 0xFF;
    const uint32_t d = a + (b ^ 0xFF) + 1;
    w65_detail::status(0x7C, (d >> 8 & 1) | (a == b ? kFlagZ : 0) | (d & kFlagN));
}
inline void w65_cmp16(const uint16_t* r, uint32_t v) {
    const uint32_t a = *r, b = v & 0xFFFF;
    const uint32_t d = a + (b ^ 0xFFFF) + 1;
    w65_detail::status(0x7C, (d >> 16 & 1) | (a == b ? kFlagZ : 0) | (d >> 8 & kFlagN));
}
inline void w65_cmp16_mem(const uint16_t* r, const void* m) { w65_cmp16(r, rd16(m)); }

// ---- Byte swap and bit tests ----

inline void w65_xba(uint16_t* r) { *r = static_cast<uint16_t>(*r << 8 | *r >> 8); }
// N = bit 7 of v, V = bit 6 of v, Z = ((r AND v) low byte == 0); C and bits 2-5 kept.
inline void w65_bit8(const uint16_t* r, uint32_t v) {
    const uint32_t b = v & 0xFF;
    w65_detail::status(0x3D, (b & (kFlagN | kFlagV)) | ((w65_detail::lo(r) & b) == 0 ? kFlagZ : 0));
}
inline void w65_bit16(const uint16_t* r, uint32_t v) {
    const uint32_t b = v & 0xFFFF;
    w65_detail::status(0x3D, (b >> 8 & (kFlagN | kFlagV)) | ((*r & b) == 0 ? kFlagZ : 0));
}
inline void w65_bit16_mem(const uint16_t* r, const void* m) { w65_bit16(r, rd16(m)); }

}  // namespace morevant
