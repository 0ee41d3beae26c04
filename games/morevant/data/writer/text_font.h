// Our text font's glyphs in the program image's bank 05: the 8 KB the text
// draw's entry 0 copies to $7F:0000, which the title's VRAM block 91 takes to
// the text layer's characters (VRAM word 0x5000, 2 bits a pixel, 16 bytes a
// tile). Character c of a text word (base 0x2180) is tile 0x180 + c, so its
// glyph lies at $05:8000 + 16 x (0x180 + c); we give the space, '-', the digits
// and the letters A-Z and '>', in colour 3 of their palette. The title
// menu's rows (the program's tile codes, one byte a cell) name tiles below
// 256: its lower-case letters lie at tile 0x80 + (ch - 'a'), in the part of
// the 8 KB below the characters that no other table of bank 05 takes (tiles
// 0x20-0x75 hold the sprite frames' sources at $05:8200).
#pragma once
#include <cstdint>
#include <vector>

namespace morevant::writer {

constexpr uint32_t kTextFontBank = 0x05, kTextFontAt = 0x8000;
constexpr uint32_t kTextFontFirstTile = 0x180;
constexpr uint32_t kTextFontTileBytes = 16;
constexpr uint8_t kTextFontColour = 3;

// The glyph's eight rows (bit 7 the leftmost pixel); all zero for a character
// we give no glyph.
const uint8_t* text_font_rows(char c);
// Where in bank 05 character c's tile begins.
constexpr uint32_t text_font_tile_at(uint8_t c) { return kTextFontAt + kTextFontTileBytes * (kTextFontFirstTile + c); }
// The title menu's letters: lower-case letter ch is tile 0x80 + (ch - 'a').
constexpr uint8_t kMenuLetterFirstTile = 0x80;
constexpr uint8_t menu_letter_tile(char ch) { return static_cast<uint8_t>(kMenuLetterFirstTile + (ch - 'a')); }
// The eight rows of a menu letter's tile (all zero for another character).
const uint8_t* menu_letter_rows(char ch);

void put_text_font(std::vector<uint8_t>& image);

// The status strip's glyph of character c (games/morevant/data/status_font.h):
// the text font's rows of c, of '0' + c for the digits' characters 0-9 and
// of 'E' for kStatusE.
const uint8_t* status_glyph_rows(uint8_t c);
void put_status_font(std::vector<uint8_t>& image);

}  // namespace morevant::writer
