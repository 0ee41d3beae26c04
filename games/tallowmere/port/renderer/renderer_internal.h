// What the renderer's files share within one frame: the priority batch, the
// stencil request, the counts, and the drawing of one textured rectangle.
#pragma once
#include <cstdint>

#include "games/tallowmere/port/renderer/renderer.h"

namespace tallowmere::render {

constexpr int32_t kPages = 128;
constexpr int32_t kPageBytes = 0x8000;
constexpr int32_t kBatchCapacity = 2048;
constexpr int32_t kSpriteItems = 256;
constexpr int16_t kDepth = static_cast<int16_t>(0x8000);

struct BatchItem {
    int32_t x, y;
    int16_t fine_x, fine_y;
    uint16_t code, attribute;
};

struct FrameState {
    BatchItem batch[kBatchCapacity];
    int32_t batch_count;
    int32_t batch_kind;     // 0, 1, 2: layers 1, 2, 3
    int32_t sprites_order;  // the argument of the layer drawn right before the sprites
    bool stencil_request;
    RenderCounts counts;
};
extern FrameState g_frame;

// The texture page, or null for a page number past the last (counted).
const uint8_t* page_texels(uint32_t page);

// A w x h rectangle of the bound page and colour table at (x, y) from texels
// (u, v), mirrored as asked, as one sprite command. `rows` draws only the
// texel rows from `first_row` on (line-scroll strips): h lines high at y.
void draw_rect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t u, int32_t v, bool mirror_x, bool mirror_y);

// The tile-map layouts: byte offset of cell (column, row) of a 64 x 64 map
// in pages of `rows_per_page` rows, `column_bytes` per column.
inline uint32_t map_cell_offset(int32_t column, int32_t row, int32_t rows_per_page) {
    const int32_t page = row / rows_per_page, r = row % rows_per_page;
    return static_cast<uint32_t>(page * 64 * rows_per_page * 4 + column * rows_per_page * 4 + r * 4);
}

}  // namespace tallowmere::render
