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

// A byte of a table written over the rest: its place must still be free (0),
// else the writer stops naming the table (`who`).
inline void rom_claim8(std::vector<uint8_t>& image, uint32_t bank, uint32_t address, uint32_t value, const char* who) {
    if (image.at(rom_offset(bank, address)) != 0)
        throw std::logic_error(std::string(who) + ": bank " + std::to_string(bank) + " address " +
                               std::to_string(address) + " is another table's");
    rom_put8(image, bank, address, value);
}

}  // namespace morevant::writer
