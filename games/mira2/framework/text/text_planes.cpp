/*
 * Keeps the three planes of character cells and turns one of them into a chain of text primitives.
 * Writers get a cursor from text_cell_address, which adds the text scroll, and store cells with
 * text_cell_put; the drawers start from a column derived from the same scroll and pass cells to
 * cell_link. The rotated drawers also shift columns by line_offsets_current, which
 * line_offsets_apply loads from the choice stored for the current display mode. A new choice
 * therefore has no effect on the picture until it is applied.
 */
#include "games/mira2/framework/text/text_planes.h"

#include <cstring>
#include <initializer_list>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/text/printing.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/framework/frame/prims.h"
#include "shell/platform/psx/vram.h"
#include "shell/platform/settings_store.h"

namespace mira2 {

// A cell is two words, the glyph at the even index and the attribute after it. Zeroed memory is
// not blank text: code 0 passes glyph_blank as a drawable glyph, so an empty cell needs
// kBlankGlyph.
uint16_t text_planes[kTextPlanes][kTextPlaneWords];

// Past row 31 the text runs on into row 0 of the next higher column (word 62 to 64), although a
// line break goes to the column before.
TextCursor text_cell_next(TextCursor c) { return {c.plane, static_cast<uint16_t>((c.word + 2) & (kTextPlaneWords - 2))}; }

TextCursor text_cell_prev_column(TextCursor c) {
    // Bit 12 of the word is the half, bits 6-11 the column and bits 1-5 the row. Word 70 is column
    // 1, row 3, and becomes word 6.
    const int half = c.word & 4096, column = (c.word >> 6) & 63, row = c.word & 62;
    return {c.plane, static_cast<uint16_t>(half | ((column - 1) & 63) << 6 | row)};
}

void text_cell_put(TextCursor c, uint16_t glyph, uint16_t attribute) {
    uint16_t* cell = &text_planes[c.plane % kTextPlanes][c.word & (kTextPlaneWords - 2)];
    cell[0] = glyph;
    cell[1] = attribute;
}

uint16_t text_cell_glyph(TextCursor c) { return text_planes[c.plane % kTextPlanes][c.word & (kTextPlaneWords - 2)]; }
uint16_t text_cell_attribute(TextCursor c) {
    return text_planes[c.plane % kTextPlanes][(c.word & (kTextPlaneWords - 2)) + 1];
}

// The upper 16 bits are the signed whole pixels, so a fraction rounds down: 0xFFFF8000 gives -1.
int32_t text_scroll_x() { return static_cast<int16_t>(static_cast<uint32_t>(game_state.display.text_x) >> 16); }
int32_t text_scroll_y() { return static_cast<int16_t>(static_cast<uint32_t>(game_state.display.text_y) >> 16); }

// The text scroll's division by 8 rounds down (an arithmetic shift) in the
// writers and in the drawers alike, so a negative scroll writes and draws the
// same columns.
TextCursor text_cell_address(int32_t column, int32_t row, int32_t plane) {
    const int32_t v = text_scroll_y() + 8 * row;
    // The 8 added here agrees with text_draw, whose first column is (scroll + 64) >> 3; column 0
    // is thus the first one it draws.
    const int32_t c = (column + (text_scroll_x() >> 3) + 8) & 63;
    // Bit 8 of v selects the second half, 8192 bytes on. With no scroll, column 39 and row 8 give
    // c = 47 and v = 64, so 32 + 6016 = 6048 bytes, or word 3024.
    const int32_t bytes = (v & 0x100) * 32 + (v & 0xF8) / 2 + c * 128;
    return {static_cast<uint8_t>(plane == 1 || plane == 2 ? plane : 0), static_cast<uint16_t>(bytes / 2)};
}

// ---- line offsets

const int16_t line_offset_tables[kLineOffsetTables][48] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 6, 8, 9, 9, 6, 6, 0, 14, 14, 0, 18, 18, 0,
     25, 25, 20, 20, 0, 30, 30, 0, 36, 36, 0, 44, 44, 41, 44, 44, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 6, 8, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9,
     9, 9, 9, 9, 9, 9, 30, 0, 36, 36, 0, 44, 44, 41, 44, 44, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 6, 8, 0, 17, 17, 9, 9, 25, 25, 9, 9, 33, 33,
     9, 9, 9, 9, 9, 9, 30, 0, 36, 36, 0, 44, 44, 41, 44, 44, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, -4, -4, 0, 0, 0, 0, 6, 6, 0, 12, 12, 0, 18, 18, 0, 24, 24,
     0, 30, 30, 0, 36, 36, 0, 42, 42, 0, 48, 48, 0, 54, 54, 0, 56, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 6, 6, 6, 0, 6, 6, 0, 11, 11, 0, 16, 16, 0,
     21, 21, 0, 26, 26, 0, 31, 31, 0, 36, 36, 0, 0, 41, 44, 44, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 6, 8, 9, 9, 9, 9, 9, 9, 9, 9, 9, 40, 40,
     0, 0, 44, 45, 46, 47, 48, 49, 50, 51, 52, 0, 0, 41, 44, 44, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 6, 8, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9,
     9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 0, 0, 41, 44, 44, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 0, 0, 0,
     0, 48, 48, 48, 0, 0, 0, 0, 0, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, -6, -4, -2, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 0, 0, 0,
     0, 48, 48, 48, 0, 0, 0, 0, 0, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 0, 0, 0, 0},
};

