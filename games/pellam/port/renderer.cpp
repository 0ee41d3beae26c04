// The renderer's frame: tile maps, tile layers, sprites, overlay, blink panel
// and border masks into the current buffer's ordering table.
#include "games/pellam/port/renderer.h"

#include <cstring>
#include <initializer_list>
#include <new>

#include "games/pellam/port/port_cells.h"
#include "games/pellam/program/core/frame.h"
#include "games/pellam/program/core/machine.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/psx/inert.h"
#include "shell/platform/psx/ot.h"
#include "shell/platform/psx/vram.h"

namespace pellam {

// Turns tile memory, sprite memory and the overlay grid into linked primitives, using two frame
// buffers in turn. In a frame, render_frame and border_masks_draw fill the current buffer,
// frame_present hands it over, and frame_swap flips the parity and empties the buffer that comes
// next. Loose primitives come from a pool that is reused, while tile sprites and masks stay in the
// buffers and are prepared by tile_pools_init. That set-up copies the brightness stored by
// video_init, so video_init has to come first.
RendererState renderer;

namespace {

constexpr uint16_t kTilePage = 0;         // 4-bit, x 320, y 0
constexpr uint16_t kSpritePageA = 11;     // 4-bit, x 320, y 256
constexpr uint16_t kSpritePageB = 12;     // 4-bit, x 384, y 256
constexpr uint16_t kPortGlyphPage = 4;    // 4-bit, x 576, y 0
constexpr uint16_t kPortLargePage = 5;    // 4-bit, x 640, y 0
constexpr uint16_t kPanelPage = 7;        // 4-bit, x 768, y 0
constexpr int kPortPaletteX = 416;
constexpr int kPanelPalette = 11;
constexpr int kTextPalette = 9;          // attribute 12
constexpr int kOtherTextPalette = 10;

// A primitive taken from the buffer's pool; null when the pool is full.
template <typename T>
T* take(FrameBuffer& fb) {
    // Rounding up to a multiple of 4 keeps the next primitive aligned. Nothing is given back
    // singly: the whole pool is released when pool_used is zeroed for the buffer's next turn.
    const int32_t size = (static_cast<int32_t>(sizeof(T)) + 3) & ~3;
    if (fb.pool_used + size > kPoolBytes) return nullptr;
    T* p = new (fb.pool + fb.pool_used) T{};
    fb.pool_used += size;
    return p;
}

uint16_t port_clut(int row) { return psx_clut_id(kPortPaletteX, row); }

// A texture page and the primitive it serves, at the head of the slot: the
// page is drawn first.
void add_with_page(FrameBuffer& fb, int slot, void* prim, uint16_t page) {
    PsxTPagePrim* tp = take<PsxTPagePrim>(fb);
    // Without room for the page the primitive is left out too, as it would be drawn with whatever
    // page was set before.
    if (tp == nullptr) return;
    psx_prim_init_tpage(tp, 0, 0, page);
    psx_prim_set_next(tp, prim);
    psx_ot_add_prims(&fb.ot[slot], tp, prim);
}

bool in_state(uint8_t mode, uint8_t phase, uint8_t state) {
    return mem.game_mode == mode && mem.game_phase == phase && mem.game_state == state;
}

void overlay_draw(FrameBuffer& fb) {
    for (int j = 0; j < kOverlayRows; ++j)
        for (int i = 0; i < kOverlayColumns; ++i) {
            const OverlayCell& cell = renderer.overlay[j][i];
            const int n = cell.code, t = cell.attribute;
            if (n == kOverlayEmpty) continue;
            PsxSprite8* s = take<PsxSprite8>(fb);
            if (s == nullptr) return;
            uint16_t page = kTilePage;
            // Codes 0 to 127 and 128 to 255 are 8 x 8 glyphs from two pages; from 256 on they are
            // 16 x 16. Code 129 gives g = 1, so u = 8, v = 0; code 274 gives u = 288 % 256 = 32, v
            // = 16.
            if (n < 256) {
                const int g = n < 128 ? n : n - 128;
                psx_prim_init_sprite8(s);
                s->u = static_cast<uint8_t>((g % 16) * 8);
                s->v = static_cast<uint8_t>((g / 16) * 8);
                s->clut = port_clut((t & 0x7F) == 12 ? kTextPalette : kOtherTextPalette);
                page = n < 128 ? kTilePage : kPortGlyphPage;
            } else {
                psx_prim_init_sprite16(s);
                s->u = static_cast<uint8_t>((16 * (n - 256)) % 256);
                s->v = static_cast<uint8_t>(16 * ((n - 256) / 16));
                s->clut = port_clut(t & 0x7F);
                page = kPortLargePage;
            }
            // Attribute bit 7 shifts the glyph 4 pixels right, which is why the palette choice
            // above masks it off.
            s->x = static_cast<int16_t>(8 * i + port.screen_x - 8 + ((t & 0x80) ? 4 : 0));
            s->y = static_cast<int16_t>(8 * j + port.screen_y - 8);
            s->r = s->g = s->b = renderer.brightness;
            add_with_page(fb, kOtOverlay, s, page);
        }
}

void blink_panel_draw(FrameBuffer& fb) {
    PsxSprite* s = take<PsxSprite>(fb);
    if (s == nullptr) return;
    psx_prim_init_sprite(s);
    s->x = static_cast<int16_t>(port.screen_x + 66);
    s->y = static_cast<int16_t>(port.screen_y + 112);
    s->u = 0;
    s->v = 48;
    s->w = 104;
    s->h = 16;
    s->clut = port_clut(kPanelPalette);
    s->r = s->g = s->b = renderer.brightness;
    add_with_page(fb, kOtOverlay, s, kPanelPage);
}

void tile_maps_fill() {
    uint16_t* map_a = renderer.tile_maps[0];
    uint16_t* map_b = renderer.tile_maps[1];
    const uint8_t* codes = tile_codes();
    const uint8_t* colours = tile_colours();
    // The top five rows ignore scroll_x and go to map B. Map cells that neither loop writes keep
    // the blank from tile_maps_clear.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < kTileColumns; ++c) {
            const int cell = 32 * r + c;
            map_b[(r + 1) * kMapColumns + c + 1] = static_cast<uint16_t>(codes[cell] | colours[cell] << 8);
        }
    // Scroll by whole tiles is done by starting at a later column and wrapping at 32: scroll_x =
    // 20 gives first = 2, and column 31 is followed by column 0.
    const int first = mem.scroll_x / 8;
    for (int r = 5; r < kTileRows; ++r)
        for (int c = 0; c < kTileColumns; ++c) {
            const int cell = 32 * r + (first + c) % 32;
            // Row 31 + 1 of map A is row 0 of map B (the maps lie back to back).
            uint16_t* row = (r + 1) < kMapRows ? map_a + (r + 1) * kMapColumns : map_b;
            row[c + 1] = static_cast<uint16_t>(codes[cell] | colours[cell] << 8);
        }
}

// One layer from a map into a chain of tile sprites; returns the count.
int32_t tile_layer_build(const uint16_t* map, uint16_t px, uint16_t py, const TilePalette* table,
                         PsxSprite8* chain) {
    // The bias is larger than any remainder subtracted from it, so the value stays positive: px =
    // 200 gives 515 % 512 = 3, that is column 0 shifted by 3 pixels.
    const int x0 = (715 - (px % 512)) % 512;
    const int fine_x = x0 % 8, first_column = x0 / 8;
    // Just the high byte of py counts: 0x0100 gives y0 = 254, so first_row = 31 and fine_y = 6.
    // Starting from map A, the following rows then come from map B.
    const int y0 = 255 - py / 256;
    const int fine_y = y0 % 8, first_row = y0 / 8;
    int32_t n = 0;
    uint8_t u = 0, v = 0;
    for (int ri = 0; ri < kLayerRows; ++ri) {
        const uint16_t* row = map + ((first_row + ri) % (2 * kMapRows)) * kMapColumns;
        for (int ci = 0; ci < kLayerColumns; ++ci, ++n) {
            PsxSprite8& s = chain[n];
            const uint16_t e = row[(first_column + ci) % kMapColumns];
            // A blank cell still fills its place, because the chain's links were laid in
            // tile_pools_init and are not rebuilt here. It keeps the u and v of the cell before.
            if (e == kMapBlank) {
                s.clut = kNoPalette;
            } else {
                // The low byte is the tile code; the colour byte above it gives a 128-pixel step
                // in u and in v from its low two bits and the palette from the rest. Entry 0x0D25
                // means palette 3, u = 40 + 128 = 168 and v = 16, before the table's offsets.
                const TilePalette& p = table[e / 1024];
                u = static_cast<uint8_t>((e % 16) * 8 + ((e & 0x100) ? 128 : 0) + p.u);
                v = static_cast<uint8_t>(((e / 16) % 16) * 8 + ((e & 0x200) ? 128 : 0) + p.v);
                s.clut = p.clut;
            }
            s.u = u;
            s.v = v;
            s.x = static_cast<int16_t>(table[0].x - fine_x + 8 * ci);
            s.y = static_cast<int16_t>(table[0].y - fine_y + 8 * ri);
        }
    }
    return n;
}

void sprites_draw(FrameBuffer& fb) {
    // Going from last to first and linking at the slot's head means entry 0 is drawn first and
    // higher entries cover it. If the pool runs out, the lower entries are the ones lost.
    for (int i = kSpriteEntries - 1; i >= 0; --i) {
        const uint8_t* e = mem.sprite_ram + kSpriteEntryBytes * i;
        const uint8_t y = e[0], a = e[1], k = e[2], x = e[3];
        if (y == kSpriteHidden) continue;
        // High values stand for places beyond the top or left edge: y from 0xF0 becomes -16 to -1,
        // x from 0xF8 becomes -8 to -1.
        const int Y = (y & 0xF0) == 0xF0 ? y - 256 : y;
        const int X = (x & 0xF8) == 0xF8 ? x - 256 : x;
        const int sx = X + port.screen_x - 8, sy = Y + port.screen_y - 8;
        const int u = 16 * (k % 8) + ((k & 0x40) ? 128 : 0);
        const int v = 16 * ((k / 8) % 8) + ((k & 0x80) ? 128 : 0);
        const uint16_t page = (a & 0x20) ? kSpritePageB : kSpritePageA;
        const uint16_t clut = renderer.sprite_palette_ids[a & 0x1F];
        const uint8_t c = renderer.sprite_brightness;
        // Both bits set means no mirroring, so a plain sprite will do; the other cases need a quad
        // whose texture corners can be exchanged.
        if ((a & 0xC0) == 0xC0) {
            PsxSprite16* s = take<PsxSprite16>(fb);
            if (s == nullptr) return;
            psx_prim_init_sprite16(s);
            s->x = static_cast<int16_t>(sx);
            s->y = static_cast<int16_t>(sy);
            s->u = static_cast<uint8_t>(u);
            s->v = static_cast<uint8_t>(v);
            s->clut = clut;
            s->r = s->g = s->b = c;
            add_with_page(fb, kOtTiles, s, page);
            continue;
        }
        PsxPolyFT4* q = take<PsxPolyFT4>(fb);
        if (q == nullptr) return;
        psx_prim_init_poly_ft4(q);
        q->x0 = q->x2 = static_cast<int16_t>(sx);
        q->x1 = q->x3 = static_cast<int16_t>(sx + 16);
        q->y0 = q->y1 = static_cast<int16_t>(sy);
        q->y2 = q->y3 = static_cast<int16_t>(sy + 16);
        const uint8_t R = static_cast<uint8_t>(u == 240 ? u + 15 : u + 16);
        const uint8_t B = static_cast<uint8_t>(v == 240 ? v + 15 : v + 16);
        if (a & 0x40) {
            q->u0 = q->u2 = static_cast<uint8_t>(u);
            q->u1 = q->u3 = R;
        } else {
            // Mirrored in x: the left corners take the far edge. A cell at u = 48 runs from 64 to
            // 48, the one at u = 0 from 15 to 0.
            q->u0 = q->u2 = static_cast<uint8_t>(u == 0 ? R - 1 : R);
            q->u1 = q->u3 = static_cast<uint8_t>(u);
        }
        if (a & 0x80) {
            q->v0 = q->v1 = static_cast<uint8_t>(v);
            q->v2 = q->v3 = B;
        } else {
            q->v0 = B;
            q->v1 = static_cast<uint8_t>(v == 0 ? B - 1 : B);
            q->v2 = static_cast<uint8_t>(v);
            q->v3 = static_cast<uint8_t>(v == 0 ? 255 : v);
        }
        q->tpage = page;
        q->clut = clut;
        q->r = q->g = q->b = c;
        psx_ot_add_prim(&fb.ot[kOtTiles], q);
    }
}

}  // namespace

