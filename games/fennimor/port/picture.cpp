/*
 * Draws the arcade board's picture through the console's graphics library. picture_start sets up
 * the tables and records, and display_mode_256 loads the sheets and palettes. After that
 * tile_layer_update and sprite_layer_update carry the Z80's video and sprite memory into map cells
 * and sprite records, and build_display sorts these with the text and the border into an ordering
 * table and draws it. A shadow of the tile memory limits the map work to cells that have changed.
 */
#include "games/fennimor/port/picture.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "games/fennimor/data/graphics_sheets.h"
#include "games/fennimor/port/display_records.h"
#include "games/fennimor/port/frame_loop.h"
#include "games/fennimor/port/text_records.h"
#include "games/fennimor/program/program_ram.h"
#include "games/fennimor/program/z80_machine.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/psx/prim.h"
#include "shell/platform/psx/vram.h"

namespace fennimor {

// 0 until display_mode_256 has run, which makes its first call set the resolution.
int display_width = 0;
PsxGsOt ordering_tables[2] = {};

namespace {

constexpr uint16_t kVideoCodes = 0xD000;
constexpr uint16_t kVideoColours = 0xD400;
constexpr int kShadowColours = 1024;
constexpr int kOtLength = 4;  // 16 entries
constexpr uint32_t kPacketBytes = 144000;

// A lower number is drawn later and so lies in front: text, border, sprites, then the map. Each
// must stay below the table's 16 entries.
constexpr int kTextPriority = 8;
constexpr int kBoxPriority = 9;
constexpr int kSpritePriority = 10;
constexpr int kMapPriority = 12;

alignas(4) uint32_t g_ot_entries[2][1 << kOtLength];
alignas(4) uint8_t g_packets[2][kPacketBytes];

// Rows 0-13 on odd frames, 14-27 on even ones.
constexpr int kHalfRows = kShownRows / 2;

// ---- The graphics upload ---------------------------------------------------------

constexpr int kSheetRowBytes = 128;  // 256 4-bit texels
constexpr int kTileRows = 8;

uint8_t nibbles_swapped(uint8_t b) { return static_cast<uint8_t>(b << 4 | b >> 4); }

// Texel u + 128 of every row: the 8-texel group of u mirrored.
void tile_sheet_complete(uint8_t* pixels) {
    for (int row = 0; row < 256; ++row) {
        uint8_t* line = pixels + row * kSheetRowBytes;
        for (int group = 0; group < 16; ++group) {
            // Four bytes hold eight texels, the low half of a byte being the left one, so the
            // mirror reverses both the bytes and their halves: hex 10 32 54 76 becomes 67 45 23
            // 01.
            const uint8_t* from = line + group * 4;
            uint8_t* to = line + kSheetRowBytes / 2 + group * 4;
            for (int b = 0; b < 4; ++b) to[b] = nibbles_swapped(from[3 - b]);
        }
    }
}

// Rows k and 7 - k of every band of eight rows exchanged: each tile upside
// down in its place (twice gives the sheet back).
void tile_sheet_flip_tiles(uint8_t* pixels) {
    for (int band = 0; band < 256; band += kTileRows)
        for (int k = 0; k < kTileRows / 2; ++k)
            std::swap_ranges(pixels + (band + k) * kSheetRowBytes, pixels + (band + k + 1) * kSheetRowBytes,
                             pixels + (band + kTileRows - 1 - k) * kSheetRowBytes);
}

void upload(const uint8_t* tim, int y_override = -1) {
    PsxGsImageInfo info;
    // The reader takes the address after the TIM's 4-byte id. When it reports an error, nothing is
    // loaded.
    if (psx_gs_tim_info(tim + 4, &info) != 0) return;
    const PsxRect rect{info.image_x, static_cast<int16_t>(y_override >= 0 ? y_override : info.image_y),
                       info.image_w, info.image_h};
    psx_vram_load_image(&rect, static_cast<const uint16_t*>(psx_link_target(info.image_data)));
}

// 256 colours from `palette` on, at (x, y). The colours behind the table's
// end read as 0: the last rows' loads would reach past its 1024 colours.
void load_palettes(int palette, int x, int y) {
    uint16_t colours[256] = {};
    const int first = palette * 16;
    // Palette 49 starts at colour 784 of 1024, so 240 colours are copied and the last 16 stay 0.
    const int count = std::clamp(kColourTableColours - first, 0, 256);
    std::memcpy(colours, colour_table() + first, static_cast<size_t>(count) * 2);
    psx_load_clut256(colours, x, y);
}

}  // namespace

void graphics_upload() {
    uint8_t* tiles = sheet_tim(kSheetTiles);
    uint8_t* pixels = tiles + kTimPixelsAt;
    // The right half is built from the left half alone, so a later call gives the same sheet
    // again.
    tile_sheet_complete(pixels);
    upload(tiles);
    tile_sheet_flip_tiles(pixels);
    upload(tiles, 256);
    // Turned back after the second upload, or the next call would load the two copies the wrong
    // way round.
    tile_sheet_flip_tiles(pixels);
    for (int sheet = kSheetSprites; sheet < kGraphicsSheets; ++sheet) upload(sheet_tim(static_cast<GraphicsSheet>(sheet)));
    psx_image_upload_done();

    // Each load is 256 colours wide, so a later one overwrites the right part of an earlier one
    // and the order matters: row 480 ends with palette 16 at x 0, palette 0 at x 16 and palette 48
    // onwards from x 32.
    for (int k = 0; k < 32; ++k) load_palettes(16 + k, 0, 480 + k);
    for (int k = 0; k < 16; ++k) load_palettes(k, 16, 480 + k);
    for (int k = 0; k < 16; ++k) load_palettes(48 + k, 32, 480 + k);
    psx_clut_upload_done();
}

void ordering_tables_init() {
    for (int i = 0; i < 2; ++i) {
        ordering_tables[i] = {};
        ordering_tables[i].length = kOtLength;
        ordering_tables[i].org = psx_link_to(g_ot_entries[i]);
    }
}

void picture_start() {
    ordering_tables_init();
    screen_origin_init();
    tile_map_init();
    sprite_records_init();
}

void display_mode_256() {
    // Swapping stays off until the sheets, records and scroll are in place. The sheets are loaded
    // on each call, the resolution is set only when the width differs.
    psx_frame_swap_enable(0);
    if (display_width != 256) {
        psx_gs_set_resolution(256, 240, 0, 0, 0);
        psx_gs_set_display_buffers(0, 0, 0, 240);
        psx_gs_center_origin();
    }
    graphics_upload();
    sprite_records_init();
    tile_map_scroll_set();
    display_width = 256;
    psx_frame_swap_enable(1);
}

void tile_layer_update() {
    // Half the rows are done in a frame, so a changed cell reaches the map within two successive
    // frames.
    const int first = (frame_counter & 1) != 0 ? 0 : kHalfRows;
    for (int r = first; r < first + kHalfRows; ++r) {
        const int video_row = r + kFirstShownRow;
        for (int c = 0; c < kCellsPerRow; ++c) {
            const int cell = video_row * kCellsPerRow + c;
            const uint8_t code = Z80Memory[static_cast<uint16_t>(kVideoCodes + cell)];
            const uint8_t colour = Z80Memory[static_cast<uint16_t>(kVideoColours + cell)];
            // The shadow stands for what the map already holds; code that rebuilds map_cells must
            // also make the shadow differ, or unchanged cells are not written again.
            if (tile_shadow[cell] == code && tile_shadow[kShadowColours + cell] == colour) continue;
            tile_shadow[cell] = code;
            tile_shadow[kShadowColours + cell] = colour;
            const int16_t n = map_index[(r + kMapRowOfTile0) * kMapColumns + c + kMapColumnOfTile0];
            if (n < 0 || n >= kMapCellCount) continue;
            PsxGsCell& to = map_cells[n];
            // Code 0x23 is column 3, row 2 of the sheet: u 24, v 16. Colour bit 5 adds 128 to u,
            // which is the mirrored half, so u becomes 152.
            to.u = static_cast<uint8_t>((code & 15) * 8 + ((colour & 0x20) != 0 ? 128 : 0));
            to.v = static_cast<uint8_t>((code >> 4) * 8 + ((colour & 0x80) != 0 ? 128 : 0));
            // A step of 64 in a CLUT number is one row down in video memory.
            to.clut = static_cast<uint16_t>(kTilePalettes + (colour & 31) * 64);
            to.tpage = (colour & 0x40) != 0 ? kTilePageFlipped : kTilePage;
        }
    }
}

void sprite_layer_update() {
    for (int i = 0; i < kSpriteRecords; ++i) {
        const uint16_t at = static_cast<uint16_t>(kSpriteTable + 4 * i);
        const uint8_t code = Z80Memory[at];
        const uint8_t attributes = Z80Memory[static_cast<uint16_t>(at + 1)];
        const uint8_t y = Z80Memory[static_cast<uint16_t>(at + 2)];
        const uint8_t x = Z80Memory[static_cast<uint16_t>(at + 3)];
        PsxGsSprite& s = sprite_records[i].gs;
        if ((code & 0x80) == 0 || y == 0) {
            // Width 0 hides the record; it stays in the array and gets its width back once the
            // code has bit 7 and y is not 0.
            s.w = 0;
            continue;
        }
        s.attribute = ((attributes & 0x10) != 0 ? 0x800000u : 0u) | ((attributes & 0x20) != 0 ? 0x400000u : 0u);
        // Places 249 to 255 stand for -7 to -1, a sprite partly off the left edge.
        s.x = static_cast<int16_t>(origin_x + x - (x >= 249 ? 256 : 0));
        s.y = static_cast<int16_t>(origin_y + y);
        s.w = 16;
        s.clut_y = static_cast<uint16_t>(480 + (attributes & 15));
        int u = 0, v = 0;
        sprite_sheet_place(code & 0x7F, &u, &v);
        s.u = static_cast<uint8_t>(u);
        s.v = static_cast<uint8_t>(v);
    }
}

void border_boxes(int16_t ox, int16_t oy, PsxGsBox boxes[4]) {
    const auto box = [](int x, int y, int w, int h) {
        PsxGsBox b{};
        b.x = static_cast<int16_t>(x);
        b.y = static_cast<int16_t>(y);
        b.w = static_cast<int16_t>(w);
        b.h = static_cast<int16_t>(h);
        b.r = b.g = b.b = 1;
        return b;
    };
    // The boxes leave open 256 by 224 pixels from (ox, oy + 16), in coordinates centred on the
    // screen. With ox and oy at -128 the strips are 8 high above and below, 4 wide on the left and
    // 12 on the right. Where a strip has no room its size is 0, not negative.
    boxes[0] = box(-160, -120, 320, std::max(oy + 136, 0));
    boxes[1] = box(-160, oy + 240, 320, oy + 119 < 0 ? -oy - 120 : 0);
    boxes[2] = box(-132, -120, std::max(ox + 132, 0), 240);
    boxes[3] = box(ox + 256, -120, ox + 115 < 0 ? -ox - 116 : 0, 240);
}

void build_display() {
    PsxGsOt* ot = &ordering_tables[0];
    psx_gs_set_packet_base(g_packets[0]);
    psx_gs_clear_ot(0, 0, ot);
    for (int i = 0; i < text_record_count; ++i) psx_gs_sort_sprite(&text_records[i].gs, ot, kTextPriority);
    PsxGsBox boxes[4];
    border_boxes(origin_x, origin_y, boxes);
    for (const PsxGsBox& b : boxes) psx_gs_sort_box(&b, ot, kBoxPriority);
    for (FenGsSprite& s : sprite_records) psx_gs_sort_sprite_flip(&s.gs, ot, kSpritePriority);
    psx_gs_sort_tiled_bg(&tile_map.gs, ot, kMapPriority);
    psx_gs_swap_display();
    psx_gs_draw_ot(ot);
    // Text lasts for one picture and must be added again before the next call.
    text_record_count = 0;
}

}  // namespace fennimor
