// The renderer's palettes and graphics, loaded into video memory once at
// start from the module's art.
#include <vector>

#include "games/pellam/data/art.h"
#include "games/pellam/port/renderer.h"
#include "shell/platform/psx/inert.h"
#include "shell/platform/psx/vram.h"

namespace pellam {
namespace {

// Builds the palettes from the art's lookup tables, copies the images into video memory and
// records the palette ids the renderer uses. The areas are laid out side by side: tile images take
// x 320 to 383 in the upper 256 lines with their palettes from x 384, and sprite images take x 320
// to 447 in the lower 256 with theirs from x 448. Moving one constant can make an upload overwrite
// its neighbour.
constexpr int kImageUnits = 32;
constexpr int kImageLines = 128;
constexpr int kTilePaletteX = 384;
constexpr int kSpritePaletteX = 448;
constexpr int kSpritePaletteRow = 256;
constexpr int kPortPaletteX = 416;
constexpr int kPaletteRows = 256;

// A 32 x 128 piece of a page, uploaded at (x, y).
void upload_piece(const uint16_t* page, int unit_x, int line_y, int x, int y) {
    // This buffer is freed on return, so the upload must be done with it by then; the sync stands
    // before the end for that.
    std::vector<uint16_t> piece(kImageUnits * kImageLines);
    for (int line = 0; line < kImageLines; ++line)
        for (int unit = 0; unit < kImageUnits; ++unit)
            piece[line * kImageUnits + unit] = page[(line_y + line) * kPageUnits + unit_x + unit];
    const PsxRect r{static_cast<int16_t>(x), static_cast<int16_t>(y), kImageUnits, kImageLines};
    psx_vram_load_image(&r, piece.data());
    psx_draw_sync(0);
}

}  // namespace

void graphics_init() {
    const GameArt& art = game_art();
    uint16_t sprite_palettes[32][16];
    // Palette 3, colour 2 reads sprite_lookup[26] and adds 16 to reach its colour. Colours 8 to 15
    // are filled with colour 0.
    for (int c = 0; c < 32; ++c)
        for (int j = 0; j < 16; ++j)
            sprite_palettes[c][j] = j < 8 ? art.colour_table[16 + art.sprite_lookup[8 * c + j]] : art.colour_table[0];
    uint16_t tile_palettes[64][16];
    // Palette 5 uses tile_lookup[20] to [23] for its first four colours; the other twelve repeat
    // the colour of tile_lookup[0], the same for every palette.
    for (int p = 0; p < 64; ++p)
        for (int k = 0; k < 16; ++k)
            tile_palettes[p][k] = art.colour_table[k < 4 ? art.tile_lookup[4 * p + k] : art.tile_lookup[0]];

    for (int i = 0; i < 2; ++i) {
        upload_piece(art.tiles, kImageUnits * i, 0, 320 + kImageUnits * i, 0);
        upload_piece(art.tiles, kImageUnits * i, kImageLines, 320 + kImageUnits * i, kImageLines);
    }
    for (int i = 0; i < 4; ++i) {
        // Columns 0 and 1 come from the first sprite page, 2 and 3 from the second.
        const uint16_t* page = art.sprites[i / 2];
        upload_piece(page, kImageUnits * (i % 2), 0, 320 + kImageUnits * i, 256);
        upload_piece(page, kImageUnits * (i % 2), kImageLines, 320 + kImageUnits * i, 256 + kImageLines);
    }
    for (const PortImage& img : art.port_images) {
        const PsxRect r{img.x, img.y, img.w, img.h};
        psx_vram_load_image(&r, img.pixels);
        psx_draw_sync(0);
    }
    psx_image_upload_done();

    // The 64 tile palettes repeat four times and the 32 sprite palettes eight times, so each of
    // the 256 rows is filled: row 70 holds palette 6 of both kinds.
    for (int row = 0; row < kPaletteRows; ++row) {
        psx_load_clut16(tile_palettes[row % 64], kTilePaletteX, row);
        psx_load_clut16(sprite_palettes[row % 32], kSpritePaletteX, kSpritePaletteRow + row);
    }
    for (int row = 0; row < kPortPalettes; ++row) psx_load_clut16(art.port_palettes[row], kPortPaletteX, row);
    psx_clut_upload_done();

    for (int i = 0; i < 256; ++i) {
        renderer.sprite_palette_ids[i] = psx_clut_id(kSpritePaletteX, kSpritePaletteRow + i);
        for (auto& table : renderer.tile_palette_tables) table[i] = {psx_clut_id(kTilePaletteX, i), 0, 0, 0, 0};
    }
}

}  // namespace pellam