FrameBuffer& current_buffer() { return renderer.buffers[renderer.buffer_parity]; }

void render_frame() {
    RendererState& r = renderer;
    FrameBuffer& fb = current_buffer();
    ++r.frame_counter_a;
    ++r.frame_counter_b;
    if (session_state != 0 || (mem.game_mode == 1 && (mem.game_phase == 1 || mem.game_phase == 4 || mem.game_phase == 5)))
        overlay_draw(fb);
    // The panel shows at counts 30 to 59, 90 to 119 and so on of a byte counter that wraps after
    // 255.
    if (in_state(1, 3, 2) && (r.frame_counter_b / 30) % 2 == 1) blink_panel_draw(fb);
    tile_maps_fill();
    tr_render_window();
    // What enters a slot later is drawn earlier. Sprites go in before the tile layers and so lie
    // on top of them, and layer A, added before layer B, covers B.
    sprites_draw(fb);
    for (TilePalette* table : {r.tile_palette_tables[0], r.tile_palette_tables[1]}) {
        table[0].x = port.screen_x;
        table[0].y = port.screen_y;
    }
    const int parity = r.buffer_parity;
    PsxSprite8* chain_a = fb.tiles;
    PsxSprite8* chain_b = fb.tiles + kTileChainLength;
    r.tile_layer_counts[parity][0] = tile_layer_build(r.tile_maps[0], port.tile_layer_params_a[0],
                                                      port.tile_layer_params_a[1], r.tile_palette_tables[0], chain_a);
    r.tile_layer_counts[parity][1] = tile_layer_build(r.tile_maps[1], port.tile_layer_params_b[0],
                                                      port.tile_layer_params_b[1], r.tile_palette_tables[1], chain_b);
    // The count is 30 * 37 = 1110, the full chain, so this points at the chain's last sprite,
    // whose link must lead on to what the slot already holds.
    psx_ot_add_prims(&fb.ot[kOtTiles], chain_a, chain_a + r.tile_layer_counts[parity][0] - 1);
    psx_ot_add_prims(&fb.ot[kOtTiles], chain_b, chain_b + r.tile_layer_counts[parity][1] - 1);
    // Added last and so drawn first in the slot: the tile sprites carry no page of their own and
    // need this one set before them.
    for (int i = 0; i < 2; ++i) {
        PsxTPagePrim* tp = take<PsxTPagePrim>(fb);
        if (tp == nullptr) break;
        psx_prim_init_tpage(tp, 0, 0, psx_tpage_id(0, 0, 320, 0));
        psx_ot_add_prim(&fb.ot[kOtTiles], tp);
    }
}

