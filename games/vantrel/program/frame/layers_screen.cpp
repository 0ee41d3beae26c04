// The screens: display set-up, screen kinds and their area primitives, the
// fixed positions of the text and status cells, the status-display requests.
#include <cstring>
#include <initializer_list>

#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/program/flow/card_record.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/flow/hud.h"
#include "games/vantrel/program/frame/frame_task.h"
#include "games/vantrel/program/frame/layers.h"
#include "games/vantrel/program/frame/layers_geometry.h"
#include "games/vantrel/program/frame/scroll.h"
#include "games/vantrel/program/frame/text.h"
#include "games/vantrel/program/player/player.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/psx/geometry.h"
#include "shell/platform/settings_store.h"

namespace vantrel {

// Keeps the screen kind and everything placed by it: the environments, clip areas and cell
// positions of both frame records. The records use two 240-line halves of the frame memory, one
// drawn while the other is displayed. screen_set derives all of this from layer_geometry and the
// card record's adjust, so a change of layout or adjust reaches the stored positions only when
// they are set again. screen_switch also leaves layers_ready at 0, and status_display_rebuild
// releases the layers after its redraws.
uint8_t display_layout = 0;
int32_t screen_kind = 0;
uint8_t sprite_bank_variant = 0;
SpriteEntry sprite_table[kSpriteEntries];
FrameRecord frame_records[2];
int32_t frame_record_index = 0;
int32_t status_request = -1;

namespace {

constexpr int kScreenHeight = 240;
constexpr int kScreenWidths[3] = {320, 384, 256};
constexpr uint8_t kNeutral = 128;
constexpr uint8_t kLoopMarkColour = 5;
constexpr int kLoopMarks = 6;
constexpr int kScoreFieldCells = 8;
constexpr int kLivesCells = 22;

// The status line a redraw writes (ours): the HUD's labels across row 0.
constexpr uint8_t kStatusLine[25] = {
    0,  20, 0xC0, 0xD0,                                          // typed at once; 20 codes from column 4
    1,  30, 25, 48, 48, 48, 17, 18, 37, 28, 12, 24, 27, 14, 48, 48, 48, 2, 30, 25,  // "1UP   HI-SCORE   2UP"
    0,
};
// Four leading bytes, the 20 codes counted in byte 1 and the closing 0 make 25.
static_assert(kStatusLine[1] + 5 == sizeof kStatusLine);

// Cuts a rectangle to the record's half of the frame memory; what lies wholly outside gets size 0,
// not a negative one. With x -8 and width 196 the result starts at 0 and is 188 wide.
PsxRect clipped(int x, int y, int w, int h, int width, int base) {
    const int x0 = x < 0 ? 0 : x, y0 = y < base ? base : y;
    const int x1 = x + w > width ? width : x + w, y1 = y + h > base + kScreenHeight ? base + kScreenHeight : y + h;
    return {static_cast<int16_t>(x0), static_cast<int16_t>(y0), static_cast<int16_t>(x1 > x0 ? x1 - x0 : 0),
            static_cast<int16_t>(y1 > y0 ? y1 - y0 : 0)};
}

// Clip areas are in frame memory coordinates, so they include base. Cell positions do not, because
// the drawing environment's offset adds it.
void set_areas(FrameRecord& r, int base) {
    const int ax = adjust_x(), ay = adjust_y();
    const LayerGeometry g = layer_geometry();
    PsxRect game{};
    // This test must come first: the menu screen also reports option 1, but its picture starts at
    // 80, which is 16 plus the shift of 64.
    if (screen_kind == 1) {
        game = clipped(80 + ax, base - ay, 224, 240, g.width, base);
    } else if (g.option == 0) {
        // 196 x 224 is 7/8 of the 224 x 256 game picture.
        game = clipped(62 + ax, base - ay + 8, 196, 224, g.width, base);
    } else if (g.option == 1) {
        game = clipped(16 + ax, base - ay, 224, 240, g.width, base);
    } else {
        game = clipped(ax, base - ay + 8, 256, 224, g.width, base);
    }
    const PsxRect screen{0, static_cast<int16_t>(base), static_cast<int16_t>(g.width), kScreenHeight};
    psx_prim_init_draw_area(&r.game_area, &game);
    psx_prim_init_draw_area(&r.screen_area, &screen);
}

void set_environments(FrameRecord& r, int draw_y, int disp_y, int width) {
    std::memset(&r.draw, 0, sizeof r.draw);
    std::memset(&r.disp, 0, sizeof r.disp);
    r.draw.clip = {0, static_cast<int16_t>(draw_y), static_cast<int16_t>(width), kScreenHeight};
    r.draw.offset_x = 0;
    r.draw.offset_y = static_cast<int16_t>(draw_y);
    r.draw.dither = 0;
    r.draw.draw_on_display = 0;
    r.draw.clear_background = 1;
    r.disp.display = {0, static_cast<int16_t>(disp_y), static_cast<int16_t>(width), kScreenHeight};
    // The screen rectangle stays 256 wide for the 320 and 384 pixel displays too; it is measured
    // in screen units, not in pixels of the display.
    r.disp.screen = {0, 0, 256, kScreenHeight};
}

// The glyph cells' places: the text layer's 28 columns of 32 rows on the
// game picture, the status areas at the screen's right edge (none on the
// turned screen, which has no room beside the picture).
void set_cell_positions(FrameRecord& r) {
    const LayerGeometry g = layer_geometry();
    const int ax = adjust_x() + g.shift_x, ay = adjust_y();
    // Cells run down a column before moving to the next. Cell 33 is column 1, row 1: (69, 15) in
    // layout 0, (24, 0) in layout 1 and (240, 16) turned, before shift and adjust. In layout 1
    // rows 0 and 31 fall at -8 and 240, outside the screen.
    for (int n = 0; n < kTextCells; ++n) {
        const int c = n / kLineStep, row = n % kLineStep;
        PsxPolyFT4& q = r.text_cells[n];
        int x = 0, y = 0, size = 8;
        switch (g.option) {
            case 0: x = 62 + 7 * c, y = 8 + 7 * row, size = 7; break;
            case 1: x = 16 + 8 * c, y = 8 * row - 8; break;
            default: x = 248 - 8 * row, y = 8 + 8 * c; break;
        }
        x += ax;
        y -= ay;
        q.x0 = q.x2 = static_cast<int16_t>(x);
        q.x1 = q.x3 = static_cast<int16_t>(x + size);
        q.y0 = q.y1 = static_cast<int16_t>(y);
        q.y2 = q.y3 = static_cast<int16_t>(y + size);
    }
    // Measured from the screen's right edge, so shift_x, which moves the game picture, is left
    // out.
    const int left = g.width - 8 * kStatusColumns + adjust_x();
    for (int k = 0; k < kStatus1Cells + kStatus2Cells; ++k) {
        const bool first = k < kStatus1Cells;
        const int i = first ? k : k - kStatus1Cells;
        const int x = left + 8 * (i % kStatusColumns), y = (first ? 8 : 144) + 8 * (i / kStatusColumns) - ay;
        PsxPolyFT4& q = r.status_cells[k];
        q.x0 = q.x2 = static_cast<int16_t>(x);
        q.x1 = q.x3 = static_cast<int16_t>(x + 8);
        q.y0 = q.y1 = static_cast<int16_t>(y);
        q.y2 = q.y3 = static_cast<int16_t>(y + 8);
    }
}

// quad_set writes only corners, texture, colour and code; the rest of a quad's set-up is made
// here, so this must run before a quad is linked.
void init_primitives(FrameRecord& r) {
    auto neutral = [](PsxPolyFT4* q, int n) {
        for (int i = 0; i < n; ++i) {
            psx_prim_init_poly_ft4(&q[i]);
            q[i].r = q[i].g = q[i].b = kNeutral;
        }
    };
    neutral(r.text_cells, kTextCells);
    neutral(r.status_cells, kStatus1Cells + kStatus2Cells);
    neutral(r.sprites, kSpriteEntries);
    neutral(r.tiles, kScrollRows * kScrollColumns);
    neutral(r.items, kTextItems);
    r.draw.dither = 0;
}

// Only codes change. A cell whose attribute has bit 7 set is still drawn by text_layer_build.
void blank_cells(uint8_t* codes, int first, int count) {
    for (int i = first; i < first + count; ++i) codes[i] = kBlankCode;
}

}  // namespace

LayerGeometry layer_geometry() {
    switch (screen_kind) {
        case 1: return {1, 64, kScreenWidths[1]};
        case 2: return {2, 0, kScreenWidths[2]};
        // A display_layout above 2 counts as layout 1.
        default: return {display_layout <= 2 ? display_layout : 1, 0, kScreenWidths[0]};
    }
}

// A signed 16-bit value, low byte first: bytes 0xFE 0xFF give -2. Without a card record the adjust
// is 0.
int adjust_x() { return card_record != nullptr ? static_cast<int16_t>(card_record[2] | card_record[3] << 8) : 0; }
int adjust_y() { return card_record != nullptr ? static_cast<int16_t>(card_record[4] | card_record[5] << 8) : 0; }

void screen_set(int32_t kind, int32_t) {
    psx_frame_swap_enable(0);
    // Stored before layer_geometry is asked, since the width and all positions below depend on it.
    // A kind outside 0-2 becomes 0.
    screen_kind = kind >= 0 && kind <= 2 ? kind : 0;
    const int width = layer_geometry().width;
    set_environments(frame_records[0], 0, kScreenHeight, width);
    set_environments(frame_records[1], kScreenHeight, 0, width);
    set_areas(frame_records[0], 0);
    set_areas(frame_records[1], kScreenHeight);
    set_cell_positions(frame_records[0]);
    set_cell_positions(frame_records[1]);
    psx_frame_swap_enable(1);
}

void display_setup() {
    psx_gpu_reset(3);
    psx_frame_swap_enable(0);
    for (FrameRecord& r : frame_records) init_primitives(r);
    // A warm start keeps the screen kind and the environments as they stand; the cell positions
    // are set again below in either case.
    if (warm_start == 0) screen_set(0, 1);
    psx_geom_set_offset(160, 120);
    for (FrameRecord& r : frame_records) set_cell_positions(r);
    scroll_control = 0;
    psx_disp_env_put(&frame_records[0].disp);
    psx_draw_env_put(&frame_records[0].draw);
    psx_vsync_set_callback(vblank_tick);
    psx_frame_swap_enable(1);
}

void screen_switch(int32_t request) {
    screen_set(request == 0 ? 1 : request == 2 ? 2 : 0, 0);
    // The text items are built even while layers_ready is 0, so they have to be cleared
    // separately.
    text_clear();
    layers_ready = 0;
}

void frame_records_rebuild() {
    for (int i = 0; i < 2; ++i) {
        set_cell_positions(frame_records[i]);
        set_areas(frame_records[i], i == 0 ? 0 : kScreenHeight);
    }
}

// Gives the unscaled position; the caller applies the 7/8 scale, shift and adjust. Position (100,
// 40) becomes (40, 100) in layout 2 and (100, 215) otherwise.
void game_to_screen(int32_t x, int32_t y, int32_t* sx, int32_t* sy) {
    if (layer_geometry().option == 2) {
        *sx = y;
        *sy = x;
    } else {
        *sx = x;
        *sy = 255 - y;
    }
}

void screen_refresh() {
    title_ready = 0;
    layers_hold();
    screen_set(1, 0);
    // Kind 2 gives layout 2 its 256-pixel screen without status areas. Kind 0 with layout 2 is
    // still turned, but 320 wide and with them.
    screen_set(display_layout == 2 ? 2 : 0, 0);
    layers_release();
    title_ready = 1;
}

// There is a single slot: a second request made before the first is carried out replaces it.
void status_display_request(int32_t value) { status_request = value; }

void status_display_rebuild(int32_t request) {
    if (request == 0) {
        blank_cells(status1_codes, 3 + 4 * kStatusColumns, 2);
        blank_cells(status1_codes, 3 + 7 * kStatusColumns, 2);
        blank_cells(status1_codes, 2 + 10 * kStatusColumns, 4);
        for (int line : {5, 8, 11}) blank_cells(status1_codes, line * kStatusColumns, kScoreFieldCells);
        // Takes in cells 22 to 27, the loop marks coloured further down, and the 22 cells before
        // them.
        blank_cells(status2_codes, 0, 28);
    } else {
        text_block_write(kStatusLine);
        text_fill_line(kTopScoreCell, kScoreFieldCells, kBlankCode);
        text_fill_line(kPlayerScoreCell[0], kScoreFieldCells, kBlankCode);
        text_fill_line(kPlayerScoreCell[1], kScoreFieldCells, kBlankCode);
        text_fill_line(kLivesCell, kLivesCells, kBlankCode);
        text_fill_line(kLoopCell, kLoopMarks, kBlankCode);
    }
    // Request 1 selects kind 0, the game screen. It also stops the layers, so the HUD is redrawn
    // unseen until layers_release at the end.
    screen_switch(1);
    frame_records_rebuild();
    hud_redraw();
    if (hud_in_stage != 0) {
        draw_lives();
        draw_loop_marks();
        // The display mode decides where the marks' colour goes: the second status area's
        // attributes, or the text layer's, which kTextAttrBit selects in the cell address.
        if (settings_display_mode() == 1) {
            for (int i = 22; i < 22 + kLoopMarks; ++i) status2_attrs[i] = kLoopMarkColour;
        } else {
            text_fill_line(static_cast<uint16_t>(kLoopCell | kTextAttrBit), kLoopMarks, kLoopMarkColour);
        }
    }
    layers_release();
}

void sprite_table_clear() {
    std::memset(sprite_table, 0, sizeof sprite_table);
    press_filter_off = 0;
}

// 128 leaves texture colours unchanged; 48 shows them at 3/8.
uint8_t layer_brightness() { return (pause_state & 3) != 0 ? 48 : kNeutral; }

}  // namespace vantrel
