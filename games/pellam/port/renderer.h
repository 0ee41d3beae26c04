// The renderer: the program's tile and sprite memory and the port's own text
// overlay turned into console-style primitives in an ordering table, once a
// frame, drawn into an emulated display of 256 x 240 that the platform layer
// composes onto the screen. Two frame buffers are used in turn. Also the
// brightness (fades), the border masks, the buffer swap and the set-up of the
// palettes and graphics.
#pragma once
#include <cstdint>

#include "shell/platform/draw/env.h"
#include "shell/platform/psx/prim.h"

namespace pellam {

constexpr int kOtSlots = 16;
constexpr int kOtTiles = 1;     // tile layer and sprites
constexpr int kOtOverlay = 3;   // port overlay and blink panel
constexpr int kOtMasks = 7;     // border masks
constexpr int kTileChains = 4;
constexpr int kTileChainLength = 1110;  // 30 rows of 37
constexpr int kTileSprites = kTileChains * kTileChainLength;
constexpr int kLayerRows = 30;
constexpr int kLayerColumns = 37;
constexpr int kBrightTileSprites = 1270;
constexpr int kMapRows = 32;
constexpr int kMapColumns = 64;
constexpr uint16_t kMapBlank = 0x0010;
constexpr int kOverlayColumns = 32;
constexpr int kOverlayRows = 32;
constexpr uint16_t kOverlayEmpty = 0xFFFF;
constexpr uint16_t kNoPalette = 0xFFFF;
constexpr int kPoolBytes = 96 * 1024;

struct FrameBuffer {
    PsxDrawEnv draw;
    PsxDispEnv disp;
    uint32_t ot[kOtSlots];
    PsxSprite8 tiles[kTileSprites];
    PsxTile masks[4];
    alignas(4) uint8_t pool[kPoolBytes];  // the frame's other primitives
    int32_t pool_used;
};

// One entry of a tile palette table.
struct TilePalette {
    uint16_t clut;
    uint8_t u, v;        // texture offsets (0 in this module)
    int16_t x, y;        // position offsets; only entry 0's are read
};

struct OverlayCell {
    uint16_t code;       // 0xFFFF empty
    uint16_t attribute;
};

struct RendererState {
    FrameBuffer buffers[2];
    int32_t buffer_parity;   // index of the buffer being filled
    uint8_t brightness;      // the port's own primitives
    uint8_t sprite_brightness;  // sprites and tile sprites
    uint8_t frame_counter_a, frame_counter_b;
    uint16_t tile_maps[2][kMapRows * kMapColumns];  // map A then map B, one block
    TilePalette tile_palette_tables[2][256];
    uint16_t sprite_palette_ids[256];
    OverlayCell overlay[kOverlayRows][kOverlayColumns];
    int32_t tile_layer_counts[2][2];
};

extern RendererState renderer;

void render_frame();
void frame_present();
void frame_swap();
void border_masks_draw();
void brightness_set(uint8_t c);
void video_init();
void graphics_init();
void tile_pools_init();
void tile_maps_clear();
void tile_ram_clear();
void tile_rows_clear();
void sprite_ram_clear();
void overlay_put(int column, int row, uint16_t code, uint16_t attribute);
void overlay_clear(int column, int row, int count);
void overlay_rows_clear();
void overlay_marks_draw();

// The buffer being filled this frame.
FrameBuffer& current_buffer();

}  // namespace pellam
