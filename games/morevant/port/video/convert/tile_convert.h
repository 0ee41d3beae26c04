// The conversion of the VRAM image's tile graphics into texture pages of the
// platform layer's video memory, with the mirrored copies of every tile:
// 4-bit tiles (format 4) and BG3's 2-bit tiles (format 2) as 4-bit texels,
// sixteen 8 x 8 tiles a 128-texel row, with the left-right, top-bottom and
// both-ways mirrored copies beside and below them; mode-7 characters (formats
// 8 and 9) as 8-bit texels in the page at (256, 0).
//
// Display-memory layout (x in 16-bit units): page column k of the 4-bit
// tiles covers x = 256 + 64 k (one a 0x1000 VRAM words); rows 0-127 hold the
// tiles, rows 128-255 the same mirrored top-bottom (row r at 255 - r); the
// left 32 units the tiles, the right 32 the same mirrored left-right. BG1,
// BG2 and sprite tiles use page row 0 (y 0-255), BG3's page row 1 (y 256-511).
#pragma once
#include <cstdint>

namespace morevant {

// The conversion cells: the format (2, 4, 8 or 9), the length (words of
// tiles for formats 2 and 4, bytes for 8 and 9), the format-2 offset, the
// source (a 32-bit host address in the direct-page cells $20-$23) and the
// destination word address ($2116/$2117).
extern uint8_t convert_format;
extern uint32_t convert_length;
extern uint16_t convert_offset;

struct ConversionCells {
    uint8_t format;
    uint32_t length;
    uint16_t offset;
    uint32_t source;
    uint16_t destination;
};
// The cells as they stand (the callers that convert for their own purposes
// keep them and restore them afterwards).
ConversionCells conversion_cells_keep();
void conversion_cells_restore(const ConversionCells& cells);
void conversion_cells_set(uint8_t format, uint32_t length, const void* source, uint16_t destination,
                          uint16_t offset = 0);

// Converts by the cells; formats other than 2, 4, 8 and 9 do nothing. The
// source must lie in EmuMemory: bytes past the block read 0, a source outside
// it converts nothing; a length past the staging image is cut to it.
void vram_convert_tiles();

// The staging image's rows (64 bytes each, rows of sixteen tiles) at (x, y)
// with their mirrored copies (Algorithms of the conversion): rows that fit
// before row 128 of the page (384 in page row 1), the rest from the top of the
// next page column, stopping at x 768.
void upload_tile_block(const uint8_t* staging, int32_t x, int32_t y, int32_t rows);

}  // namespace morevant