void border_masks_draw() {
    FrameBuffer& fb = current_buffer();
    const int sx = port.screen_x, sy = port.screen_y;
    // The masks leave 240 x 231 pixels visible, as the top one is 33 high and covers line sy too.
    // The right one ends at x = 320 for any offset: sx = 16 gives 256 + 64.
    const int16_t rects[4][4] = {
        {static_cast<int16_t>(sx - 32), static_cast<int16_t>(sy - 32), 352, 33},
        {static_cast<int16_t>(sx - 32), static_cast<int16_t>(sy + 232), 352, 16},
        {static_cast<int16_t>(sx - 32), static_cast<int16_t>(sy), 32, 240},
        {static_cast<int16_t>(sx + 240), static_cast<int16_t>(sy), static_cast<int16_t>(80 - sx), 240},
    };
    for (int i = 0; i < 4; ++i) {
        PsxTile& t = fb.masks[i];
        t.x = rects[i][0], t.y = rects[i][1], t.w = rects[i][2], t.h = rects[i][3];
        psx_ot_add_prim(&fb.ot[kOtMasks], &t);
    }
}

void frame_present() {
    FrameBuffer& fb = current_buffer();
    psx_gpu_reset(1);
    psx_disp_env_put(&fb.disp);
    psx_draw_env_put(&fb.draw);
    psx_ot_draw(fb.ot);
}

