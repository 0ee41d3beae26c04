// The status strip's glyphs in play: 2 bits a pixel, 16 bytes a tile, one
// tile a character 0x00-0x5F (the strip's words name character c as tile
// 0x180 + c, its digits as characters 0-9), a letter in colour 1 on a cell
// of colour 3, so that it reads on any stage. The data writer lays them in
// the program image at $05:A800; the stage's VRAM upload record 5 takes them
// to VRAM word 0x5C00, where the strip's texture page has tiles 0x80-0xDF
// (the strip's map follows at 0x5F00). The strip leaves out every cell of
// tile 0x1C5, the blank the status display draws, which is character 'E':
// its 'E' is character 0x5F.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kStatusFontBank = 0x05, kStatusFontAt = 0xA800;
constexpr uint32_t kStatusFontCharacters = 0x60;
constexpr uint32_t kStatusFontTileBytes = 16;
constexpr uint16_t kStatusFontVram = 0x5C00;
constexpr uint8_t kStatusLetterColour = 1, kStatusCellColour = 3;
constexpr uint8_t kStatusE = 0x5F;
// The character the strip's words name for c.
constexpr uint8_t status_character(char c) { return c == 'E' ? kStatusE : static_cast<uint8_t>(c); }

}  // namespace morevant
