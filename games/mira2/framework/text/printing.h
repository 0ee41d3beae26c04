// Number and text printing into the three text planes: small digits, big
// (2 x 2-cell) and tall (1 x 2-cell) characters, 8-bit and 16-bit text items
// (written at per-plane positions when the position table lists them, with
// the hidden-cell rule for 16-bit items in planes 0 and 1), the gauge items
// and the typed text of the interludes.
//
// 8-bit item: x (signed byte), y (signed byte), attribute (16 bits), then
// characters: '/' a new line, '@' the end. 16-bit item: the same head (x in
// the low byte of word 0, y in its high byte, word 1 the attribute), then
// glyph words: 0x2F2F a new line, 0x4040 the end, 0x3B3B skipped. A typed
// item is an 8-bit item with a 16-bit word at offset 4 (its low byte the
// frames to wait after each character) and its characters from offset 6.
#pragma once
#include <cstdint>

#include "games/mira2/framework/text/text_planes.h"

namespace mira2 {

void put_digit_pair(uint8_t value, uint16_t attribute, TextCursor cell);
// Eight decimal digits, most significant first; leading zeros leave their
// cells alone, and a number of all zeros writes one 0 into the eighth cell.
void put_number8(uint16_t attribute, TextCursor cell, const uint8_t* number);
TextCursor put_big_char(uint16_t glyph, uint16_t attribute, TextCursor cell);
TextCursor put_tall_char(uint16_t glyph, uint16_t attribute, TextCursor cell);

// A position-table record: an item and its (x, y) in planes 0, 1 and 2.
struct TextPosition {
    const void* item;
    int8_t position[6];
};

// The six position bytes of a listed item, or null (text_items.cpp, with the
// table).
const int8_t* text_pos_lookup(const void* item);

const uint8_t* text_put_plane(const uint8_t* item, int32_t plane);
const uint8_t* text_print(const uint8_t* item);
const uint8_t* text_erase_plane(const uint8_t* item, int32_t plane);
const uint8_t* text_erase(const uint8_t* item);

const uint16_t* text16_put_plane(const uint16_t* item, int32_t plane);
const uint16_t* text16_print(const uint16_t* item);
const uint16_t* text16_erase_plane(const uint16_t* item, int32_t plane);
const uint16_t* text16_erase(const uint16_t* item);
// Whether a cell of a 16-bit item is left out in planes 0 and 1: the cells
// the hidden-cell table lists (text_items.cpp, with the table).
int32_t text16_is_hidden(const uint16_t* cell, int32_t plane);

// Types the item into the three planes: a character, the click (sound
// request 78), the item's wait; then the next. Runs inside a task.
void text_type_click(const uint8_t* item);

}  // namespace mira2
