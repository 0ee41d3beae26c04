/*
 * Draws four tile maps and their shared tile set from arithmetic on columns, rows and pixels, then
 * packs both into the program image. Maps and tiles meet only in the Tile numbers: opening_tile
 * picks a number for a map cell, and opening_tile_pixel turns it into colour indices.
 * put_opening_pictures writes the two separately, while opening_picture_pixel joins them to give a
 * picture's pixel directly. Nothing here keeps state, so the same arguments give the same picture.
 */
#include "games/morevant/data/writer/opening_pictures.h"

#include "games/morevant/data/writer/planar_tiles.h"

namespace morevant::writer {

namespace {

// The colours: 1 the night, 2 the sky, 3 the horizon, 4 a star, 5 the far
// hills, 6 dark green, 7 green, 8 light green, 9 earth, 10 dark earth, 11
// stone, 12 light stone, 13 dark stone, 14 yellow, 15 orange.
enum Tile : uint32_t {
    // The order is the tile's place in the stored set, so a move changes the map words too. kClear
    // must stay 0, as the writer skips tile 0.
    kClear, kNight, kSky, kHorizon, kStar, kFarHill, kGrass, kEarth, kNearHill,
    kStone, kWindow, kGlow, kDither, kMoon, kBattlement, kHillStep,
};

// The far hills' top row at column c (a ridge every 16 columns, a peak every
// 23).
uint32_t far_hill_top(uint32_t c) {
    // A triangle wave: 0 up to 7 over eight columns, then back down. Column 23 has ridge 7 and
    // starts a peak, so its top is 18 - 3 - 3 = 12, the highest the hills reach.
    const uint32_t ridge = c % 16 < 8 ? c % 8 : 7 - c % 8;
    return 18 - ridge / 2 - (c % 23 < 4 ? 3 : 0);
}
uint32_t near_hill_top(uint32_t c) { return 19 + (c * 5) % 4 - (c % 13 < 3 ? 2 : 0); }

// Each row has one star every 17 columns, six columns further on than in the row above: 0, 17, 34
// in row 0, then 6, 23, 40 in row 1.
bool star_at(uint32_t c, uint32_t r) { return (c * 13 + r * 7) % 17 == 0; }

uint32_t night(uint32_t c, uint32_t r) {
    if (r >= 25) return kEarth;
    if (r == 24) return kGrass;
    const uint32_t top = far_hill_top(c);
    if (r >= top) return kFarHill;
    if (r + 1 == top && c % 3 == 0) return kHillStep;
    // Tested before the star rows, which would otherwise take rows 3 and 4 first.
    if ((c == 40 || c == 41) && (r == 3 || r == 4)) return kMoon;
    if (r < 10) return star_at(c, r) ? kStar : kNight;
    return r < 13 ? kSky : kHorizon;
}

uint32_t dusk(uint32_t c, uint32_t r) {
    if (r >= 24) return kEarth;
    if (r == 23) return kGrass;
    if (r >= near_hill_top(c)) return kNearHill;
    if (r < 6) return kSky;
    if (r < 10) return kHorizon;
    return r < 14 ? kDither : kGlow;
}

uint32_t wall(uint32_t c, uint32_t r) {
    if (r >= 25) return kEarth;
    if (r == 24) return kGrass;
    if (r < 6) return kClear;
    if (r == 6) return c % 4 < 2 ? kBattlement : kClear;
    const bool window_column = c % 8 == 3 || c % 8 == 4;
    const bool window_row = (r >= 10 && r <= 12) || (r >= 16 && r <= 18);
    return window_column && window_row ? kWindow : kStone;
}

// The far sky: stars of their own, the moon; the horizon low down, behind
// the wall.
uint32_t far_sky(uint32_t c, uint32_t r) {
    if ((c == 20 || c == 21) && (r == 2 || r == 3)) return kMoon;
    if (r < 12) return (c * 11 + r * 5) % 13 == 0 ? kStar : kNight;
    return r < 20 ? kSky : kHorizon;
}

}  // namespace

uint8_t opening_tile_pixel(uint32_t k, uint32_t x, uint32_t y) {
    if (x >= 8 || y >= 8) return 0;
    switch (k) {
        case kNight: return 1;
        case kSky: return 2;
        case kHorizon: return 3;
        case kStar: return (x == 3 && y >= 2 && y <= 4) || (y == 3 && x >= 2 && x <= 4) ? 4 : 1;
        case kFarHill: return 5;
        case kGrass: return y < 2 ? 8 : 7;
        case kEarth: return (x + 3 * y) % 5 == 0 ? 10 : 9;
        case kNearHill: return 6;
        case kStone:
            // The upright joint is at x 7 in the upper half and x 3 in the lower, which staggers
            // the courses. Joints come before the light top row, so pixel (7, 0) is 13, not 12.
            if (y == 7 || x == (y < 4 ? 7u : 3u)) return 13;
            return y == 0 ? 12 : 11;
        case kWindow: return x == 0 || x == 7 || y == 0 || y == 7 ? 13 : 14;
        case kGlow: return 15;
        case kDither: return (x + y) % 2 == 0 ? 14 : 15;
        case kMoon: return 14;
        case kBattlement: return 12;
        case kHillStep: return y < 4 ? 1 : 5;
        default: return 0;
    }
}

uint32_t opening_tile(uint32_t n, uint32_t c, uint32_t r) {
    if (c >= kOpeningMapColumns || r >= kOpeningMapRows) return kClear;
    switch (n) {
        case 0: return night(c, r);
        case 1: return dusk(c, r);
        case 2: return wall(c, r);
        case 3: return far_sky(c, r);
        default: return kClear;
    }
}

uint8_t opening_picture_pixel(uint32_t n, uint32_t x, uint32_t y) {
    return opening_tile_pixel(opening_tile(n, x / 8, y / 8), x % 8, y % 8);
}

uint16_t opening_map_word(uint32_t n, uint32_t c, uint32_t r) {
    const uint32_t k = opening_tile(n, c, r);
    // A clear cell is word 0 without base or palette, and the test on n also guards the table
    // index below. A star in picture 0 gives (512 + 4) | 7 << 10 = 0x1E04.
    if (k == kClear || n >= kOpeningPictures) return 0;
    return static_cast<uint16_t>((kOpeningTileBase[n] + k) | kOpeningPalette << 10);
}

void put_opening_pictures(std::vector<uint8_t>& image) {
    for (uint32_t k = 1; k < kOpeningTiles; ++k)
        for (uint32_t y = 0; y < 8; ++y) {
            // A plane byte takes one bit from each of the eight pixels, so the whole row is
            // gathered before it is claimed.
            uint8_t colours[8];
            for (uint32_t x = 0; x < 8; ++x) colours[x] = opening_tile_pixel(k, x, y);
            claim_planar_row(image, kOpeningPictureBank, kOpeningTilesAt + kPlanarTileBytes * k, y, colours,
                             "opening tiles");
        }
    for (uint32_t n = 0; n < kOpeningPictures; ++n)
        for (uint32_t r = 0; r < kOpeningMapRows; ++r)
            for (uint32_t c = 0; c < kOpeningMapColumns; ++c)
                rom_claim16(image, kOpeningPictureBank, kOpeningMapAt[n] + 2 * opening_map_index(c, r),
                            opening_map_word(n, c, r), "opening maps");
}

}  // namespace morevant::writer
