// The renderers' primitive pools: fixed arrays in console memory, one half
// per buffer index, initialised once at start-up (video_pools_init) and again
// by reset_tile_prims; the renderers only rewrite position, size, texture and
// CLUT fields and relink. Colour fields belong to apply_brightness.
#pragma once
#include <cstdint>

#include "shell/platform/psx/prim.h"

namespace morevant {

constexpr int kLayerColumns = 33;
constexpr int kLayerRows = 29;
constexpr int kLayerCells = kLayerColumns * kLayerRows;  // 957
constexpr int kSpriteEntries = 128;
constexpr int kStripColumns = 32;
constexpr int kStripRows = 5;
constexpr int kStripCells = kStripColumns * kStripRows;  // 160
constexpr int kZoomQuads = 16;                            // 4 x 4 pieces of 64 x 64
constexpr int kRotatedStrips = 4;
constexpr int kGridQuads = 41 * 41;                       // 1681

// One background layer: a sprite and a texture-page primitive per cell.
struct LayerPool {
    PsxSprite cells[2][kLayerCells];
    PsxTPagePrim pages[2][kLayerCells];
};

struct PrimPools {
    LayerPool layers[3];  // BG1, BG2, BG3
    PsxSprite sprites[2][kSpriteEntries];
    PsxTPagePrim sprite_pages[2][kSpriteEntries];
    PsxSprite8 strip[2][kStripCells];
    PsxTPagePrim strip_page;           // page 27: (704, 256)
    PsxTile bars[2];                   // black, 258 x 8 at (0, 40)
    PsxPolyFT4 zoom[2][kZoomQuads];    // the title's zoomed capture
    PsxPolyFT4 strip_templates[2][2];  // the rotated plane's strips, 15-bit page (320, 0)
    PsxPolyFT4 strips[2][kRotatedStrips];
    PsxPolyFT4 grid[kGridQuads];       // the rotated grid of scenes 3 and 4
    PsxTile window[2];                 // the window rectangle of each buffer
    PsxTile hdma[2];                   // the HDMA rectangle of each buffer
    PsxTile white_box;                 // scene 1: 256 x 256 at (0, 0), white
    PsxDrawAreaPrim clips[2][2];       // the first clip and the clip reset of each buffer
    PsxEnvPrim offscreen[2];           // drawing into (320, 0) and (320, 256)
    PsxEnvPrim own_env[2];             // drawing back into the buffer's own area
    PsxTPagePrim zoom_page[2];         // 15-bit page (320, 0) for the capture's quads
};

extern PrimPools pools;

// Texture-page words of the pools.
constexpr uint16_t kCapturePage = 2 << 7 | 5;  // 15-bit, (320, 0)

// The pools as start-up prepares them: codes, the fixed positions of the
// status strip, the bars and the capture's pieces, page words, colour 0
// unless given (the layers' cells as reset_tile_prims leaves them).
void video_pools_init();

}  // namespace morevant
