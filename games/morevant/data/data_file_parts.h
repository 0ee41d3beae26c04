// The parts of the game's data file MOREVA_P.BIN: 34 sector numbers (2048-byte
// sectors), part k from entry k up to entry k + 1. The port layer's loaders
// read by them (port/files/data_parts.h); our writer cuts the file by them
// (writer/data_file.h).
#pragma once
#include <array>
#include <cstdint>

namespace morevant {

constexpr uint32_t kSectorBytes = 2048;
constexpr int kPartTableEntries = 34;
constexpr int kParts = kPartTableEntries - 1;
constexpr std::array<uint32_t, kPartTableEntries> kPartTable = {
    0,    256,  257,  426,  458,  505,  585,  667,  723,  764,  789,  823,  835,  893,  1006, 1009, 1078,
    1085, 1150, 1201, 1258, 1300, 1347, 1403, 1465, 1514, 1516, 1518, 1560, 1570, 1577, 1586, 1634, 1676};
// The file's whole length in sectors.
constexpr uint32_t kDataFileSectors = kPartTable[kParts];

// Parts with a fixed use.
constexpr int kPartProgramImage = 0;     // the cartridge image and the video data behind it
constexpr int kPartEndingBankBody = 13;  // the ending's sound bank body
constexpr int kPartFirstDataPart = 14;   // data part n is part 14 + n
constexpr int kPartBankHeaders = 28;     // the stage sound-bank headers, 2 KB each
constexpr int kPartEndingSequence = 30;  // the ending music sequence
constexpr int kPartExtraBankBody = 32;   // the extra sound bank body
// Data part 17, the mode-7 stages' data block: their plane's packed metatile
// source (writer/plane_source.h).
constexpr int kPartPlaneSource = 31;
constexpr int kDataParts = kParts - kPartFirstDataPart;  // data parts 0-18

constexpr uint32_t part_first_sector(int part) { return kPartTable[part]; }
constexpr uint32_t part_sectors(int part) { return kPartTable[part + 1] - kPartTable[part]; }
constexpr uint32_t part_bytes(int part) { return part_sectors(part) * kSectorBytes; }

}  // namespace morevant
