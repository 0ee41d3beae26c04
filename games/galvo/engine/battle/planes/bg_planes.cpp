// Layers 1 and 2: build, placement and set-up.
#include "games/galvo/engine/battle/planes/bg_planes.h"

#include "games/galvo/engine/battle/planes/image_lists.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/battle/planes/stage_block.h"
#include "games/galvo/engine/core/cell_layers.h"
#include "games/galvo/engine/draw/draw_state.h"
#include "games/galvo/engine/text/text_layer.h"

namespace galvo {

namespace {

uint16_t read16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

// The screen offsets every plane position takes.
int32_t screen_x() { return draw_state().draw_ofs_x; }
int32_t screen_y() { return draw_state().draw_ofs_y + draw_state().draw_ofs_y2; }

// Places the sprite of cell n and, for the cells the tile-patch grid has, the
// grid's sprite of that cell.
template <class Sprite, class Grid, int GridCells>
void sprite_put(Sprite& s, Grid (&grid)[GridCells], int n, int32_t x, int32_t y) {
    s.x = int16_t(x);
    s.y = int16_t(y);
    if (n < GridCells) {
        grid[n].x = int16_t(x);
        grid[n].y = int16_t(y);
    }
}

// Layer 1's cell n (column n / 16, row n % 16) at (x0 + 16 i, y0 + 16 j),
// or, in the tall layout, columns 24-47 256 lines higher and 24 columns left.
void layer1_put(int b, int32_t x0, int32_t y0) {
    const bool tall = bg1_lists.tall_layout != 0;
    for (int n = 0; n < kLayer1Cells; ++n) {
        int i = n / kLayer1Rows;
        const int j = n % kLayer1Rows;
        int32_t y = y0 + 16 * j;
        if (tall && i >= 24) {
            i -= 24;
            y -= 256;
        }
        sprite_put(bg1_lists.sprites[b][n], cell_layer_a.grid[b], n, x0 + 16 * i, y);
    }
}

// Layer 2's cells by a position rule of (column, row).
template <class Rule>
void layer2_put(int b, Rule rule) {
    for (int n = 0; n < kLayer2Cells; ++n) {
        int32_t x, y;
        rule(n / kLayer2Rows, n % kLayer2Rows, x, y);
        sprite_put(bg2_lists.sprites[b][n], cell_layer_b.grid[b], n, x, y);
    }
}

void layer2_put_split(int b, int32_t x0, int32_t y0, bool split) {
    layer2_put(b, [&](int i, int j, int32_t& x, int32_t& y) {
        y = y0 + 32 * j;
        if (split && i >= 12) {
            i -= 12;
            y -= 256;
        }
        x = x0 + 32 * i;
    });
}

// The cell's texture and palette; the page entry of its table, or -1 for a
// page outside 6-31.
template <class Sprite>
int cell_texture(Sprite& s, uint16_t code, uint8_t attribute, bool one) {
    int page;
    if (one) {
        s.u = uint8_t((code & 15) * 16);
        s.v = uint8_t(code & 0xF0);
        page = (code >> 8) + current_stage_block.u8(kHdrLayer1Page);
        s.clut = palette_clut_id(256, attribute & 31);
    } else {
        s.u = uint8_t((code & 7) * 32);
        s.v = uint8_t(((code >> 3) & 7) * 32);
        page = (code >> 6) + current_stage_block.u8(kHdrLayer2Page);
        s.clut = palette_clut_id(512, attribute);
    }
    return page >= kPlaneFirstPage && page <= kPlaneLastPage ? page - kPlaneFirstPage : -1;
}

template <class Lists, class Init>
void layer_build(Lists& lists, const uint8_t* map, int32_t count, int cells, int rows, int size, const ScrollRecord& r,
                 bool one, Init init) {
    if (count > cells) count = cells;
    // Built on tables of their own: a second build would link its sprites
    // into themselves.
    for (auto& table : lists.a.ot) ot_table_clear(table, kPlaneSlots);
    for (int n = 0; n < count; ++n) {
        auto& s0 = lists.sprites[0][n];
        init(s0);
        s0.r = s0.g = s0.b = 128;
        s0.x = int16_t(n / rows * size - r.x_px());
        s0.y = int16_t(n % rows * size - r.y_px());
        const uint16_t code = map != nullptr ? read16(map + 4 * n) : 0;
        const uint8_t attribute = map != nullptr ? map[4 * n + 2] : 0;
        lists.codes[n] = code;
        int entry = -1;
        if (code != 0) entry = cell_texture(s0, code, attribute, one);
        auto& s1 = lists.sprites[1][n];
        s1 = s0;
        if (entry >= 0) {
            ot_chain_add(&lists.a.ot[0][entry], &s0, &s0);
            ot_chain_add(&lists.a.ot[1][entry], &s1, &s1);
        }
    }
    for (int b = 0; b < 2; ++b)
        for (int k = 0; k < kPlanePages; ++k) ot_chain_add(&lists.a.ot[b][k], &lists.a.pages[b][k], &lists.a.pages[b][k]);
}

const uint8_t* block_map(int at, int cells) {
    return current_stage_block.data(current_stage_block.s32(at), int64_t(cells) * 4);
}

}  // namespace

void bg1_build(const uint8_t* map, int32_t count) {
    layer_build(bg1_lists, map, count, kLayer1Cells, kLayer1Rows, 16, camera, true,
                [](PsxSprite16& s) { psx_prim_init_sprite16(&s); });
}

void bg2_build(const uint8_t* map, int32_t count) {
    layer_build(bg2_lists, map, count, kLayer2Cells, kLayer2Rows, 32, bg2_scroll, false, [](PsxSprite& s) {
        psx_prim_init_sprite(&s);
        s.w = s.h = 32;
    });
}

void bg1_place() {
    const int b = plane_buffer();
    int32_t ox = bg1_origin_x;
    if (camera.line_scroll_on) {
        // The line above ground group 0's first (line 0 for a group from the
        // picture's top).
        int line = ground_group0_line - 1;
        if (line < 0) line = 0;
        ox += line_scroll_table[b][line] - kLineScrollCentre;
    }
    layer1_put(b, screen_x() - ox, screen_y() - bg1_origin_y);
}

void bg2_place() {
    layer2_put_split(plane_buffer(), screen_x() - bg2_origin_x, screen_y() - bg2_origin_y, bg2_lists.tall_layout != 0);
}

void bg1_scroll_update() {
    bg1_origin_x = camera.x_px();
    bg1_origin_y = int16_t(-camera.y_px());
    layer1_put(plane_buffer(), screen_x() - bg1_origin_x, screen_y() - bg1_origin_y);
}

void bg2_scroll_update() {
    bg2_origin_x = bg2_scroll.x_px();
    bg2_origin_y = int16_t(-bg2_scroll.y_px());
    bg2_place();
}

void bg2_scroll_update_wrap() {
    int32_t y = bg2_scroll.y_px();
    if (y >= 96) {
        y -= 96;
    } else if (y < 0) {
        y += 96;
    }
    bg2_scroll.set_y_px(y);
    const int32_t x = bg2_scroll.x_px();
    bg2_origin_x = int16_t(x);
    bg2_origin_y = int16_t(-y);
    layer2_put_split(plane_buffer(), screen_x() - x, y + screen_y(), true);
}

void bg2_place_fixed() {
    bg2_scroll.y = 0;
    const int32_t x = bg2_scroll.x_px() & 127;
    bg2_scroll.set_x_px(x);
    bg2_origin_x = int16_t(x);
    bg2_origin_y = 0;
    layer2_put_split(plane_buffer(), screen_x() - x, screen_y(), false);
}

void bg2_place_wrapped() {
    const int32_t x = bg2_scroll.x_px(), y = bg2_scroll.y_px();
    bg2_origin_x = int16_t(-x);
    bg2_origin_y = int16_t(-y);
    const int32_t top = draw_state().draw_ofs_y;
    layer2_put(plane_buffer(), [&](int i, int j, int32_t& sx, int32_t& sy) {
        sx = ((x + 32 * i) & 511) - 48;
        sy = ((y + 32 * j) & 255) + top - 14;
    });
}

namespace {

// A layer's full set-up from its record: the origin and the record's frame
// copies, its lists cleared, the block converted and its images uploaded,
// the layer built from the block's map and placed into both buffers.
void layer_setup(ScrollRecord& r, int16_t& origin_x, int16_t& origin_y, PlaneId plane, void (*clear)(),
                 void (*build)(const uint8_t*, int32_t), void (*place)(), int map_at, int cells) {
    origin_x = r.x_px();
    origin_y = int16_t(-r.y_px());
    r.frame_x = r.x_px();
    r.frame_y = r.y_px();
    clear();
    stage_graphics_convert();
    stage_images_upload();
    bg_layer_init(plane);
    build(block_map(map_at, cells), cells);
    for (int b = 0; b < 2; ++b) {
        plane_buffer_force(b);
        place();
    }
    plane_buffer_force(-1);
}

}  // namespace

void bg1_setup() {
    layer_setup(camera, bg1_origin_x, bg1_origin_y, kLayer1, bg1_lists_clear, bg1_build, bg1_place, kHdrLayer1Map,
                kLayer1Cells);
}

void bg2_setup() {
    layer_setup(bg2_scroll, bg2_origin_x, bg2_origin_y, kLayer2, bg2_lists_clear, bg2_build, bg2_place, kHdrLayer2Map,
                kLayer2Cells);
}

}  // namespace galvo
