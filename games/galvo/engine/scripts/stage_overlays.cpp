/*
 * Turns the overlay descriptors of the loaded stage data into textured quads, one set per display
 * buffer, and moves the current buffer's set to follow the floor's line scroll.
 * stage_overlays_build needs the stage data in place: it reads the descriptors, links the quads
 * into small ordering tables and keeps their unscrolled rectangles. stage_overlays_update works
 * from those rectangles, not from the last positions, so no error builds up from call to call.
 */
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/scripts/stage_overlays.h"

#include <cstring>

#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/draw/draw_state.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/interface/engine_blocks.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/screens/title_screens.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/video/vram.h"

namespace galvo {

StageOverlayLayer stage_overlays[kOverlayLayers];

namespace {

constexpr int kOverlayClutBase = 256;
constexpr uint8_t kNoLayer = 0xFF;
constexpr int kAnimatedStage = 1;
constexpr int kAnimatedLayer = 2;
constexpr int kAnimatedQuads = 4;
// The v edges (top, bottom) of the animated quads, 64 per frame further.
constexpr uint8_t kAnimatedV[kAnimatedQuads][2] = {{3, 18}, {35, 50}, {18, 23}, {50, 55}};

void table_clear(uint32_t* table) {
    for (int i = 0; i + 1 < kOverlayOtSlots; ++i) table[i] = psx_link_to(&table[i + 1]);
    table[kOverlayOtSlots - 1] = 0;
}

// The quad takes over the entry's old link before the entry is pointed at it; the other way round
// the rest of the chain would be lost. The quad added last comes first in the chain.
void table_add(uint32_t* entry, void* prim) {
    static_cast<PsxPrim*>(prim)->link = *entry;
    *entry = psx_link_to(prim);
}

// Texture coordinates are bytes: 248 + 16 gives 264, which is held at 255 where a plain cast would
// wrap to 8.
uint8_t texel_edge(int value) { return uint8_t(value > 255 ? 255 : value); }

int16_t read16(const uint8_t* p) { return int16_t(p[0] | p[1] << 8); }

// The floor's offset of a line of a buffer; a line outside the table has none.
int floor_offset(int buffer, int line) {
    return line >= 0 && line < kLineScrollLines ? line_scroll_table[buffer & 1][line] : 0;
}

void layer_build(StageOverlayLayer& layer, int j, int buffer) {
    table_clear(layer.ot[buffer]);
    // The build calls this once per buffer, so the count starts again and the second pass writes
    // the same rectangles over the first.
    layer.count = 0;
    const int page_base = stage_data_block[kOverlayHeaderOffset + 4 * j + 2];
    const uint8_t* d = stage_data_block + kOverlayQuadOffset + 128 * j;
    // The layer's 128 bytes hold 16 descriptors: a list without its end mark
    // stops there.
    for (int i = 0; i < kOverlayQuads; ++i, d += kOverlayQuadBytes) {
        if (uint16_t(read16(d)) == kOverlayListEnd) break;
        // x is signed, the other fields are unsigned bytes. In byte 3 the top three bits add to
        // the page column and the low five pick the palette: 0x47 is column base + 2, palette 7.
        const int x = read16(d), y = d[2], page_palette = d[3], w = d[4], h = d[5], u = d[6], v = d[7];
        PsxPolyFT4& q = layer.quads[buffer][i];
        std::memset(&q, 0, sizeof q);
        psx_prim_init_poly_ft4(&q);
        psx_prim_set_shade_tex(&q, 1);
        q.r = q.g = q.b = 0x80;
        q.tpage = tpage_id(0, 0, (page_base + (page_palette >> 5)) * 64, 0);
        q.clut = palette_clut_id(kOverlayClutBase, page_palette & 31);
        q.x0 = q.x2 = int16_t(x);
        q.x1 = q.x3 = int16_t(x + w);
        q.y0 = q.y1 = int16_t(y);
        q.y2 = q.y3 = int16_t(y + h);
        q.u0 = q.u2 = uint8_t(u);
        // The texel width drops to a multiple of 8 while the screen width stays whole: w = 37
        // spans 32 texels.
        q.u1 = q.u3 = texel_edge(u + (w & ~7));
        q.v0 = q.v1 = uint8_t(v);
        q.v2 = q.v3 = texel_edge(v + h);
        layer.rects[i] = PsxRect{int16_t(x), int16_t(y), int16_t(w + 1), int16_t(h)};
        table_add(&layer.ot[buffer][0], &q);
        ++layer.count;
    }
}

}  // namespace

void stage_overlay_tables_clear() {
    for (StageOverlayLayer& layer : stage_overlays)
        for (auto& table : layer.ot) table_clear(table);
}

void stage_overlays_build() {
    // Inactive layers are skipped below, so this is what unlinks the quads they had from an
    // earlier build.
    stage_overlay_tables_clear();
    for (int j = 0; j < kOverlayLayers; ++j) {
        StageOverlayLayer& layer = stage_overlays[j];
        const uint8_t h = stage_data_block[kOverlayHeaderOffset + 4 * j];
        layer.row_offset = h & 0xF0;
        // The byte wraps, so header 0xFF gives 0 (inactive). Header 0x20 gives row offset 32 and
        // active 0x21.
        layer.active = uint8_t(h + 1);
        if (h == kNoLayer) {
            layer.count = 0;
            continue;
        }
        for (int buffer = 0; buffer < 2; ++buffer) layer_build(layer, j, buffer);
    }
}

void stage_overlays_update() {
    const int buffer = display_buffer_current() & 1;
    const int other = buffer ^ 1;
    // Scroll x and y are the picture's offsets, the floor x origin the
    // camera's x and the vertical origin layer 1's.
    const DrawState& ds = draw_state();
    const int scroll_x = ds.draw_ofs_x, scroll_y = ds.draw_ofs_y + ds.draw_ofs_y2;
    const int floor_x_origin = camera.frame_x, vertical_origin = bg1_origin_y;
    for (int j = 0; j < kOverlayLayers; ++j) {
        StageOverlayLayer& layer = stage_overlays[j];
        if (!layer.active) continue;
        overlay_present = 1;
        const int count = layer.count < kOverlayQuads ? layer.count : kOverlayQuads;
        for (int i = 0; i < count; ++i) {
            const PsxRect& r = layer.rects[i];
            PsxPolyFT4& q = layer.quads[buffer][i];
            const int top_line = layer.row_offset + r.y;
            const int base_x = r.x + scroll_x - floor_x_origin + 448;
            // The top and bottom edges take the offsets of their own lines, so the quad leans with
            // the floor: base 292 with offsets 10 and 14 puts the left corners at 282 and 278.
            q.x0 = int16_t(base_x - floor_offset(other, top_line));
            q.x2 = int16_t(base_x - floor_offset(other, top_line + r.h));
            q.x1 = int16_t(q.x0 + r.w);
            q.x3 = int16_t(q.x2 + r.w);
            // Scroll and quake move the quad only here; the floor lines above are looked up
            // without them.
            q.y0 = q.y1 = int16_t(top_line + scroll_y + quake_offset - vertical_origin);
            q.y2 = q.y3 = int16_t(q.y0 + r.h);
            if (run_state.stage == kAnimatedStage && j == kAnimatedLayer && i < kAnimatedQuads) {
                // The byte wraps after four frames: frame 1 gives quad 0 the edges 67 and 82,
                // frame 4 the same as frame 0.
                const uint8_t base = uint8_t(64 * layer.frame);
                q.v0 = q.v1 = uint8_t(base + kAnimatedV[i][0]);
                q.v2 = q.v3 = uint8_t(base + kAnimatedV[i][1]);
            }
        }
    }
}

int32_t stage_overlay_x(int32_t x, int32_t line) {
    if (stage_overlays[0].active)
        return x - floor_offset(display_buffer_current(), 256 - line) - camera.frame_x + 192;
    return x - camera.x_px();
}

uint8_t overlay_present = 0;

}  // namespace galvo
