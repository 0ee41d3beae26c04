// Small routines of the translated program that blank screen areas, print
// fixed groups of text records, make rows of text flash, draw BCD numbers and
// the score lines, and hide the sprites. They work on the tile cells
// 0xD000-0xD3FF (32 a row, the colour of a cell 0x400 above it) and on
// `sprite_table`; display commands go through the command ring.
//
//   z80_hide_sprites       0x0312  byte +2 of each of the 24 sprites = 0
//   z80_clear_text_area    0x1100  spaces over columns 1-30 of rows 5-28
//   z80_clear_top_rows     0x10F9  the same for rows 5-15
//   z80_clear_rows         0x1105  the shared loop: C rows from cell 0xD0A1
//   z80_bonus_texts        0x1112  the three bonus lines of DIP port B
//   z80_deck_picture       0x1147  the five picture records of the deck
//   z80_deck_caption       0x1156  the deck picture, "DECK", the stage number
//   z80_game_over_caption  0x1179  the deck picture, "GAME  OVER"
//   z80_lesson_caption     0x1181  the deck picture, "LESSON 1"
//   z80_ready_caption      0x1189  the player-ready picture, the stage number
//   z80_flash_logo_rows    0x11BA  colours the two logo strips by frame_count
//   z80_flash_points_row   0x11E1  colours the points row by frame_count
//   z80_draw_bcd           0x198C  A = BCD byte, HL = cell, C = colour; HL += 2
//   z80_draw_digit         0x1999  A = 0-15, HL, C; HL += 1
//   z80_draw_score_p1, _p2, z80_draw_top_score  0x19B7, 0x19CC, 0x19E0
//   bcd_draw_short         0x5628  A = BCD number, HL, C: one digit below 0x10
#pragma once
#include <cstdint>

#include "games/fennimor/program/program_ram.h"
#include "games/fennimor/program/z80_machine.h"

namespace fennimor {

// A video cell: its tile code and, 0x400 above it, its colour.
inline void cell_put(uint16_t cell, uint8_t code, uint8_t colour) {
    Z80Memory[cell] = code;
    Z80Memory[static_cast<uint16_t>(cell + kCellAttributeOffset)] = colour;
}

void z80_hide_sprites();
void z80_clear_rows();
void z80_clear_text_area();
void z80_clear_top_rows();
void z80_bonus_texts();
void z80_deck_picture();
void z80_deck_caption();
void z80_game_over_caption();
void z80_lesson_caption();
void z80_ready_caption();
void z80_flash_logo_rows();
void z80_flash_points_row();
void z80_draw_bcd();
void z80_draw_digit();
void bcd_draw_short();
void z80_draw_score_p1();
void z80_draw_score_p2();
void z80_draw_top_score();

// Z80 0x1B5A as the port has it: six BCD digits of the 3 bytes at DE, most
// significant first, from cell HL with colour C; a 0 before the first non-zero
// digit is a space. 0xE02B keeps that first non-zero digit (0 while none was
// seen), 0xE02C counts the digits left. HL ends behind the six cells.
void z80_draw_score_digits();

}  // namespace fennimor
