/*
 * Draws one 16 x 16 figure from rows of digit characters and claims its tiles throughout both
 * sprite pages. The tile writer and the pixel count both read the picture through
 * scene_figure_pixel, so a change to the rows reaches both.
 */
#include "games/morevant/data/writer/scene_sprite_tiles.h"

#include "games/morevant/data/writer/planar_tiles.h"

namespace morevant::writer {

namespace {

// The figure: 1 the outline, 2 the body, 3 the face.
constexpr const char* kFigure[16] = {
    "......1111......", ".....122221.....", ".....133331.....", ".....122221.....",
    "......1221......", "....11222211....", "...1222222221...", "..122122221221..",
    "..12.122221.21..", "..11.122221.11..", ".....122221.....", ".....12..21.....",
    ".....12..21.....", ".....12..21.....", "....122..221....", "....111..111....",
};

}  // namespace

uint8_t scene_figure_pixel(uint32_t x, uint32_t y) {
    // The coordinates are unsigned, so a negative value wraps to a large one and is also caught
    // here before it can index the rows.
    if (x >= 16 || y >= 16) return 0;
    const char c = kFigure[y][x];
    return c == '.' ? 0 : static_cast<uint8_t>(c - '0');
}

uint32_t scene_figure_pixels() {
    uint32_t n = 0;
    for (uint32_t y = 0; y < 16; ++y)
        for (uint32_t x = 0; x < 16; ++x) n += scene_figure_pixel(x, y) != 0;
    return n;
}

// Tile t of a page is the quarter (t mod 2, t / 16 mod 2) of the figure.
void put_scene_sprite_tiles(std::vector<uint8_t>& image) {
    for (uint32_t page_at : kSceneSpritePageAt) {
        for (uint32_t t = 0; t < kSceneSpritePageBytes / kPlanarTileBytes; ++t) {
            // Tile 17 has an odd column and row, giving qx = 8 and qy = 8, the lower right
            // quarter; tile 32 starts a new figure.
            const uint32_t qx = 8 * (t % 2), qy = 8 * ((t / 16) % 2);
            for (uint32_t y = 0; y < 8; ++y) {
                uint8_t colours[8];
                for (uint32_t x = 0; x < 8; ++x) colours[x] = scene_figure_pixel(qx + x, qy + y);
                claim_planar_row(image, kSceneSpriteBank, page_at + kPlanarTileBytes * t, y, colours,
                                 "scene sprite tiles");
            }
        }
    }
}

}  // namespace morevant::writer
