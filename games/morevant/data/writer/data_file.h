// Our game data file MOREVA_P.BIN for the test disc: 1676 sectors cut by the
// parts table (../data_file_parts.h). Part 0 is our program image (the ROM
// image with our tables at the addresses the port layer reads them); every
// other part holds what the port's loaders and the translated program read of
// it, and elsewhere each sector starts with a tag naming its
// part and its sector within the part (part_tag), so that a read that lands
// in the wrong place shows.
#pragma once
#include <cstdint>
#include <vector>

namespace morevant::writer {

// The 8-byte tag at the start of sector `sector` of part `part`: "MVP", the
// part number, the sector's number within the part (16 bits), 0xA5, 0x5A.
std::vector<uint8_t> part_tag(int part, uint32_t sector);

// One part of the file as our writer makes it (part_bytes(part) bytes).
std::vector<uint8_t> data_file_part(int part);

// The whole file.
std::vector<uint8_t> data_file();

}  // namespace morevant::writer
