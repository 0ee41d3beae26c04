/*
 * Turns bytes from the shared random seed into small numbers or picks from ROM bank 00 tables.
 * Each routine steps the seed through draw, then masks or reduces the byte. Arguments and results
 * travel in the emulated registers, so an argument in A's low byte must be moved before the draw
 * replaces it.
 */
#include "games/morevant/program/rules/random_picks.h"

#include <cstdint>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/rules/random_numbers.h"
#include "games/morevant/program/runtime/cells.h"

namespace morevant {

namespace {

constexpr uint32_t kTable16 = 0xA8D2, kTable8 = 0xA8E2, kWords = 0xA8EA, kRows = 0xA90A;
constexpr uint32_t kLists = 0xDFED;
constexpr uint32_t kDirectory = 0x003D;  // work RAM: the directory's ROM address

uint8_t draw() {
    xr_random_next();
    return *reg_a.b;
}
void set_low(uint8_t v) { *reg_a.w = static_cast<uint16_t>((*reg_a.w & 0xFF00) | v); }

}  // namespace

void xr_random_below16() {
    *reg_a.w &= 0xFF;
    *reg_x.w &= 0xFF;
    const uint8_t r = draw() & 15;
    *reg_a.w = r;
    *reg_x.w = r;
}

void xr_random_pick8() { set_low(cells::rom_b(0, kTable8 + (draw() & 7))); }

void xr_random_pick_word() { *reg_a.w = cells::rom_w(0, kWords + (draw() & 15)); }

void xr_random_table_pick() {
    const uint8_t v = cells::rom_b(0, kTable16 + (draw() & 15));
    set_low(v);
    cells::set_nz8(v);
}

void xr_random_scaled() {
    *reg_a.w = static_cast<uint16_t>((*reg_a.w & 0xFF) << 4);
    cells::set_scratch_w(0x22, *reg_a.w);
    const uint8_t r = draw() & 15;
    // The draw keeps A's high byte and the row offset's low four bits are 0, so adding r never
    // carries: row 0x12 gives 0x120, and r = 5 then gives 0x125.
    set_low(static_cast<uint8_t>(r + cells::scratch_b(0x22)));
    set_low(cells::rom_b(0, kRows + *reg_a.w));
}

void xr_random_list_pick() {
    const uint16_t d = *reg_d;
    *reg_a.w = 0;
    *reg_d = 0;
    const uint8_t r = draw();
    const uint32_t offset = *reg_x.b;
    const uint16_t o = cells::rom_w(0, cells::w(kDirectory) + offset);
    cells::set_scratch_w(0x20, o);
    const uint8_t n = cells::rom_b(0, kLists + o);
    uint32_t index = r;
    // A byte below n is the index as it stands; others are reduced through the divide images: n =
    // 3 and r = 8 give index 2, and with o = 0x10 the value is at $E000.
    if (r >= n) {
        index = 0;  // an empty list: its first place
        if (n != 0) {
            wr16(io_reg(0x4204), r);
            *io_reg(0x4206) = n;
            wr16(io_reg(0x4214), r / n);
            wr16(io_reg(0x4216), r % n);
            index = *io_reg(0x4216);
        }
    }
    const auto place = static_cast<uint16_t>(index + o);
    const uint8_t value = cells::rom_b(0, kLists + 1 + place);
    *reg_x.w = place & 0xFF;
    *reg_y.w = value;
    *reg_a.w = value;
    *reg_d = d;
    cells::set_nz8(value);
}

}  // namespace morevant
