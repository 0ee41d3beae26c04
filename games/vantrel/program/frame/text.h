// Text and number drawing helpers: the text items, the text layer's cells,
// text blocks, the status areas and digits.
//
// Text-layer cells are addressed as the earlier edition addressed its
// character memory: code cell n at 0xD040 + n, its attribute at 0xD440 + n
// (bit 10 tells them apart). A line runs 32 addresses apart; 48 is the blank
// code and 0-9 are the digits. On the picture, cell n stands in column n / 32
// (28 columns, left to right) and row n % 32 (32 rows, top to bottom), so a
// line of text runs across the picture. An address outside the 896 cells
// writes nothing.
//
// The status areas are addressed by column and line (column + line x 8):
// area 1 has 16 lines of 8 cells, area 2 four lines of 8.
#pragma once
#include <cstdint>

namespace vantrel {

constexpr uint16_t kTextCodeBase = 0xD040;
constexpr uint16_t kTextAttrBase = 0xD440;
constexpr uint16_t kTextAttrBit = 0x400;
constexpr int kTextCells = 896;
constexpr int kLineStep = 32;
constexpr uint8_t kBlankCode = 48;
constexpr int kStatus1Cells = 128;  // 16 lines of 8
constexpr int kStatus2Cells = 32;
constexpr int kStatusColumns = 8;

// A menu text item: font 0 the 8x8 font, 1 the 12x12 large font, 2 the
// 16-pixel font.
struct TextItem {
    int16_t x;
    int16_t y;
    uint8_t colour;
    uint8_t glyph;
    uint8_t font;
    uint8_t unused;
};
static_assert(sizeof(TextItem) == 8);
constexpr int kTextItems = 896;
extern TextItem text_items[kTextItems];
extern int32_t text_item_count;

// The colour table of the items: modulation red, green, blue (128 unchanged).
constexpr int kItemColours = 11;
extern const uint8_t kItemColourTable[kItemColours][3];

extern uint8_t text_codes[kTextCells];
extern uint8_t text_attrs[kTextCells];
extern uint8_t status1_codes[kStatus1Cells];
extern uint8_t status1_attrs[kStatus1Cells];
extern uint8_t status2_codes[kStatus2Cells];
extern uint8_t status2_attrs[kStatus2Cells];

// Clears the text items of the frame.
void text_clear();
// 8x8 and 12x12 items from a string, one character a step (x, or y when the
// display is turned); both stop at the string's end or a full list.
void text_draw(int32_t x, int32_t y, int32_t colour, const char* text);
void text_draw_large(int32_t x, int32_t y, int32_t colour, const char* text);
// Writes a text block (typing flag; {count, address, codes} records; 0 ends).
// With the typing flag, one character a frame.
void text_block_write(const uint8_t* block);
// Fills rectangles of cells from {width, height, address, value} records; a 0
// width ends the list.
void text_block_list(const uint8_t* list);
void text_fill_line(uint16_t address, int32_t count, uint8_t value);
void text_fill_rect(uint16_t address, int32_t width, int32_t height, uint8_t value);
void text_copy_rect(uint16_t address, const uint8_t* source, int32_t width, int32_t height);
// The same fill on a buffer of 32-byte lines.
void buffer_fill_rect(uint8_t* buffer, int32_t width, int32_t height, uint8_t value);
// n digit bytes from the address on, 32 apart, leading zeros blank (the last
// digit always written); the address after the last.
uint16_t text_put_digits(uint16_t address, const uint8_t* digits, int32_t n);
// count attribute cells of area 1 from (column, line) on.
void status_fill(int32_t column, int32_t line, int32_t count, uint8_t value);
// Area 1's code cells from (column, line) on, until a byte 0xFF.
void status_write(int32_t column, int32_t line, const uint8_t* text);
// Like text_put_digits in area 1's consecutive code cells, then a 0 byte
// after the last digit.
void status_digits(int32_t column, int32_t line, const uint8_t* digits, int32_t n);
// table + (the 16-bit entry `index` - bias).
const uint8_t* offset_table_entry(const uint8_t* table, uint16_t bias, int32_t index);

// The cell an address names (code or attribute), or null outside the layer.
uint8_t* text_cell(uint16_t address);

}  // namespace vantrel
