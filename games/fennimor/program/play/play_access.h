// Small accessors the play routines share: the byte at an address, a record's
// field through IX and a sprite's through IY, ROM table entries, the deck map
// read with address arithmetic (so that a step off the deck lands on the
// border bytes), 8.8 fixed-point sums and the "within n pixels" tests.
#pragma once
#include <cstdint>

#include "games/fennimor/program/play/play_ram.h"
#include "games/fennimor/program/program_ram.h"
#include "games/fennimor/program/z80_machine.h"

namespace fennimor {

inline uint8_t& mem(uint16_t address) { return Z80Memory[address]; }
inline uint8_t& mem(uint16_t base, int offset) { return Z80Memory[static_cast<uint16_t>(base + offset)]; }

// The record at IX and the sprite at IY.
inline uint8_t& rec(int field) { return z80_at_ix(field); }
inline uint8_t& spr(int field) { return z80_at_iy(field); }

// Byte `index` and little-endian word `index` of a ROM table.
inline uint8_t rom_byte(uint16_t table, int index) { return mem(table, index); }
inline uint16_t rom_word(uint16_t table, int index) {
    return Z80Memory.read16(static_cast<uint16_t>(table + 2 * index));
}
inline int8_t as_signed(uint8_t v) { return static_cast<int8_t>(v); }

// A 16-bit value stored high byte first (the records' speeds and heights).
inline uint16_t read_hi_lo(uint16_t address) {
    return static_cast<uint16_t>(mem(address) << 8 | mem(address, 1));
}
inline void write_hi_lo(uint16_t address, uint16_t value) {
    mem(address) = static_cast<uint8_t>(value >> 8);
    mem(address, 1) = static_cast<uint8_t>(value);
}
inline uint16_t rec_hi_lo(int field) { return read_hi_lo(static_cast<uint16_t>(Z80Regs.IX + field)); }
inline void set_rec_hi_lo(int field, uint16_t value) { write_hi_lo(static_cast<uint16_t>(Z80Regs.IX + field), value); }

// whole:fraction += delta, as one 16-bit sum.
inline void add_fixed(uint8_t& whole, uint8_t& fraction, uint16_t delta) {
    const uint16_t sum = static_cast<uint16_t>((whole << 8 | fraction) + delta);
    whole = static_cast<uint8_t>(sum >> 8);
    fraction = static_cast<uint8_t>(sum);
}

// The deck map byte of `cell` moved by `step`, at 0xEA10 + cell + step: a step
// above row 0 reads the border row, one beyond column 14 reads column 15.
inline uint8_t& deck(uint8_t cell, int step = 0) { return Z80Memory[static_cast<uint16_t>(kDeckMap + cell + step)]; }

// Sprite place of a cell, and the cell under a sprite place.
inline uint8_t cell_y(uint8_t cell) { return static_cast<uint8_t>((cell & 0x0F) * 16 + 8); }
inline uint8_t cell_x(uint8_t cell) { return static_cast<uint8_t>((cell & 0xF0) + 0x28); }
inline uint8_t cell_under(uint8_t y, uint8_t x) {
    return static_cast<uint8_t>(((x - 0x28) & 0xF0) + (static_cast<uint8_t>(y - 8) >> 4));
}

// The byte test of the hit and pick-up checks: (a - b + reach) below `span`.
inline bool within(uint8_t a, uint8_t b, int reach, int span) {
    return static_cast<uint8_t>(a - b + reach) < span;
}
// Both axes of two sprite entries.
inline bool sprites_within(uint16_t a, uint16_t b, int reach, int span) {
    return within(mem(a, kSpriteY), mem(b, kSpriteY), reach, span) &&
           within(mem(a, kSpriteX), mem(b, kSpriteX), reach, span);
}

inline uint16_t pirate_record(int n) { return static_cast<uint16_t>(kPirateRecords + kRecordBytes * n); }
inline uint16_t pirate_sprite(int n) { return static_cast<uint16_t>(kPirateSprites + 4 * n); }

inline bool bonus_stage() { return mem(kBonusStage) != 0; }

}  // namespace fennimor
