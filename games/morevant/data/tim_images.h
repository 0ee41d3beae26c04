// Pictures of our own in the console's TIM format (identifier 0x10, flag 8:
// 4-bit texels with a 16-colour CLUT block, then the image block), for the
// earlier edition's menus: the in-game menus' font, the title menu's three
// pictures and the option screen's pictures (the data file's part 15), and
// the 5 x 7 letter shapes they are drawn from.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace morevant {

// A 4-bit image of w16 x 4 texels by h at video memory (x, y) (x in 16-bit
// columns), its CLUT at (clut_x, clut_y); `texels` one byte a texel (0-15),
// row by row.
std::vector<uint8_t> tim_4bit(int16_t x, int16_t y, uint16_t w16, uint16_t h, int16_t clut_x, int16_t clut_y,
                              const uint16_t (&colours)[16], const std::vector<uint8_t>& texels);

// The 5 x 7 shape of a character (rows top first, bit 4 the leftmost
// column); a blank for a character without one. Lower-case letters, digits,
// '.', '?' and the capitals of the button glyphs have shapes.
const uint8_t* glyph_shape(char c);
// A shape as the pictures draw it: six rows, the seven less a blank row at
// the top or bottom, else less the first row that repeats the next (else
// the second), so that a letter in its 8 x 8 cell keeps a clear row above
// and below it: the menus' lines on neighbouring rows (the in-game menu's
// "controller" over "setting", the option screen's sound test, music and
// effects) stand apart on the screen.
std::array<uint8_t, 6> picture_rows(char c);
// Draws `text` in 8 x 8 cells into a texel image `width` texels wide, cell
// (column, row) at texel (x + 8 column, y), rows 1-6 of the cell, in colour
// index `ink`.
void draw_text(std::vector<uint8_t>& texels, int width, int x, int y, const std::string& text, uint8_t ink);

// The in-game menus' font (two images): the letters and digits in the cells
// the menus' glyph rule reads (page (640, 256): character c at u = 8 x (e mod
// 16), v = 64 + 8 x (e / 16), e = c - 87, truncated; '.' at (56, 80)), CLUT
// (784, 481); and the button glyphs "M", "P", "S", "T" at (0-24, 168) with
// "?" at (48, 168), CLUT (704, 432).
constexpr int16_t kMenuFontPageX = 640, kMenuFontPageY = 256;
std::vector<uint8_t> menu_font_letters();
std::vector<uint8_t> menu_font_buttons();

// The title menu's three pictures (its entries' words), in the page at
// (640, 0).
std::vector<std::vector<uint8_t>> title_menu_pictures();

// The option screen's 28 pictures (page (384, 0), CLUTs from (0, 480)) and
// part 15 as the screen reads it: a 32-bit picture count, one 32-bit offset
// per picture (from the part's start), the images.
std::vector<std::vector<uint8_t>> option_pictures();
std::vector<uint8_t> option_pictures_part();
// Part 17: 64 KB for the option screen's VRAM image (its tiles and map, a
// pattern of our own).
std::vector<uint8_t> option_vram_part();

}  // namespace morevant