int16_t line_offsets_current[48];
uint8_t line_offsets_table = 255;
int8_t line_offsets_choices[3] = {-1, -1, -1};

void line_offsets_select(int32_t table) {
    // Display mode 2 gets zero offsets whatever table is asked for, and so does an index out of
    // range, such as the -1 that stands for no table.
    if (display_mode() == 2 || table < 0 || table >= kLineOffsetTables) {
        std::memset(line_offsets_current, 0, sizeof line_offsets_current);
        line_offsets_table = 255;
        return;
    }
    std::memcpy(line_offsets_current, line_offset_tables[table], sizeof line_offsets_current);
    line_offsets_table = static_cast<uint8_t>(table);
}

void line_offsets_choose(int32_t mode0, int32_t mode1, int32_t mode2) {
    line_offsets_choices[0] = static_cast<int8_t>(mode0);
    line_offsets_choices[1] = static_cast<int8_t>(mode1);
    line_offsets_choices[2] = static_cast<int8_t>(mode2);
}

// Has to run again after the display mode or the choices change, since the drawers read the copied
// offsets, not the choices. The mode serves as an index and must be 0 to 2.
void line_offsets_apply() { line_offsets_select(line_offsets_choices[display_mode()]); }

void line_offsets_reset() {
    line_offsets_choose(-1, -1, -1);
    std::memset(line_offsets_current, 0, sizeof line_offsets_current);
    line_offsets_table = 255;
}

// ---- drawers

namespace {

bool glyph_blank(uint16_t code) { return code == kBlankGlyph || code > 4095; }

// Links one cell of a plane column into the text chain at (x, y), when it is
// not blank. `next` is the next free text record.
void cell_link(PrimBuffer& b, int32_t& next, const uint16_t* cell, int32_t x, int32_t y) {
    const uint16_t code = cell[0];
    // Once the text records are used up, further cells are dropped without a sign.
    if (glyph_blank(code) || next >= kTextCells) return;
    TextCell& t = b.text[next++];
    // A page holds 1024 glyphs, 32 to a row. Code 127 gives page 25, u = 248, v = 24; the highest
    // drawable code, 4095, lies on page 28.
    t.page.tpage = static_cast<uint16_t>(25 + (code >> 10));
    t.cell.u = static_cast<uint8_t>(8 * (code & 31));
    t.cell.v = static_cast<uint8_t>(8 * ((code >> 5) & 31));
    t.cell.clut = psx_clut_id(0, 480 + (cell[1] & 31));
    t.cell.x = static_cast<int16_t>(x);
    t.cell.y = static_cast<int16_t>(y);
    chain_append(b.text_chain, &t.page, &t.cell);
}

const uint16_t* column_cells(int32_t plane, int32_t column) { return &text_planes[plane][(column & 63) * 64]; }

// The x of row i in the rotated modes.
int32_t rotated_row_x(int32_t i) {
    return 8 * i + frame_state.picture_x - frame_state.text_y - game_state.display.side_mask_width - 64;
}

}  // namespace

void text_draw() {
    PrimBuffer& b = current_prims();
    // The chain is emptied together with the record index, as the records it linked are about to
    // be filled anew.
    b.text_chain = {};
    int32_t next = 0;
    const int32_t tx = text_scroll_x();
    const int32_t c0 = ((tx + 64) >> 3) & 63;
    for (int32_t i = 0; i < kTextColumns; ++i) {
        const uint16_t* cells = column_cells(2, c0 + i);
        const int32_t x = frame_state.text_x + frame_state.picture_x - (tx & 7) - 177 + 8 * i;
        for (int32_t j = 0; j < kTextRows; ++j)
            cell_link(b, next, &cells[2 * j], x, frame_state.picture_y + 8 * j - frame_state.text_y - 113);
    }
}

