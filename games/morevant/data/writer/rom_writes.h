// Bytes and words of our program image's cartridge banks, by console bank
// and address (program_image.h's rom_offset), as the tables' writers put them.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "games/morevant/data/writer/program_image.h"

namespace morevant::writer {

inline void rom_put8(std::vector<uint8_t>& image, uint32_t bank, uint32_t address, uint32_t value) {
    image.at(rom_offset(bank, address)) = static_cast<uint8_t>(value);
}
inline void rom_put16(std::vector<uint8_t>& image, uint32_t bank, uint32_t address, uint32_t value) {
    rom_put8(image, bank, address, value);
    rom_put8(image, bank, address + 1, value >> 8);
}
inline void rom_put24(std::vector<uint8_t>& image, uint32_t bank, uint32_t address, uint32_t value) {
    rom_put16(image, bank, address, value);
    rom_put8(image, bank, address + 2, value >> 16);
}

// A motion preset: the seven byte tables of the presets (bank 00 $B23A on):
// the 24-bit x and y velocities and the acceleration of entry e.
inline void rom_put_motion(std::vector<uint8_t>& image, uint32_t e, uint32_t vx, int32_t vy, uint8_t accel) {
    const uint32_t x_tables[3] = {0xB2CE, 0xB284, 0xB23A}, y_tables[3] = {0xB3AC, 0xB362, 0xB318};
    const uint32_t y = static_cast<uint32_t>(vy) & 0xFFFFFF;
    for (uint32_t i = 0; i < 3; ++i) {
        rom_put8(image, 0, x_tables[i] + e, vx >> (8 * i));
        rom_put8(image, 0, y_tables[i] + e, y >> (8 * i));
    }
    rom_put8(image, 0, 0xB3F6 + e, accel);
}

// A direction step: the six byte tables of bank 02 ($E000 on), the 24-bit x
// and y steps (1/256 pixels) of entry e.
inline void rom_put_step(std::vector<uint8_t>& image, uint32_t e, int32_t x, int32_t y) {
    const uint32_t x_tables[3] = {0xE000, 0xE375, 0xE6EA}, y_tables[3] = {0xEA5F, 0xEDD4, 0xF149};
    for (uint32_t i = 0; i < 3; ++i) {
        rom_put8(image, 2, x_tables[i] + e, static_cast<uint32_t>(x) >> (8 * i));
        rom_put8(image, 2, y_tables[i] + e, static_cast<uint32_t>(y) >> (8 * i));
    }
}

// A byte of a table written over the rest: its place must still be free (0),
// else the writer stops naming the table (`who`).
inline void rom_claim8(std::vector<uint8_t>& image, uint32_t bank, uint32_t address, uint32_t value, const char* who) {
    if (image.at(rom_offset(bank, address)) != 0)
        throw std::logic_error(std::string(who) + ": bank " + std::to_string(bank) + " address " +
                               std::to_string(address) + " is another table's");
    rom_put8(image, bank, address, value);
}
// The same for a word (low byte first).
inline void rom_claim16(std::vector<uint8_t>& image, uint32_t bank, uint32_t address, uint32_t value, const char* who) {
    rom_claim8(image, bank, address, value & 0xFF, who);
    rom_claim8(image, bank, address + 1, (value >> 8) & 0xFF, who);
}

}  // namespace morevant::writer
