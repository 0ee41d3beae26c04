// Our opening's background pictures in the program image's bank 01 (a VRAM
// block's long source reaches the ROM image's banks 00-05 only): a set of
// sixteen 4-bit tiles and four maps: the night with its hills (the first
// screen, the group leader's), the dusk (the second), the wall (the third,
// the presentation leader's) on background 1 and the far sky behind the
// wall on background 2, which the presentation leader scrolls with it. A
// map is the first 32 rows of a 64-column map (background 1's at VRAM word
// 0, 64 x 64; background 2's at 0x1000, 64 x 32): its left 32 x 32 screen,
// then its right one, 2048 words; a map word names tile set tile k as tile
// base + k (the first and third screens take the set to VRAM 0x4000, the
// layers' tiles from 512; the second to 0x2000, its tiles from 0) in
// background palette 7, whose colours 1-15 the opening's palette sets give.
// The wall's sky is clear: the far sky shows there.
#pragma once
#include <cstdint>
#include <vector>

namespace morevant::writer {

constexpr uint32_t kOpeningPictureBank = 0x01;
constexpr uint32_t kOpeningPictures = 4;  // the night, the dusk, the wall, the far sky
constexpr uint32_t kOpeningMapAt[kOpeningPictures] = {0xC000, 0xD000, 0xE000, 0xF000};
constexpr uint32_t kOpeningMapWords = 0x800;
constexpr uint32_t kOpeningMapColumns = 64, kOpeningMapRows = 32;
constexpr uint32_t kOpeningTilesAt = 0xB800;
constexpr uint32_t kOpeningTiles = 16;  // tile 0 clear
constexpr uint32_t kOpeningTileWords = 16 * kOpeningTiles;
constexpr uint16_t kOpeningTileBase[kOpeningPictures] = {512, 0, 512, 512};
constexpr uint32_t kOpeningPalette = 7;

// The opening's palette sets (the three screens' and the presentation's).
constexpr uint32_t kOpeningPaletteSets[4] = {14, 15, 16, 18};

// The colour (15 bits: red, green, blue from bit 0) of index i (1-15) of
// background palette 7 in the opening's sets; 0 for index 0.
constexpr uint16_t opening_colour(uint32_t i) {
    constexpr uint8_t kRgb[16][3] = {
        {0, 0, 0},     {2, 2, 8},     {6, 8, 18},    {14, 12, 22}, {31, 31, 28}, {8, 6, 14},
        {4, 10, 6},    {6, 18, 6},    {14, 26, 10},  {14, 9, 4},   {9, 5, 2},    {16, 16, 17},
        {24, 24, 25},  {8, 8, 10},    {31, 28, 12},  {31, 16, 6}};
    return i < 16 ? static_cast<uint16_t>(kRgb[i][0] | kRgb[i][1] << 5 | kRgb[i][2] << 10) : 0;
}

// Tile k's colour index at pixel x, y (0-7).
uint8_t opening_tile_pixel(uint32_t k, uint32_t x, uint32_t y);
// The tile set tile of picture n (0-3) at map column c (0-63), row r (0-31)
// (0, clear, only in the wall's sky).
uint32_t opening_tile(uint32_t n, uint32_t c, uint32_t r);
// Picture n's colour index at pixel x (0-511), y (0-255).
uint8_t opening_picture_pixel(uint32_t n, uint32_t x, uint32_t y);
// Picture n's map word at column c, row r, and its word index in the map.
uint16_t opening_map_word(uint32_t n, uint32_t c, uint32_t r);
constexpr uint32_t opening_map_index(uint32_t c, uint32_t r) { return (c >= 32 ? 0x400 : 0) + 32 * r + c % 32; }

void put_opening_pictures(std::vector<uint8_t>& image);

}  // namespace morevant::writer
