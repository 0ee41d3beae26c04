// The palettes and the three scroll layers: board colour words into 4444
// colour tables, each layer's visible cells as one sprite each (layer 2 in
// line-scroll strips), the priority batch of the layer drawn right before the
// sprites, and layer 1's stencil over the sprites.
#include "console/graphics/gu.h"
#include "games/tallowmere/port/renderer/renderer.h"
#include "games/tallowmere/port/renderer/renderer_internal.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/port/startup.h"
#include "games/tallowmere/port/texture_pages.h"
#include "games/tallowmere/program/kernel/task_kernel.h"

namespace gu = console::gu;

namespace tallowmere {

using render::g_frame;

// A source word's top nibble is a brightness b that scales the other three nibbles by b / 15. For
// 0x8F84, b is 8, so red 15 becomes 8, green 8 becomes 4 and blue 4 becomes 2; the result is
// 0xF248, with red now in the lowest nibble and alpha full.
void palette_convert(uint16_t* destination, const uint16_t* source, int32_t count) {
    for (int32_t p = 0; p < count; ++p, destination += 16, source += 16) {
        for (int i = 0; i < 15; ++i) {
            const uint32_t w = source[i], b = w >> 12;
            const uint32_t r = ((w >> 8) & 15) * b / 15;
            // Green and blue are scaled in place, so the division leaves fraction bits below their
            // nibble; the mask drops them before they spill into the neighbouring colour.
            const uint32_t g = ((w & 0xF0) * b / 15) & 0xF0;
            const uint32_t bl = (((w & 15) << 8) * b / 15) & 0xF00;
            destination[i] = static_cast<uint16_t>(r | g | bl | 0xF000);
        }
        // Entry 15 gets alpha 0 whatever the source holds, so under video_init's source-alpha
        // blend it leaves the picture beneath unchanged.
        destination[15] = 0;
    }
}

void palettes_convert() {
    uint32_t ram = M68kIo.palette_ram;
    if (!image_contains(ram, kPaletteBytes)) ram = image_address(kImagePalette);
    // A bank is 32 tables of 16 two-byte words, hence the 0x400 step. Sprites use bank 0 and
    // layers 1 to 3 the bank of their own number.
    for (int k = 0; k < 4; ++k)
        palette_convert(&ClutBank[k][0][0], reinterpret_cast<const uint16_t*>(m68k_host(ram + 0x400u * k)), 32);
}

namespace {

struct LayerShape {
    int32_t layer;          // 1, 2, 3
    int32_t size;           // tile size in pixels
    int32_t rows_per_page;  // map rows in one map page
    uint16_t enable_bit;
};
// Sizes must be powers of two, because layer_draw masks with size - 1. Size times rows_per_page is
// 256 in each entry, so a map page is 256 pixels high.
constexpr LayerShape kLayers[3] = {{1, 8, 32, 0x20}, {2, 16, 16, 0x08}, {3, 32, 8, 0x10}};

struct TileSource {
    uint32_t page;
    int32_t u, v;
};

TileSource tile_source(int32_t layer, uint32_t n) {
    switch (layer) {
        case 1:
            // Bit 0 picks the upper or lower 8 lines of a 16-line cell, and the next bits pick
            // column and row: tile 35 is on page 0 at u 16, v 24.
            return {n / 512, static_cast<int32_t>(16 * ((n >> 1) & 15)),
                    static_cast<int32_t>(16 * ((n >> 5) & 15) + 8 * (n & 1))};
        case 2:
            return {n >> 8, static_cast<int32_t>(16 * (n & 15)), static_cast<int32_t>(n & 0xF0)};
        default:
            // n & 0x38 is already the tile row times 8, so 4 times that is the row in texels: tile
            // 75 is on page 1 at u 96, v 32.
            return {n / 64, static_cast<int32_t>(32 * (n & 7)), static_cast<int32_t>(4 * (n & 0x38))};
    }
}

void scroll_of(int32_t layer, int32_t* sx, int32_t* sy, uint32_t* map) {
    const M68kIoBlock& io = M68kIo;
    switch (layer) {
        case 1:
            *sx = io.scroll1_x, *sy = io.scroll1_y, *map = io.scroll1_map;
            break;
        case 2:
            *sx = io.scroll2_x, *sy = io.scroll2_y, *map = io.scroll2_map;
            break;
        default:
            *sx = io.scroll3_x, *sy = io.scroll3_y, *map = io.scroll3_map;
            break;
    }
}

// Layer 2's 256 line offsets, or null when line scroll is off or its table
// does not lie inside the image (the reset and layer_enable point it at the
// image's line-scroll area).
const uint16_t* line_offsets() {
    const M68kIoBlock& io = M68kIo;
    if ((io.video_control & 1) == 0 || io.scroll2_map_b == 0) return nullptr;
    const uint32_t start = io.scroll2_map_b + 2u * io.scroll2_row + 32u;
    // The whole 512-byte run is checked once here, so layer_draw can index it by y (0 to 240) plus
    // 16 lines without another test.
    if (!image_contains(start, 2 * 256)) return nullptr;
    return reinterpret_cast<const uint16_t*>(m68k_host(start));
}

// Draws one cell of layer 2 in strips of equal line offsets.
void draw_strips(const uint16_t* offsets, int32_t x, int32_t y, int32_t u, int32_t v, bool mx, bool my) {
    for (int32_t l = 0; l < 16;) {
        const int16_t off = static_cast<int16_t>(offsets[l]);
        int32_t k = 1;
        while (l + k < 16 && static_cast<int16_t>(offsets[l + k]) == off) ++k;
        // A mirrored cell's line l shows texel row 15 - l.
        const int32_t row = my ? 16 - l - k : l;
        render::draw_rect(x - off, y + l, 16, k, u, v + row, mx, my);
        ++g_frame.counts.strips;
        l += k;
    }
}

// Draws one layer's cells and, when `order` equals sprites_order, also records those that must
// reappear over the sprites. It has to run before sprites_draw, which consumes the batch and the
// stencil request, and after palettes_convert, whose tables it binds and copies.
void layer_draw(const LayerShape& shape, int32_t order) {
    const M68kIoBlock& io = M68kIo;
    if ((io.layer_control & shape.enable_bit) == 0) return;
    int32_t sx, sy;
    uint32_t map;
    scroll_of(shape.layer, &sx, &sy, &map);
    if (!image_contains(map, kTileMapBytes)) return;
    const int32_t s = shape.size;
    const int32_t ox = (sx + kBoardLeft) & 0xFFFF, oy = (sy + kBoardTop) & 0xFFFF;
    // The fine offsets are zero or negative, so the first cell starts at or before the edge: with
    // 16-pixel tiles and ox = 35, fx is -3 and the first column is 2.
    const int32_t fx = -(ox & (s - 1)), fy = -(oy & (s - 1));
    const uint16_t empty = empty_tile_code(shape.layer);
    const uint16_t(*bank)[16] = ClutBank[shape.layer];
    const bool before_sprites = order == g_frame.sprites_order;
    const uint16_t* offsets = shape.layer == 2 ? line_offsets() : nullptr;

    for (int32_t x = 0; x < 512; x += s)
        for (int32_t y = 0; y < 256; y += s) {
            // The map is 64 cells each way, and the mask makes it wrap round.
            const int32_t column = ((ox + x) / s) & 63, row = ((oy + y) / s) & 63;
            const uint32_t cell = map + render::map_cell_offset(column, row, shape.rows_per_page);
            const uint16_t code = m68k_read_w(cell), attribute = m68k_read_w(cell + 2);
            const int32_t group = (attribute >> 7) & 3, palette = attribute & 31;
            const uint16_t m = io.priority_masks[group];
            // An empty cell is still processed when bit 15 of its group's mask is set, since on
            // layer 1 that bit asks for the stencil below.
            if (code == empty && (m & 0x8000) == 0) continue;
            bool stencil = false;
            if (before_sprites) {
                g_frame.batch_kind = shape.layer - 1;
                // A zero mask puts no colour over the sprites, so nothing is recorded. Once the
                // batch is full, further cells are still drawn here but are not repeated over the
                // sprites.
                if (m != 0 && g_frame.batch_count < render::kBatchCapacity) {
                    g_frame.batch[g_frame.batch_count++] = {
                        x, y, static_cast<int16_t>(fx), static_cast<int16_t>(fy), code, attribute};
                    // Keeps just the colours whose mask bit is set and makes the rest transparent:
                    // a mask of 0x0006 leaves entries 1 and 2 over the sprites. Cells sharing a
                    // group and palette rebuild the same table.
                    for (int i = 0; i < 16; ++i) PriorityClut[group][palette][i] = (m >> i) & 1 ? bank[palette][i] : 0;
                }
                if (shape.layer == 1 && (m & 0x8000) != 0) {
                    gu::Enable(gu::kStencilTest);
                    // This request makes sprites_draw limit its items to pixels whose stencil is
                    // still 0; it clears the flag afterwards.
                    g_frame.stencil_request = true;
                    stencil = true;
                }
            }
            const TileSource src = tile_source(shape.layer, code);
            const uint8_t* page = render::page_texels(src.page);
            if (page != nullptr) {
                texture_bind(page);
                clut_bind(bank[palette]);
                const bool mx = (attribute & 0x20) != 0, my = (attribute & 0x40) != 0;
                const uint16_t* row_offsets = offsets != nullptr ? offsets + y : nullptr;
                bool plain = true;
                // A cell whose 16 offsets are all zero goes out as one rectangle instead of
                // through draw_strips.
                if (row_offsets != nullptr)
                    for (int l = 0; l < 16 && plain; ++l) plain = row_offsets[l] == 0;
                if (plain)
                    render::draw_rect(x + fx, y + fy, s, s, src.u, src.v, mx, my);
                else
                    draw_strips(row_offsets, x + fx, y + fy, src.u, src.v, mx, my);
            }
            // Switched off per cell, even when the page was null, so that later cells without the
            // mask bit leave the stencil alone.
            if (stencil) gu::Disable(gu::kStencilTest);
        }
    g_frame.counts.batch_kind = g_frame.batch_kind;
    g_frame.counts.batch_items = g_frame.batch_count;
}

// Repeats the recorded cells with the masked tables from PriorityClut. `layer` must be the one
// that filled the batch, because the tile size and the meaning of the codes depend on it;
// sprites_draw picks it from batch_kind.
void batch_draw(int32_t layer) {
    const int32_t s = kLayers[layer - 1].size;
    for (int32_t i = 0; i < g_frame.batch_count; ++i) {
        const render::BatchItem& b = g_frame.batch[i];
        const TileSource src = tile_source(layer, b.code);
        const uint8_t* page = render::page_texels(src.page);
        if (page == nullptr) continue;
        texture_bind(page);
        clut_bind(PriorityClut[(b.attribute >> 7) & 3][b.attribute & 31]);
        render::draw_rect(b.x + b.fine_x, b.y + b.fine_y, s, s, src.u, src.v, (b.attribute & 0x20) != 0,
                          (b.attribute & 0x40) != 0);
    }
}

}  // namespace

void layer1_draw(int32_t order) { layer_draw(kLayers[0], order); }
void layer2_draw(int32_t order) { layer_draw(kLayers[1], order); }
void layer3_draw(int32_t order) { layer_draw(kLayers[2], order); }
void priority_batch_draw_8() { batch_draw(1); }
void priority_batch_draw_16() { batch_draw(2); }
void priority_batch_draw_32() { batch_draw(3); }

}  // namespace tallowmere
