// Our letters in the text layer's font tiles (layer 1's 8 x 8 cells), at the
// tile numbers the program's writers use: the first half of the font by
// character code (tiles 0-9 also the eight-digit writer's digits, 16 and 32
// blank), the small font's second half (tile 0x80 + character; 0x80-0x89 the
// digits), the large digits (2 x 2 cells from 576, 578, ... 590, 608, 610;
// 612 the blank) and the 2 x 2 characters of the name entry (the program's
// table: the letters, blank, "!", "?", ".", "-", "&", END and BACK). A 2 x 2
// character with first tile t takes t and t + 1 above, t + 16 and t + 17
// below. The letters are pen kFontInk with a pen kFontShadow edge on clear
// (pen 15); bank 1's palettes give those pens the same light and dark colour.
#pragma once
#include <array>
#include <cstdint>
#include <map>

namespace tallowmere {

constexpr uint8_t kFontInk = 13, kFontShadow = 14, kFontClear = 15;

// An 8 x 8 cell's pens, rows of 8.
using FontCell = std::array<uint8_t, 64>;

// The font's cells by tile number (the code word less 0xC000).
const std::map<int, FontCell>& text_font_cells();

// Where a tile number's cell lies in the texture pages: page, 16 x 16 tile of
// the page, and the half of it (0 the top 8 rows, 1 the bottom), its left 8
// columns (the layer's code is 0xC000 + the tile number).
struct FontCellPlace {
    int page, tile, half;
};
constexpr FontCellPlace font_cell_place(int tile_number) {
    const int code = (0xC000 + tile_number) & 0xFFFF;
    return {code / 512, (code >> 1) & 255, code & 1};
}

// The 2 x 2 characters' first tiles by name code 0-33 (the program's table).
constexpr int kLargeCharacters = 34;
constexpr uint16_t kLargeCharacterTiles[kLargeCharacters] = {
    3400, 3402, 3404, 3406, 3432, 3434, 3436, 3438, 3456, 3458, 3460, 3462, 3464, 3466, 3468, 3470, 3488,
    3492, 3494, 3496, 3498, 3500, 3502, 3520, 3522, 3524, 4238, 4462, 3528, 3490, 3566, 3526, 4302, 4270,
};
// The large digits' first tiles.
constexpr uint16_t kLargeDigitTiles[10] = {576, 578, 580, 582, 584, 586, 588, 590, 608, 610};
constexpr uint16_t kLargeBlankTile = 612;

}  // namespace tallowmere