// Call this after frame_present, since rendering goes to the other buffer from here on. Tile
// sprites are not reset; the next build rewrites them in place.
void frame_swap() {
    renderer.buffer_parity ^= 1;
    FrameBuffer& fb = current_buffer();
    psx_ot_clear(fb.ot, kOtSlots);
    fb.pool_used = 0;
}

void brightness_set(uint8_t c) {
    renderer.sprite_brightness = c;
    // Tile colours persist and tile_layer_build does not touch them, so both buffers are written
    // here. The loop reaches chain 0 and the first 160 sprites of chain 1.
    for (FrameBuffer& fb : renderer.buffers)
        for (int i = 0; i < kBrightTileSprites; ++i) fb.tiles[i].r = fb.tiles[i].g = fb.tiles[i].b = c;
}

void video_init() {
    psx_gpu_set_debug(0);
    for (int i = 0; i < 2; ++i) {
        FrameBuffer& fb = renderer.buffers[i];
        std::memset(&fb.draw, 0, sizeof fb.draw);
        std::memset(&fb.disp, 0, sizeof fb.disp);
        psx_draw_env_default(&fb.draw, 0, i == 0 ? 0 : 240, 256, 240);
        fb.draw.clear_background = 1;
        fb.draw.tpage = psx_tpage_id(0, 0, 768, 0);
        // Each buffer displays the area that the other one draws into, so the picture on show is
        // the one finished before.
        psx_disp_env_default(&fb.disp, 0, i == 0 ? 240 : 0, 256, 240);
        psx_ot_clear(fb.ot, kOtSlots);
        fb.pool_used = 0;
    }
    for (auto& row : renderer.overlay)
        for (OverlayCell& cell : row) cell = {kOverlayEmpty, 0};
    renderer.brightness = 128;
    renderer.sprite_brightness = 128;
}