void text_draw_rotated() {
    const uint8_t t = line_offsets_table;
    // Tables 0-2 and 4-6 go to the split drawer; 3, 7, 8 and 255 (none) are drawn here.
    if (settings_display_mode() == 1 && (t <= 2 || (t >= 4 && t <= 6))) {
        text_draw_split();
        return;
    }
    PrimBuffer& b = current_prims();
    b.text_chain = {};
    int32_t next = 0;
    const int32_t d = game_state.display.rotated_shift, yo = frame_state.picture_y;
    const int32_t base = settings_display_mode() == 1 ? 1 - d - 3 * yo / 4 : 1 - d - 5 * yo / 8;
    const int32_t mode = display_mode();
    const int32_t plane = mode == 1 ? 1 : mode == 2 ? 2 : 0;
    const int32_t tx = text_scroll_x();
    const int32_t c0 = ((tx + 56) >> 3) & 63;
    int32_t term = tx & 7;
    // During the opening scroll the fine shift follows a scaled scroll, while c0 still uses the
    // full one. With tx = 20 the shift is 15 & 7 = 7 in mode 1 and 12 & 7 = 4 otherwise, against a
    // plain 4.
    if (frame_state.opening_scroll != 0) term = mode == 1 ? (3 * tx / 4) & 7 : (10 * tx / 16) & 7;
    int32_t g = frame_state.text_x + base - term - 177;
    for (int32_t k = 0; k < kTextColumns; ++k, g += 8) {
        const uint16_t* cells = column_cells(plane, c0 + k);
        // Higher columns lie further up the screen, which is why a line break to the column before
        // moves text down. Offsets are stored in reverse, column k = 0 using entry 47, and a
        // positive one raises its line.
        const int32_t y = -(g + line_offsets_current[47 - k]);
        for (int32_t i = 0; i < kTextRows; ++i) cell_link(b, next, &cells[2 * i], rotated_row_x(i), y);
    }
}

void text_draw_split() {
    PrimBuffer& b = current_prims();
    b.text_chain = {};
    int32_t next = 0;
    const int32_t d = game_state.display.rotated_shift, xo = frame_state.picture_x;
    const int32_t e = -(3 * frame_state.picture_y) / 4 - d;
    const int32_t tx = text_scroll_x();
    const int32_t c0 = ((tx + 56) >> 3) & 63;
    int32_t h = 256 - e;
    int32_t l = frame_state.text_x + e - (tx & 7) - 177;
    for (int32_t k = 0; k < kTextColumns; ++k, h -= 8, l += 8) {
        const int32_t n = 47 - k;
        const uint16_t* cells = column_cells(1, c0 + k);
        for (int32_t i = 0; i < kTextRows; ++i) {
            int32_t x, y;
            // Columns up to k = 36 follow the offsets. The last eleven are cut by row into three
            // pieces: rows 0-11 at h - 40, rows 21 and up at h, and rows 12-20 at h + 40. Their x
            // is pulled back to match, row 12 and row 21 both starting at xo + 84. These pieces
            // ignore the line offsets and the fine scroll.
            if (n >= 11) {
                x = rotated_row_x(i);
                y = -l - line_offsets_current[n];
            } else if (i < 12) {
                x = 8 * i + xo + 60, y = h - 40;
            } else if (i < 21) {
                x = 8 * i + xo - 12, y = h + 40;
            } else {
                x = 8 * i + xo - 84, y = h;
            }
            cell_link(b, next, &cells[2 * i], x, y);
        }
    }
}

// ---- string writers

void text_put_tall16_plane(const uint16_t* words, TextCursor cell, uint16_t attribute) {
    TextCursor line = cell;
    for (int n = 0; n < kTextItemLimit; ++n) {
        const uint16_t w = words[n];
        if (w == 0x4040) return;
        if (w == 0x2F2F) {
            // A tall character fills two columns, so a line break steps back two.
            line = text_cell_prev_column(text_cell_prev_column(line));
            cell = line;
            continue;
        }
        cell = put_tall_char(w, attribute, cell);
    }
}

void text_put_tall16(const TextString16& record, uint16_t attribute) {
    for (int32_t plane : {1, 2, 0})
        text_put_tall16_plane(record.words, text_cell_address(record.x, record.y, plane), attribute);
}

void text_put_string_cells(const uint8_t* text, TextCursor& cell, uint16_t attribute) {
    // The caller's cursor is left after the last character so that another string can follow, but
    // a line break in that string returns to where that string began, not to the start of the
    // first.
    TextCursor line = cell;
    for (int n = 0; n < kTextItemLimit; ++n) {
        const uint8_t c = text[n];
        if (c == '@') return;
        if (c == '/') {
            line = text_cell_prev_column(line);
            cell = line;
            continue;
        }
        uint16_t a = attribute;
        const bool marked = c == 134 || c == 135 || c == 200 || c == 201 || c == 216 || c == 217;
        // Both tests look at the attribute passed in, so a cell is changed at most once; with an
        // attribute other than 20 or 28 the marked codes are written like the rest.
        if (marked && attribute == 20) a = 26;
        if (marked && attribute == 28) a = 27;
        text_cell_put(cell, c, a);
        cell = text_cell_next(cell);
    }
}

void text_put_string(const TextString& record, uint16_t attribute, int32_t plane) {
    TextCursor cell = text_cell_address(record.x, record.y, plane);
    text_put_string_cells(record.text, cell, attribute);
}

}  // namespace mira2
