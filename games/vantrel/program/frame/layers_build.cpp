// The layer builders: the text items, the text layer with its status areas,
// the sprite layer and the scroll layer into a frame record's ordering table.
#include <algorithm>

#include "games/vantrel/program/frame/frame_task.h"
#include "games/vantrel/program/frame/layers.h"
#include "games/vantrel/program/frame/layers_geometry.h"
#include "games/vantrel/program/frame/scroll.h"
#include "games/vantrel/program/frame/text.h"
#include "shell/platform/psx/ot.h"
#include "shell/platform/psx/vram.h"

namespace vantrel {

namespace {

// Turns the cell codes, the sprite table, the tile ring and the text items into textured quads of
// one frame record and links them into its ordering table. The builders share one path: pick a
// texture rectangle, palette and screen place, let quad_set fill a quad at a fixed index, then add
// it to the table. An entry that is skipped keeps its old quad in the record, but the quad is not
// linked. The text and status cells take their places from the quads themselves, so those
// positions must have been stored before a build. The items alone are built while layers_ready is
// 0.
constexpr int kOtText = 1, kOtStatus = 0, kOtSprites = 3, kOtScroll = 4;
constexpr uint8_t kEmptyAttr = 0x80;
constexpr int kLargeGlyphsPerRow = 21;

// Texture coordinates are bytes: a rectangle that ends on the page's last
// texel stops one short of it.
uint8_t texel(int t) { return static_cast<uint8_t>(std::clamp(t, 0, 255)); }

// Mode 0 is the 4-bit texture format, hence palettes 16 entries apart. A page is then 64 video
// memory columns wide and 256 lines high, which is why callers step x by 64 and reduce a sheet's y
// modulo 256.
uint16_t tpage_of(int x, int y) { return psx_tpage_id(0, 0, x, y); }

// The second half of the character sheet reads codes below 129 through this
// table; ours leaves them as they are.
uint8_t second_half_code(uint8_t code) { return code; }

}  // namespace

void quad_set(PsxPolyFT4& q, int x, int y, int w, int h, const QuadTexture& t, uint8_t r, uint8_t g, uint8_t b) {
    // Texture corners: a top left, b top right, c bottom left, d bottom right.
    struct Uv {
        uint8_t u, v;
    };
    Uv a{texel(t.u), texel(t.v)}, bb{texel(t.u + t.w), texel(t.v)}, c{texel(t.u), texel(t.v + t.h)},
        d{texel(t.u + t.w), texel(t.v + t.h)};
    // The flips come before the turn, so they mirror along the texture's own axes even when the
    // quad is turned.
    if (t.flip_x) std::swap(a, bb), std::swap(c, d);
    if (t.flip_y) std::swap(a, c), std::swap(bb, d);
    // Screen corners 0 top left, 1 top right, 2 bottom left, 3 bottom right;
    // turned a quarter clockwise the texture's left edge lies along the top.
    const Uv corner[4] = {t.turned ? c : a, t.turned ? a : bb, t.turned ? d : c, t.turned ? bb : d};
    q.x0 = q.x2 = static_cast<int16_t>(x);
    q.x1 = q.x3 = static_cast<int16_t>(x + w);
    q.y0 = q.y1 = static_cast<int16_t>(y);
    q.y2 = q.y3 = static_cast<int16_t>(y + h);
    q.u0 = corner[0].u, q.v0 = corner[0].v;
    q.u1 = corner[1].u, q.v1 = corner[1].v;
    q.u2 = corner[2].u, q.v2 = corner[2].v;
    q.u3 = corner[3].u, q.v3 = corner[3].v;
    q.tpage = t.tpage;
    q.clut = t.clut;
    q.r = r, q.g = g, q.b = b;
    q.code = kPsxCodePolyFT4;
}

// Glyphs lie 16 to a row on an 8-texel grid in both sheets; the 7-pixel sheet only reads one texel
// less of its square. Code 5 with attribute 3 becomes glyph 117: u 40, v 56 on the 8x8 sheet,
// palette at x 48. With bit 7 of the attribute set, u moves 128 to the right.
QuadTexture glyph_texture(uint8_t code, uint8_t attr, bool seven) {
    const bool second = (attr & 0x80) != 0;
    int glyph = code;
    if (second && code < 129) glyph = second_half_code(code);
    if (!second && code <= 15) glyph = 112 + code;  // the digits' glyphs
    const Sheet sheet = seven ? kChar7Sheet : kCharSheet;
    QuadTexture t{};
    t.u = ((glyph * 8) & 127) + (second ? 128 : 0);
    t.v = sheet.y % 256 + (glyph / 16) * 8;
    t.w = t.h = seven ? 7 : 8;
    t.tpage = tpage_of(sheet.x, sheet.y);
    t.clut = psx_clut_id(16 * (attr & 15), kTextRow);
    return t;
}

// Item positions are screen positions already, so only the adjust is applied. The glyphs turn by
// display_layout alone, also on the menu screen, where layer_geometry reports option 1.
void text_items_build(FrameRecord& record) {
    const bool turned = display_layout == 2;
    const int ax = adjust_x(), ay = adjust_y();
    for (int i = 0; i < text_item_count && i < kTextItems; ++i) {
        const TextItem& item = text_items[i];
        QuadTexture t{};
        int size = 8;
        if (item.font == 1) {
            // 21 glyphs of 12 texels fill 252 of the page's 256. Glyph 25 is column 4 of row 1: u
            // 48, v 16 + 12 = 28.
            t.u = (item.glyph % kLargeGlyphsPerRow) * 12;
            t.v = kLargeFont.y % 256 + (item.glyph / kLargeGlyphsPerRow) * 12;
            t.w = t.h = size = 12;
            t.tpage = tpage_of(kLargeFont.x, kLargeFont.y);
            t.clut = psx_clut_id(0, kLargeFontRow);
        } else {
            // The 8x8 font is the first half of the character sheet, glyph for
            // glyph; the 16-pixel font draws it twice the size.
            t.u = (item.glyph * 8) & 127;
            t.v = kCharSheet.y % 256 + (item.glyph / 16) * 8;
            t.w = t.h = 8;
            t.tpage = tpage_of(kCharSheet.x, kCharSheet.y);
            t.clut = psx_clut_id(0, kTextRow);
            size = item.font == 2 ? 16 : 8;
        }
        t.turned = turned;
        const uint8_t* colour = kItemColourTable[item.colour < kItemColours ? item.colour : 0];
        PsxPolyFT4& q = record.items[i];
        quad_set(q, item.x + ax, item.y - ay, size, size, t, colour[0], colour[1], colour[2]);
        psx_ot_add_prim(&record.ot[kOtStatus], &q);
    }
}

void text_layer_build(FrameRecord& record) {
    if (layers_ready == 0) return;
    const uint8_t bright = layer_brightness();
    const bool seven_pixels = layer_geometry().option == 0;
    const bool turned = layer_geometry().option == 2;
    for (int n = 0; n < kTextCells; ++n) {
        const uint8_t code = text_codes[n], attr = text_attrs[n];
        // A blank code is skipped only in the first half of the sheet; with bit 7 of the attribute
        // set the same code names a glyph of the second half and is drawn.
        if (code == kBlankCode && (attr & kEmptyAttr) == 0) continue;
        // Other characters of layout 0 come from the 8x8 sheet and are squeezed into the same 7x7
        // cell.
        const bool seven = seven_pixels && (attr & 0x80) == 0 && code <= 111;
        QuadTexture t = glyph_texture(code, attr, seven);
        t.turned = turned;
        PsxPolyFT4& q = record.text_cells[n];
        // The cell's place and size are read back from the quad and written again unchanged. They
        // go in by value, so quad_set may overwrite the corners it was given.
        quad_set(q, q.x0, q.y0, q.x1 - q.x0, q.y2 - q.y0, t, bright, bright, bright);
        psx_ot_add_prim(&record.ot[kOtText], &q);
    }
    if (screen_kind == 2) return;  // the turned screen has no room for the status areas
    for (int k = 0; k < kStatus1Cells + kStatus2Cells; ++k) {
        const bool first = k < kStatus1Cells;
        const uint8_t code = first ? status1_codes[k] : status2_codes[k - kStatus1Cells];
        const uint8_t attr = first ? status1_attrs[k] : status2_attrs[k - kStatus1Cells];
        if (code == kBlankCode && (attr & kEmptyAttr) == 0) continue;
        PsxPolyFT4& q = record.status_cells[k];
        quad_set(q, q.x0, q.y0, 8, 8, glyph_texture(code, attr, false), bright, bright, bright);
        psx_ot_add_prim(&record.ot[kOtStatus], &q);
    }
}

void sprite_layer_build(FrameRecord& record) {
    if (layers_ready == 0) return;
    const uint8_t bright = layer_brightness();
    const LayerGeometry g = layer_geometry();
    const int ax = adjust_x() + g.shift_x, ay = adjust_y();
    for (int i = 0; i < kSpriteEntries; ++i) {
        const SpriteEntry& e = sprite_table[i];
        if (e.x == 0) continue;
        // Bit 4 makes y negative, for a sprite leaving at the bottom: a stored 250 with the bit
        // set is -6.
        const int x = e.x, y = e.y - ((e.attr & 0x10) != 0 ? 256 : 0);
        if (x >= 241 || y < -15 || y >= 273) continue;
        int bank = (e.attr >> 5) & 1;
        if ((i == 23 || i == 24) && sprite_bank_variant == 1) bank = 2;
        const Sheet sheet = kSpriteBanks[bank];
        // Width class 3 is held to 64 pixels, like class 2.
        const int width = 16 << std::min((e.attr >> 6) & 3, 2);
        QuadTexture t{};
        // Bits 0-2 of the code give the column, bits 3-5 the row, bit 6 the right half of the page
        // and bit 7 the next page. Code 74 in bank 0 gives u 128 + 32 = 160 and v 16 + 128 = 144.
        t.u = ((e.code & 0x7F) / 64) * 128 + (e.code & 7) * 16;
        t.v = ((e.code >> 3) & 7) * 16 + sheet.y % 256;
        t.w = width;
        t.h = 16;
        t.tpage = tpage_of(sheet.x + ((e.code & 0x80) != 0 ? 64 : 0), sheet.y);
        t.clut = psx_clut_id(16 * (e.attr & 15), kSpriteRow);
        int sx = 0, sy = 0;
        game_to_screen(x, y, &sx, &sy);
        int qx = 0, qy = 0, qw = 0, qh = 0;
        // Layout 0 scales in thousandths: 875 is 7/8 and 14000 is 16 * 875, so x 16 lands on the
        // game area's left edge at 62, and x 100 on 73 + 62 = 135. A 32-pixel sprite becomes 28
        // wide. In the turned layout the sprite's width runs down the screen, so width and height
        // change places.
        switch (g.option) {
            case 0:
                // The adjust moves the scaled picture by whole screen pixels,
                // as it moves the tiles and the game area.
                qx = (sx * 875 - 14000) / 1000 + 62 + ax, qy = (sy * 875 - 14000) / 1000 + 8 - ay;
                qw = width * 875 / 1000, qh = 14;
                if (bank == 1 && ((e.code >= 208 && e.code <= 211) || (e.code >= 224 && e.code <= 227))) {
                    // A window one line lower and one pixel narrower.
                    t.v += 1, t.h = 15, t.w -= 1;
                }
                break;
            case 1: qx = sx + ax, qy = sy - ay - 24, qw = width, qh = 16; break;
            default:
                qx = sx + ax, qy = sy - ay - 8, qw = 16, qh = width;
                t.turned = true;
                break;
        }
        PsxPolyFT4& q = record.sprites[i];
        quad_set(q, qx, qy, qw, qh, t, bright, bright, bright);
        psx_ot_add_prim(&record.ot[kOtSprites], &q);
    }
}

void scroll_layer_build(FrameRecord& record) {
    if (layers_ready == 0) return;
    const uint8_t bright = layer_brightness();
    const LayerGeometry g = layer_geometry();
    const int ax = adjust_x() + g.shift_x, ay = adjust_y();
    // The clock splits into a ring row and a pixel offset within it. At 501 the first row is 31
    // and the phase 5; the next row wraps to ring row 0.
    const int first_row = (scroll_clock >> 4) & 31, phase = scroll_clock & 15;
    const int size = g.option == 0 ? 14 : 16;
    for (int i = 0; i < kScrollRows; ++i) {
        const uint8_t* ring = tile_ring + kRingRowBytes * ((first_row + i) & 31);
        for (int j = 0; j < kScrollColumns; ++j) {
            const uint8_t code = ring[j], attr = ring[16 + j];
            const Sheet sheet = kTileSheets[(attr >> 7) & 1];
            QuadTexture t{};
            t.u = (code & 7) * 16 + ((code & 0x40) != 0 ? 128 : 0);
            t.v = ((code >> 3) & 7) * 16 + sheet.y % 256;
            t.w = t.h = 16;
            t.tpage = tpage_of(sheet.x + ((code & 0x80) != 0 ? 64 : 0), sheet.y);
            t.clut = psx_clut_id(16 * (attr & 15), (attr & 0x10) != 0 ? kTileRowB : kTileRowA);
            t.flip_x = (attr & 0x40) != 0;
            t.flip_y = (attr & 0x20) != 0;
            int x = 0, y = 0;
            // Row 0 is the lowest and higher rows stack upwards, while a growing phase slides them
            // down. In layout 0 at phase 0, row 0 is at 218 and row 1 at 204; phase 8 moves both 7
            // lines lower. In the turned layout rows become columns, and the phase moves them
            // left.
            switch (g.option) {
                case 0: x = size * j + 62 + ax, y = (phase * 875 - i * 14000 + 210000) / 1000 - ay + 8; break;
                case 1: x = size * j + 16 + ax, y = phase - size * (i - 16) - ay - 16; break;
                default:
                    x = size * i + ax - phase, y = size * j - ay + 8;
                    t.turned = true;
                    break;
            }
            PsxPolyFT4& q = record.tiles[kScrollColumns * i + j];
            quad_set(q, x, y, size, size, t, bright, bright, bright);
            psx_ot_add_prim(&record.ot[kOtScroll], &q);
        }
    }
}

}  // namespace vantrel
