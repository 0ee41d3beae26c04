// Part 0 of our data file: the program image the port layer loads at every
// full start into EmuMemory from offset 0x110000 (512 KB): the cartridge
// image's banks 0-5 (32 KB each, bank 0's $8000 first), the video memory
// image, and the video data behind it (the 192 KB the video-memory backing
// store keeps, and the snapshot buffer's 64 KB).
#pragma once
#include <cstdint>
#include <vector>

namespace morevant::writer {

// Byte offsets inside part 0 (= EmuMemory offset - 0x110000).
constexpr uint32_t kImageRomBytes = 0x30000;      // banks 0-5
constexpr uint32_t kImageVramOffset = 0x30000;    // the 64 KB video memory image
constexpr uint32_t kImageBackingOffset = 0x40000; // the 192 KB of the backing store
constexpr uint32_t kImageSnapshotOffset = 0x70000;

// The byte offset in part 0 of console bank `bank` (0-5), address $8000-$FFFF.
constexpr uint32_t rom_offset(uint32_t bank, uint32_t address) { return bank * 0x8000 + (address - 0x8000); }

// The title the program image carries at bank 0 $FFC0 (21 bytes, blank-padded).
extern const char kRomTitle[22];

// The table of fixed transfers at bank 0 $8873 that the port's table
// transfer reads: 5-byte entries, a 24-bit source (a console long address,
// here in ROM bank 1) and a byte count; our entries move our transfer data,
// word i of which is transfer_data_word(i), at $01:8000.
constexpr uint32_t kTransferTableAddress = 0x8873;
constexpr uint32_t kTransferEntryBytes = 5;
struct TransferEntry {
    uint32_t source;  // bank << 16 | address
    uint16_t bytes;
};
constexpr TransferEntry kTransferEntries[] = {
    {0x018000, 0x0400},  // 32 4-bit tiles
    {0x018400, 0x0020},  // one more tile
};
constexpr uint32_t kTransferDataAddress = 0x8000;  // in bank 1
constexpr uint32_t kTransferDataWords = 0x0420 / 2;
constexpr uint16_t transfer_data_word(uint32_t i) { return static_cast<uint16_t>(0x5A00 ^ (i * 0x0123u)); }

// Part 0: 256 sectors.
std::vector<uint8_t> program_image();

}  // namespace morevant::writer
