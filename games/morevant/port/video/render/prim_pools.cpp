/*
 * Holds the one set of primitives that the renderers rewrite and link, and gives it the values
 * that stay fixed between frames. video_pools_init clears it and then fills both buffer halves.
 * The layers' cells, clips and environment packets get only zeroes here, so they have to be set up
 * elsewhere before a draw links them.
 */
#include "games/morevant/port/video/render/prim_pools.h"

#include <cstring>

#include "shell/platform/psx/vram.h"

namespace morevant {

PrimPools pools;

namespace {

void textured_quad(PsxPolyFT4& q, uint16_t tpage) {
    q = PsxPolyFT4{};
    psx_prim_init_poly_ft4(&q);
    // 128 leaves the texture's colours unchanged when the quad is drawn.
    q.r = q.g = q.b = 128;
    q.tpage = tpage;
}

// The capture's piece (column, row) of 64 x 64 texels: u column x 64 to + 63,
// v row x 64 + 1 to row x 64 + 64 (the bottom row's lower v 231).
void zoom_piece(PsxPolyFT4& q, int column, int row) {
    textured_quad(q, kCapturePage);
    // The last column ends at u 255 because 256 does not fit the byte: piece (3, 3) covers u 192
    // to 255 and v 193 to 231.
    const int u0 = column * 64, u1 = u0 + 63, v0 = row * 64 + 1, v1 = row == 3 ? 231 : row * 64 + 64;
    q.u0 = q.u2 = static_cast<uint8_t>(u0);
    q.u1 = q.u3 = static_cast<uint8_t>(u1);
    q.v0 = q.v1 = static_cast<uint8_t>(v0);
    q.v2 = q.v3 = static_cast<uint8_t>(v1);
}

}  // namespace

void video_pools_init() {
    std::memset(&pools, 0, sizeof pools);
    for (int half = 0; half < 2; ++half) {
        for (int i = 0; i < kSpriteEntries; ++i) {
            psx_prim_init_sprite(&pools.sprites[half][i]);
            psx_prim_init_tpage(&pools.sprite_pages[half][i], 0, 0, 10);
        }
        for (int n = 0; n < kStripCells; ++n) {
            PsxSprite8& s = pools.strip[half][n];
            psx_prim_init_sprite8(&s);
            // Cell 33 lands at (8, 16): column 1, row 1, with the strip starting 8 lines down.
            s.x = static_cast<int16_t>(n % kStripColumns * 8);
            s.y = static_cast<int16_t>(n / kStripColumns * 8 + 8);
        }
        PsxTile& bar = pools.bars[half];
        psx_prim_init_tile(&bar);
        bar.x = 0, bar.y = 40, bar.w = 258, bar.h = 8;
        for (int k = 0; k < kZoomQuads; ++k) zoom_piece(pools.zoom[half][k], k % 4, k / 4);
        for (PsxPolyFT4& t : pools.strip_templates[half]) textured_quad(t, kCapturePage);
        for (PsxPolyFT4& t : pools.strips[half]) textured_quad(t, kCapturePage);
        psx_prim_init_tile(&pools.window[half]);
        psx_prim_init_tile(&pools.hdma[half]);
        psx_prim_init_tpage(&pools.zoom_page[half], 0, 0, kCapturePage);
    }
    psx_prim_init_tpage(&pools.strip_page, 0, 0, 27);
    psx_prim_init_tile(&pools.white_box);
    pools.white_box.w = pools.white_box.h = 256;
    pools.white_box.r = pools.white_box.g = pools.white_box.b = 255;
    for (PsxPolyFT4& q : pools.grid) psx_prim_init_poly_ft4(&q);
}

}  // namespace morevant