void tile_pools_init() {
    for (FrameBuffer& fb : renderer.buffers) {
        for (int chain = 0; chain < kTileChains; ++chain) {
            PsxSprite8* first = fb.tiles + chain * kTileChainLength;
            for (int i = 0; i < kTileChainLength; ++i) {
                PsxSprite8& s = first[i];
                psx_prim_init_sprite8(&s);
                psx_prim_set_semi_trans(&s, 0);
                psx_prim_set_shade_tex(&s, 0);
                s.r = s.g = s.b = renderer.sprite_brightness;
                s.clut = kNoPalette;
                if (i + 1 < kTileChainLength) psx_prim_set_next(&s, &first[i + 1]);
                else psx_prim_terminate(&s);
            }
        }
        for (PsxTile& t : fb.masks) {
            psx_prim_init_tile(&t);
            psx_prim_set_semi_trans(&t, 0);
            t.r = t.g = t.b = 0;
        }
    }
}

// Zero is not blank in these maps: it would select tile 0 with palette 0.
void tile_maps_clear() {
    for (auto& map : renderer.tile_maps)
        for (uint16_t& e : map) e = kMapBlank;
}

void tile_ram_clear() {
    std::memset(tile_codes(), kBlankTile, kTileCells);
    std::memset(tile_colours(), 0, kTileCells);
}

void tile_rows_clear() {
    std::memset(tile_codes() + 32 * 5, kBlankTile, 32 * 27);
    std::memset(tile_colours() + 32 * 5, 0, 32 * 27);
}

void sprite_ram_clear() { std::memset(mem.sprite_ram, kSpriteHidden, kSpriteRamBytes); }

void overlay_put(int column, int row, uint16_t code, uint16_t attribute) {
    if (column < 0 || column >= kOverlayColumns || row < 0 || row >= kOverlayRows) return;
    renderer.overlay[row][column] = {code, attribute};
}

void overlay_clear(int column, int row, int count) {
    for (int i = 0; i < count; ++i) overlay_put(column + i, row, kOverlayEmpty, 0);
}

// These spans take in every cell that overlay_marks_draw sets; a mark placed outside them would
// stay on screen.
void overlay_rows_clear() {
    overlay_clear(13, 25, 17);
    overlay_clear(12, 26, 15);
    overlay_clear(22, 27, 2);
}

void overlay_marks_draw() {
    constexpr int k129[][2] = {{13, 25}, {18, 25}, {12, 26}, {14, 26}, {16, 26}, {21, 26}, {22, 27}};
    constexpr int k128[][2] = {{14, 25}, {23, 25}, {28, 25}, {17, 26}, {26, 26}};
    for (const auto& p : k129) overlay_put(p[0], p[1], 129, 11);
    for (const auto& p : k128) overlay_put(p[0], p[1], 128, 11);
}

}  // namespace pellam
