// MIRA2's emulated video memory: the whole 1024 x 512 area of the earlier
// console as 32 pages of 64 x 256 16-bit pixels (page = y / 256 * 16 + x / 64),
// and a palette (CLUT) store of 32768 rows of 16 colours, row = y << 6 | x >> 4.
// Its ids and page numbers are its own: shell code, with its 22 pages and its
// CLUT rows from y * 4 + x / 16, never hands ids to this store or takes ids
// from it. The module defines the shell's transfer and identifier functions
// (shell/platform/psx/vram.h) over this store.
#pragma once
#include <cstdint>

namespace mira2 {

constexpr int kVramWidth = 1024;
constexpr int kVramHeight = 512;
constexpr int kPageWidth = 64;
constexpr int kPageHeight = 256;
constexpr int kPagesPerBand = 16;
constexpr int kPages = 32;
constexpr uint32_t kPageBytes = 0x8000;
constexpr uint32_t kClutRows = 32768;  // ids with bit 15 set name no row
constexpr uint32_t kClutRowBytes = 32;

// Page 0-31, or null for any other number.
uint16_t* vram_page(int32_t page);
// The palette row of an id, or null for ids of 32768 and above. The 15 rows
// after the last read as zero, so 16 rows from any id can be handed over whole.
uint16_t* clut_row(uint32_t id);
// The page that holds video-memory position (x, y) inside the area.
inline int32_t page_of(int32_t x, int32_t y) { return y / kPageHeight * kPagesPerBand + x / kPageWidth; }

}  // namespace mira2
