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

// The byte offset in part 0 of console bank `bank`, address $8000-$FFFF (banks
// 0-5 the cartridge image; 6-15 the video data behind it, where the paged rule
// reaches them).
constexpr uint32_t rom_offset(uint32_t bank, uint32_t address) { return bank * 0x8000 + (address - 0x8000); }

// The title the program image carries at bank 0 $FFC0 (21 bytes, blank-padded).
extern const char kRomTitle[22];

// Part 0: 256 sectors.
std::vector<uint8_t> program_image();

}  // namespace morevant::writer
