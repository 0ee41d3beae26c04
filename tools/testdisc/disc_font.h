// The test disc's two font pages, drawn to the shell's built-in glyph
// metrics from a DejaVu font with FreeType.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace testdisc {

// Font page 0 (256 x 256) or 1 (256 x 16) as a 4-bit AIM image, drawn to the
// shell's glyph metrics, every glyph inside its cell's top-left w - 1 columns
// and h rows (the last column stays clear as the gap between letters), its
// coverage as the alpha of kFontInk; the rest is transparent.
// - Page 0: cell c shows the character of code point c + 31: the printable
//   ASCII letters on one baseline, cells 96 up the Latin letters and signs
//   that follow (code points 127 up). Cell 0 and the code points without a
//   visible glyph (the control codes 127-159, the no-break space) show a
//   hollow frame of their box. The space (cell 1) is never drawn.
// - Page 1: the 13 symbols of kFontSymbols, each centred in its box.
// When the font cannot be read, and without `letters`, every glyph is its
// filled box, for tests that look for where each glyph lies.
std::vector<uint8_t> font_aim(int page, bool letters = true);
// The page's pixels as palette indices (0 clear, 1-15 the ink's coverage),
// rows of 256.
std::vector<uint32_t> font_pixels(int page, bool letters = true);
constexpr uint32_t kFontInk = 0xFFFFFFFF;

// The code points page 1's cells 0-12 show: the four face buttons (circle,
// cross, square, triangle), the shoulder buttons L and R, the up-down
// direction, the four directions (up, down, left, right), the left-right
// direction and the START arrow.
constexpr uint32_t kFontSymbols[13] = {0x25CB, 0x2715, 0x25A1, 0x25B3, 'L',    'R',   0x2195,
                                       0x2191, 0x2193, 0x2190, 0x2192, 0x2194, 0x25B6};

// A line of text in the same font, for the captions drawn as pictures: as
// large as fits a box of `width` x `height` (at most `pixels` the font's
// pixel size), centred in it, its capitals on one baseline; the coverage
// (0-255) of every pixel, rows of `width`. Empty without the font.
std::vector<uint8_t> text_coverage(const std::string& text, int width, int height, int pixels);

}  // namespace testdisc
