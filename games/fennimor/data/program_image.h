// Our own arcade program image, in place of the game's: 32 KB, zero but for the
// tables the translated program reads, written at their addresses.
#pragma once
#include <cstdint>
#include <vector>

namespace fennimor {

// The whole 32 KB image (addresses 0x0000-0x7FFF).
std::vector<uint8_t> synthetic_program_image();

// One text record of the image: cell, attribute and the tile codes.
struct ImageTextRecord {
    uint16_t cell;
    uint8_t attribute;
    std::vector<uint8_t> codes;
};
// The 79 records in their order; they lie one after another from 0x05D2.
const std::vector<ImageTextRecord>& synthetic_text_records();

}  // namespace fennimor
