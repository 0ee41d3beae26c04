// The text planes: three planes of character cells, one per display mode
// (the game writes its text into all three, the renderer draws the current
// mode's), their cell addressing, the line-offset tables that bend a plane's
// columns, the drawers that link a plane's non-blank cells into the text
// chain, and the string writers of the stage-select screen.
//
// A plane is 16384 bytes: two halves of 64 columns of 32 cells; a column is
// 128 bytes, a cell a glyph code and an attribute (palette in bits 0-4).
// Text runs down a column; the next line is the column before. Codes 32 and
// above 4095 are blank.
#pragma once
#include <cstdint>

namespace mira2 {

constexpr int kTextPlanes = 3;
constexpr int kTextPlaneWords = 8192;
constexpr uint16_t kBlankGlyph = 32;

extern uint16_t text_planes[kTextPlanes][kTextPlaneWords];

// A cell of a plane: the plane and the cell's first word (even, 0-8190).
// Moving on stays inside the plane: the next cell after the plane's last is
// its first, and the column before column 0 is column 63 of the same half.
struct TextCursor {
    uint8_t plane;
    uint16_t word;
};

TextCursor text_cell_next(TextCursor c);
TextCursor text_cell_prev_column(TextCursor c);
void text_cell_put(TextCursor c, uint16_t glyph, uint16_t attribute);
uint16_t text_cell_glyph(TextCursor c);
uint16_t text_cell_attribute(TextCursor c);

// The text planes' scroll position in whole pixels (the pixel parts of the
// work block's text words).
int32_t text_scroll_x();
int32_t text_scroll_y();

// Column x, row y (8-pixel units) of a plane under the text scroll; a plane
// other than 1 or 2 is plane 0.
TextCursor text_cell_address(int32_t column, int32_t row, int32_t plane);

// The line-offset tables.
constexpr int kLineOffsetTables = 9;
extern const int16_t line_offset_tables[kLineOffsetTables][48];
extern int16_t line_offsets_current[48];
extern uint8_t line_offsets_table;      // 255: none
extern int8_t line_offsets_choices[3];  // per display mode; -1 none

void line_offsets_select(int32_t table);
void line_offsets_choose(int32_t mode0, int32_t mode1, int32_t mode2);
void line_offsets_apply();
void line_offsets_reset();

void text_draw();
void text_draw_rotated();
void text_draw_split();

// String records of the stage-select screen.
struct TextString {
    int8_t x, y;
    const uint8_t* text;  // 8-bit characters to '@'
};
struct TextString16 {
    int8_t x, y;
    const uint16_t* words;  // 16-bit glyphs to 0x4040
};

void text_put_tall16_plane(const uint16_t* words, TextCursor cell, uint16_t attribute);
void text_put_tall16(const TextString16& record, uint16_t attribute);
void text_put_string_cells(const uint8_t* text, TextCursor& cell, uint16_t attribute);
void text_put_string(const TextString& record, uint16_t attribute, int32_t plane);

// Items end at their end mark; a damaged one ends after this many characters.
constexpr int kTextItemLimit = 2048;

}  // namespace mira2
