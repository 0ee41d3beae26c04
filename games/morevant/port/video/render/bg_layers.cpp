// The six background renderers as forms of one cell walk: what differs
// between them (screen register, page base, CLUT, entries, skipped tiles, map
// wrapping, 16 x 16 cells, BG3's hidden status rows, BG1's line-scroll bands
// and mode-7 capture) is a LayerForm.
#include "games/morevant/port/video/render/bg_layers.h"

#include <algorithm>
#include <array>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/video/render/prim_pools.h"
#include "games/morevant/port/video/vram/data_port.h"
#include "shell/platform/psx/ot.h"

namespace morevant {
namespace {

// How row_start treats map rows past 31: by the screen register's size bits, always on into a
// second screen, or always back to row 0.
enum class RowWrap { kBySize, k64, k32 };

struct LayerForm {
    int layer;                   // 0 BG1, 1 BG2, 2 BG3
    uint8_t page_base;           // character base + 4 or + 20
    int16_t clut_column;
    int16_t entry_low, entry_high;
    int16_t entry_all = -1;      // every cell to this entry (BG3 with $2105 bit 3)
    // Tile numbers that draw nothing. -1 fills an unused place: a tile is masked to 10 bits and
    // cannot equal it.
    std::array<int16_t, 3> skipped = {0, -1, -1};
    bool cell16 = false;         // 16 x 16 cells
    bool doubled = false;        // 16 x 16 cells at twice the 8 x 8 position (BG3)
    RowWrap rows = RowWrap::kBySize;
    bool columns_next_screen = false;  // columns wrap into the next screen at 32 whatever the size
    int hidden_rows = 0;         // screen rows not drawn
    int hidden_map_rows = 0;     // map rows they skip
    bool bands = false;          // BG1's line-scroll bands
    bool capture = false;        // mode 7: 8-bit cells into entry 1, no runs
    bool every_cell_slot = false;  // the pool pointers advance for every cell
    bool clip = false;           // the first clip primitive at the end
};

bool skipped(const LayerForm& f, uint16_t tile) {
    return std::find(f.skipped.begin(), f.skipped.end(), static_cast<int16_t>(tile)) != f.skipped.end();
}

// VRAM word of the row's start.
uint32_t row_start(const LayerForm& f, uint8_t screen, uint32_t row) {
    const uint32_t size = screen & 3, base = (screen >> 2) * 0x400u;
    // Row 37 gives base + 5 x 32 + 0x400 with size 2, but + 0x800 with size 3, where two screens
    // lie side by side before the lower pair.
    const bool wide = f.rows == RowWrap::k64 || (f.rows == RowWrap::kBySize && size >= 2);
    if (!wide) return base + (row & 31) * 32;
    return base + (row & 31) * 32 + ((row & 32) ? ((size & 1) ? 0x800u : 0x400u) : 0u);
}

uint32_t column_word(const LayerForm& f, uint8_t screen, uint32_t row_base, uint32_t column) {
    // Bit 5 alone picks the screen: column 36 reads column 4 of the next one, and column 64 comes
    // back to column 0 of the first.
    const bool next_screen = (f.columns_next_screen || (screen & 3) != 0) && (column & 32);
    return row_base + (column & 31) + (next_screen ? 0x400u : 0u);
}

// Starts at slot 0 in each draw_layer call, so a second call for the same layer and half
// overwrites primitives the first has already linked.
struct Cursor {
    LayerPool& pool;
    int half;
    int next = 0;
};

void emit(FrameBuffer& b, Cursor& c, int slot, int entry, int16_t x, int16_t y, uint8_t u, uint8_t v, uint16_t clut,
          int16_t w, int16_t h, uint16_t tpage) {
    if (slot < 0 || slot >= kLayerCells) return;
    PsxSprite& s = c.pool.cells[c.half][slot];
    PsxTPagePrim& p = c.pool.pages[c.half][slot];
    s.x = x, s.y = y, s.u = u, s.v = v, s.clut = clut, s.w = w, s.h = h;
    p.tpage = tpage;
    // The page primitive is linked after the sprite because an entry runs its newest primitive
    // first: the sprite names no page itself and takes the one set just before it.
    psx_ot_add_prim(&b.ot[entry], &s);
    psx_ot_add_prim(&b.ot[entry], &p);
}

// Scroll splits into a first map cell and a pixel remainder. The walk adds row and column to that
// cell, finds the map word through row_start and column_word, and hands position, texture and
// entry to emit.
void draw_layer(const LayerForm& f, FrameBuffer& b, uint16_t hscroll, uint16_t vscroll) {
    const uint8_t screen = ppu_byte(static_cast<uint32_t>(0x2107 + f.layer));
    const uint32_t size = screen & 3;
    // The masks wrap scroll to the map's size in pixels: vscroll 300 on a one-screen map becomes
    // 44, so 8 x 8 cells start at map row 5 with 4 pixels cut off.
    const uint32_t hmask = (size == 0 || size == 2) ? 255 : 511, vmask = (size <= 1) ? 255 : 511;
    const int cell = f.cell16 ? 16 : 8;
    uint32_t first_column, first_row;
    int fine_x;
    const int fine_y = f.cell16 ? (vscroll & 15) : (vscroll & 7);
    if (f.cell16 && !f.doubled) {
        first_column = hscroll >> 4, first_row = vscroll >> 4, fine_x = hscroll & 15;
    } else {
        first_column = (hscroll & hmask) >> 3, first_row = (vscroll & vmask) >> 3, fine_x = hscroll & 7;
    }
    const int rows = f.cell16 && !f.doubled ? 19 : kLayerRows;
    Cursor c{pools.layers[f.layer], video.buffer_index & 1};

    for (int i = f.hidden_rows; i < rows; ++i) {
        const uint32_t map_row = first_row + static_cast<uint32_t>(i - f.hidden_rows + f.hidden_map_rows);
        const uint32_t base = row_start(f, screen, map_row);
        // A band's column and remainder stay in force until the next band starts, so rows 1 to 9
        // keep row 0's. A value of 0x0123 gives column 36 and remainder 3.
        if (f.bands && video.band_mode_flag && (i == 0 || i == 10 || i == 21)) {
            const uint16_t value = wram7e_word(i == 0 ? 0x1F58 : i == 10 ? 0x1F5B : 0x1F5E);
            first_column = (value >> 3) & 63, fine_x = value & 7;
        }
        int y, step;
        if (f.doubled) {
            y = 2 * (i * 8 + 8 - fine_y), step = 16;
        } else {
            y = i * cell + 8 - fine_y, step = cell;
        }
        for (int j = 0; j < kLayerColumns; ++j) {
            // By position, the slot is row x 33 + column and skipped cells leave gaps; otherwise
            // the drawn primitives pack from slot 0.
            const int slot = f.every_cell_slot ? i * kLayerColumns + j : c.next;
            uint32_t column = first_column + static_cast<uint32_t>(j);
            uint16_t word = vram_word(column_word(f, screen, base, column));
            const uint16_t tile = word & 0x3FF;
            if (skipped(f, tile)) continue;
            const int x = f.doubled ? 2 * (j * 8 - fine_x) : j * step - fine_x;
            const uint32_t palette = (word >> 10) & 7;
            const bool mirror_x = (word & 0x4000) != 0, mirror_y = (word & 0x8000) != 0;
            // Unmirrored 8 x 8 cells have u and v from 0 to 120, mirrored ones from 128 to 248, so
            // each orientation of a tile comes from its own quarter of the page. 240 leaves room
            // for 16 texels.
            const int span = cell == 16 ? 240 : 248;
            const uint8_t u = static_cast<uint8_t>(mirror_x ? span - (tile & 15) * 8 : (tile & 15) * 8);
            const uint8_t v = static_cast<uint8_t>(mirror_y ? span - ((tile >> 4) & 15) * 8 : ((tile >> 4) & 15) * 8);
            const uint16_t page = static_cast<uint16_t>(f.page_base + ((tile >> 8) & 3));
            if (f.capture) {
                emit(b, c, slot, 1, static_cast<int16_t>(x), static_cast<int16_t>(y), u, v,
                     clut_of(768, 496 + static_cast<int32_t>(palette)), 8, 8, static_cast<uint16_t>(1 << 7 | page));
                if (!f.every_cell_slot) ++c.next;
                continue;
            }
            // A run: the next cells whose words go on by one (down by one when
            // mirrored), inside the tile's row of the page and the screen.
            int width = cell;
            if (!f.cell16) {
                // Words 0x0412, 0x0413 and 0x0414 become one primitive 24 wide at u 16.
                while (j + 1 < kLayerColumns) {
                    const uint16_t t = word & 0x3FF;
                    // One step past tile column 15 (0 when mirrored) would carry into another tile
                    // row, while the texture would slide into the neighbouring quarter.
                    if (mirror_x ? (t & 15) == 0 : (t & 15) == 15) break;
                    // Runs stop at map column 31. Past that edge the sum stays above 31, so the
                    // cells to its right come out one at a time.
                    if (static_cast<int>(first_column & 31) + j >= 31) break;
                    const uint16_t next = vram_word(column_word(f, screen, base, column + 1));
                    if (next != static_cast<uint16_t>(mirror_x ? word - 1 : word + 1)) break;
                    word = next, width += 8, ++j, ++column;
                }
            }
            // word is now the run's last cell, but the whole-word comparison gave each of its
            // cells the same priority bit.
            int entry = (word & 0x2000) ? f.entry_high : f.entry_low;
            if (f.entry_all >= 0) entry = f.entry_all;
            emit(b, c, slot, entry, static_cast<int16_t>(x), static_cast<int16_t>(y), u, v,
                 clut_of(f.clut_column, 480 + static_cast<int32_t>(palette)), static_cast<int16_t>(width),
                 static_cast<int16_t>(cell), page);
            if (!f.every_cell_slot) ++c.next;
            // Skipped cells do not reach this test, so the row ends at the first drawn cell from
            // column 18 on, where x is at least 273.
            if (f.cell16 && j >= 18) break;
        }
    }
    // Linked after the cells, so it runs before those in its entry. During a capture the flag is
    // set, because this clip would replace the off-screen drawing area.
    if (f.clip && !video.clip_disable_flag)
        psx_ot_add_prim(&b.ot[video.bg_layer_slots[kBg1Low]], &pools.clips[video.buffer_index & 1][0]);
}

uint8_t bg1_base() { return static_cast<uint8_t>((ppu_byte(0x210B) & 15) + 4); }
uint8_t bg2_base() { return static_cast<uint8_t>((ppu_byte(0x210B) >> 4) + 4); }
uint8_t bg3_base() { return static_cast<uint8_t>((ppu_byte(0x210C) & 15) + 20); }

int16_t bg2_clut_column() { return (video.translucent_flag || (scene_number() == 1 && in_stage())) ? 800 : 768; }

}  // namespace

void draw_bg1(FrameBuffer& b, uint16_t h, uint16_t v) {
    LayerForm f{0, bg1_base(), 768, 6, 9};
    f.bands = true;
    f.capture = (ppu_byte(0x2105) & 7) == 7;
    f.clip = true;
    draw_layer(f, b, h, v);
}

void draw_bg1_plain(FrameBuffer& b, uint16_t h, uint16_t v) {
    LayerForm f{0, bg1_base(), 768, 6, 9};
    // Rows and columns past 31 go on into the next screen whatever the size bits say, though the
    // start is still wrapped by the size masks.
    f.rows = RowWrap::k64;
    f.columns_next_screen = true;
    f.clip = true;
    draw_layer(f, b, h, v);
}

void draw_bg2(FrameBuffer& b, uint16_t h, uint16_t v) {
    LayerForm f{1, bg2_base(), bg2_clut_column(), video.bg_layer_slots[kBg2Low], video.bg_layer_slots[kBg2High]};
    // In scene 2 tile 0 is drawn and tile 132 is left out in its place.
    f.skipped = {static_cast<int16_t>(scene_number() == 2 ? 132 : 0), 0x2A0, -1};
    f.cell16 = (ppu_byte(0x2105) & 0x20) != 0;
    draw_layer(f, b, h, v);
}

void draw_bg2_plain(FrameBuffer& b, uint16_t h, uint16_t v) {
    LayerForm f{1, bg2_base(), 768, 5, 8};
    f.skipped = {0, 0x2A0, -1};
    f.rows = RowWrap::k32;
    f.columns_next_screen = true;
    f.every_cell_slot = true;
    draw_layer(f, b, h, v);
}

void draw_bg3(FrameBuffer& b, uint16_t h, uint16_t v) {
    LayerForm f{2, bg3_base(), 784, 0, 3};
    f.skipped = {69, 447, 0x2A0};
    f.cell16 = f.doubled = (ppu_byte(0x2105) & 0x40) != 0;
    f.columns_next_screen = true;
    if (ppu_byte(0x2105) & 0x08) f.entry_all = 10;
    if (in_stage()) {
        // With 8 x 8 cells the hidden rows are those draw_status_tiles fills: its strip covers y 8
        // to 47, and BG3 starts at y 48 less the fine scroll.
        f.hidden_rows = f.cell16 ? 3 : 5;
        f.hidden_map_rows = f.cell16 ? 2 : 5;
    }
    draw_layer(f, b, h, v);
}

void draw_bg3_plain(FrameBuffer& b, uint16_t h, uint16_t v) {
    LayerForm f{2, bg3_base(), 784, 0, 3};
    f.skipped = {69, 447, 0x2A0};
    f.rows = RowWrap::k32;
    f.columns_next_screen = true;
    if (in_stage()) f.hidden_rows = f.hidden_map_rows = 6;
    draw_layer(f, b, h, v);
}

void draw_bg1_layer(FrameBuffer& b, uint16_t h, uint16_t v) {
    video.plain_renderers_flag ? draw_bg1_plain(b, h, v) : draw_bg1(b, h, v);
}
void draw_bg2_layer(FrameBuffer& b, uint16_t h, uint16_t v) {
    video.plain_renderers_flag ? draw_bg2_plain(b, h, v) : draw_bg2(b, h, v);
}
void draw_bg3_layer(FrameBuffer& b, uint16_t h, uint16_t v) {
    video.plain_renderers_flag ? draw_bg3_plain(b, h, v) : draw_bg3(b, h, v);
}

}  // namespace morevant
