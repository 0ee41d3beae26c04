/*
 * Turns the stage block's cell runs into sprites once, at the build, and after that only moves
 * them. The build fills the sprites of both buffers and links them into table A by texture page;
 * the per-frame placement rewrites the coordinates in the buffer being built, so texture, palette
 * and links last until the next build. The extra rectangles are linked once in the same way, but
 * their size and colour are also refreshed every frame.
 */
#include "games/galvo/engine/battle/planes/cell_plane.h"

#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/battle/planes/stage_block.h"
#include "games/galvo/engine/draw/draw_state.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/text/text_layer.h"

namespace galvo {

namespace {

constexpr int16_t kHiddenY = 288;  // below the picture
constexpr int16_t kHiddenSize = 16;

}  // namespace

// Rows 16 and up on stage 10, and 17 and up on stage 13, leave the foreground's origin. The 0 of
// other stages means no such row, so a caller must test for 0 before comparing.
int32_t stage_cell_threshold(int32_t stage) { return stage == 10 ? 16 : stage == 13 ? 17 : 0; }

void extra_rects_init() {
    for (int b = 0; b < 2; ++b) {
        ot_table_clear(cell_lists.extra_list[b], 2);
        for (PsxTile& t : cell_lists.extra_tiles[b]) {
            psx_prim_init_tile(&t);
            t.r = t.g = t.b = 128;
            t.y = kHiddenY;
            t.w = t.h = kHiddenSize;
            ot_chain_add(&cell_lists.extra_list[b][0], &t, &t);
        }
    }
}

void cell_plane_build() {
    for (auto& table : cell_lists.a.ot) ot_table_clear(table, kPlaneSlots);
    const int base = current_stage_block.u8(kHdrCellPage);
    const int count = cell_lists.run_count <= kCellRunsMax ? cell_lists.run_count : kCellRunsMax;
    for (int i = 0; i < count; ++i) {
        const CellRun& run = cell_lists.runs[i];
        PsxSprite& s0 = cell_lists.sprites[0][i];
        psx_prim_init_sprite(&s0);
        s0.r = s0.g = s0.b = 128;
        s0.w = int16_t(run.width);
        s0.h = 8;
        s0.u = uint8_t(run.u);
        s0.v = uint8_t(run.v);
        s0.clut = palette_clut_id(0, run.attribute);
        s0.x = int16_t(run.x - fg_scroll.x_px());
        s0.y = int16_t(run.y - fg_scroll.y_px());
        PsxSprite& s1 = cell_lists.sprites[1][i];
        // Copied before either sprite is linked; from here on each buffer's sprite has a chain of
        // its own.
        s1 = s0;
        const int page = run.page_offset + base;
        // A run on a page without a table entry keeps its sprite, which is still moved every frame
        // but never drawn. Entries count from the first page, so page 8 goes to entry 2.
        if (page < kPlaneFirstPage || page > kPlaneLastPage) continue;
        ot_chain_add(&cell_lists.a.ot[0][page - kPlaneFirstPage], &s0, &s0);
        ot_chain_add(&cell_lists.a.ot[1][page - kPlaneFirstPage], &s1, &s1);
    }
    // Sprites carry no texture page, so each entry needs a page primitive. It is added after the
    // sprites because the latest addition to an entry is drawn first.
    for (int b = 0; b < 2; ++b)
        for (int k = 0; k < kPlanePages; ++k)
            ot_chain_add(&cell_lists.a.ot[b][k], &cell_lists.a.pages[b][k], &cell_lists.a.pages[b][k]);
    extra_rects_init();
}

void stage_cells_place() {
    const int b = plane_buffer();
    const DrawState& ds = draw_state();
    const int32_t sx = ds.draw_ofs_x, sy = ds.draw_ofs_y + ds.draw_ofs_y2;
    const int32_t stage = run_state.stage;
    const int32_t threshold = stage_cell_threshold(stage);
    // Used only past the threshold. Stage 13 takes its height from layer 2 there, while x still
    // follows layer 1.
    const int32_t low_y = stage == 13 ? bg2_origin_y + 16 : bg1_origin_y;
    const int count = cell_lists.run_count <= kCellRunsMax ? cell_lists.run_count : kCellRunsMax;
    for (int i = 0; i < count; ++i) {
        const CellRunPlace& p = cell_lists.places[i];
        PsxSprite& s = cell_lists.sprites[b][i];
        if (threshold == 0 || p.row < threshold) {
            s.x = int16_t(sx + 8 * p.column - cell_origin_x);
            s.y = int16_t(sy + 8 * p.row - cell_origin_y);
        } else {
            // With camera x 448 the line scroll's slope is 0 and stage 10's horizon_line_offset is
            // 192 - 256 = -64; the 64 taken off here cancels it, leaving layer 1's plain position.
            s.x = int16_t(sx + 8 * p.column - line_scroll.horizon_line_offset - bg1_origin_x - 64);
            s.y = int16_t(sy + 8 * p.row - low_y);
        }
    }
    for (int i = 0; i < kExtraRects; ++i) {
        const ExtraRect& r = cell_lists.rects[i];
        PsxTile& t = cell_lists.extra_tiles[b][i];
        if (!r.shown) {
            t.y = kHiddenY;
            t.w = t.h = kHiddenSize;
            continue;
        }
        t.x = int16_t(r.x + sx - (r.anchored ? fg_scroll.x_px() : 0));
        t.y = int16_t((r.anchored ? fg_scroll.y_px() - r.y : r.y) + sy);
        t.w = r.w;
        t.h = r.h;
        if (r.dark) {
            t.r = t.g = t.b = 1;
        } else {
            // Second entry of the colour's row of 16: colour 3 reads entry 49. Each 5-bit channel
            // is scaled by 8, so 31 becomes 248.
            const uint16_t c = working_palettes[(16 * r.colour + 1) & (kPaletteSetColours - 1)];
            t.r = uint8_t((c & 31) * 8);
            t.g = uint8_t(((c >> 5) & 31) * 8);
            t.b = uint8_t(((c >> 10) & 31) * 8);
        }
    }
}

}  // namespace galvo
