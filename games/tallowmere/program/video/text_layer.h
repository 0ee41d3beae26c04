// The text-layer writers: the typewriter task (slot 0x30) that types a
// `TextScript` one character per delay, its eight starters, and the immediate
// writers of byte texts, two- and eight-digit numbers, the large font's 2x2
// characters and the 3x4 and 3x2 tile blocks. A1 and A4 are the write and
// read pointers; values come in D0-D7.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/machine/work_ram_cells.h"

namespace tallowmere {

constexpr uint16_t kTypewriterScript = 0x2108;  // A5+: the script being typed (long)
constexpr uint8_t kTypewriterSlot = 0x30;

// Starters (A4 = the script): each keeps A0 and leaves D0's low word 0x30.
void type_text_1x1();
void type_text_1x1_hi();
void type_text_1x1_b();
void type_words_1x1();
void type_words_1x1_b();
void type_words_2x2();
void type_words_2x2_hi();
void type_words_2x2_erase();
// The task the starters create in slot 0x30: types the script at A5+0x2108 in
// the last starter's form, sleeping its delay after each character (a delay
// of 0 as one frame), then sets A5+0x210C and ends.
void typewriter_task();

void text_put();            // A4 = byte text, A1 = first cell: code 0xC080 + character
void number2_put();         // D0 = 0-99, attribute 4
void number2_put_capped();  // D0 clamped to 99, attribute 0
void number2_put_5();       // D0; attribute 5, written at A4
void bcd8_put();            // D0 = BCD long, D1 = attribute, A0 = object (+76: a digit was written)
void char2x2_put();         // D0 = character, D1 = position, D2 = attribute, A4 = row start
void char2x2_code();        // D0 = character -> D0 = its first tile
void tile2x2_put();         // D0 = tile, D2 = attribute, at A4
void block3x4_put();        // D0 = first tile, D1 = attribute, D4 = the last cell's
void block3x2_put();        // D0 = first tile

// The large font's first tiles by character code 0-33.
constexpr int32_t kChar2x2Count = 34;
extern const uint16_t kChar2x2Tiles[kChar2x2Count];

}  // namespace tallowmere
