// The cells the translated routines work on, as they reach them: work RAM
// bank $7E by its 16-bit address (an address and the word after it wrap
// inside the bank, as the program's direct and absolute accesses do), the
// ROM image by console bank and address (paged accesses; a place past the
// emulated block reads 0), the scratch cells $20-$3A of the direct page (the
// machine state's, never work RAM's), and the status results a routine hands
// back to its caller (set through the operation primitives).
#pragma once
#include <cstdint>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/machine/w65_ops.h"

namespace morevant::cells {

// ---- Work RAM bank $7E ----

inline uint8_t* bank7e() { return emu_base() + kWram7E; }
inline uint8_t& b(uint32_t address) { return bank7e()[address & 0xFFFF]; }
inline uint16_t w(uint32_t address) {
    uint8_t* ram = bank7e();
    return static_cast<uint16_t>(ram[address & 0xFFFF] | ram[(address + 1) & 0xFFFF] << 8);
}
inline void set_w(uint32_t address, uint32_t value) {
    uint8_t* ram = bank7e();
    ram[address & 0xFFFF] = static_cast<uint8_t>(value);
    ram[(address + 1) & 0xFFFF] = static_cast<uint8_t>(value >> 8);
}
// Three bytes, little-endian (positions and velocities).
inline uint32_t l(uint32_t address) { return w(address) | static_cast<uint32_t>(b(address + 2)) << 16; }
inline void set_l(uint32_t address, uint32_t value) {
    set_w(address, value);
    b(address + 2) = static_cast<uint8_t>(value >> 16);
}

// Four bytes, little-endian (32-bit positions and speeds).
inline uint32_t dw(uint32_t address) { return w(address) | static_cast<uint32_t>(w(address + 2)) << 16; }
inline void set_dw(uint32_t address, uint32_t value) {
    set_w(address, value);
    set_w(address + 2, value >> 16);
}

// The data bank's byte for work RAM bank $7E (the scripts' and draw lists').
inline uint8_t bank7e_db() { return host_bank_of_offset(kWram7E); }

// ---- The ROM image ----

inline uint8_t rom_b(uint8_t bank, uint32_t address) {
    const uint8_t* p = rom_ptr(bank, address & 0xFFFF);
    return p != nullptr ? *p : 0;
}
// A word of one bank: its second byte wraps inside the bank.
inline uint16_t rom_w(uint8_t bank, uint32_t address) {
    return static_cast<uint16_t>(rom_b(bank, address) | rom_b(bank, address + 1) << 8);
}

// ---- Scratch cells $20-$3A of the direct page ----

inline uint8_t& scratch_b(uint32_t cell) { return *direct_cell(cell); }
inline uint16_t scratch_w(uint32_t cell) { return rd16(direct_cell(cell)); }
inline void set_scratch_w(uint32_t cell, uint32_t value) { wr16(direct_cell(cell), value); }

// ---- Status results ----

// N and Z from a value as a load sets them (through a bit test of the value
// with itself: C and bits 2-5 are kept, V takes bit 6 or 14).
inline void set_nz8(uint32_t value) {
    const uint16_t v = static_cast<uint16_t>(value & 0xFF);
    w65_bit8(&v, v);
}
inline void set_nz16(uint32_t value) {
    const uint16_t v = static_cast<uint16_t>(value);
    w65_bit16(&v, v);
}
// C alone (a shift of 1 or 0 into it).
inline void set_carry(bool c) {
    uint16_t v = c ? 1 : 0;
    w65_lsr16(&v);
}
inline bool flag(uint8_t bit) { return (*reg_p & bit) != 0; }

}  // namespace morevant::cells
