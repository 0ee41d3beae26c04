// Bytes and words of our program image's cartridge banks, by console bank
// and address (program_image.h's rom_offset), as the tables' writers put them.
#pragma once
#include <cstdint>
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

}  // namespace morevant::writer
