// The test disc's fonts and message files: two font pages whose glyphs are
// drawn to the shell's built-in glyph metrics (readable letters on page 0), and the four fixed message
// files with texts of our own at the message numbers the menus use.
#pragma once
#include <cstdint>
#include <vector>

namespace testdisc {

// Font page 0 (256 x 256) or 1 (256 x 16) as a 4-bit AIM image, drawn to the
// shell's glyph metrics: the printable ASCII characters of page 0 are letters
// rendered from a DejaVu font, each inside its cell's top-left w - 1 columns
// and h rows with its coverage as the alpha of kFontInk; every other glyph of
// w x h fills that box with kFontInk (the last column stays clear as the gap
// between letters); the rest is transparent.
// Without `letters` every glyph is its filled box, for tests that look for
// where each glyph lies.
std::vector<uint8_t> font_aim(int page, bool letters = true);
// The page's pixels as palette indices (0 clear, 1-15 the ink's coverage),
// rows of 256.
std::vector<uint32_t> font_pixels(int page, bool letters = true);
constexpr uint32_t kFontInk = 0xFFFFFFFF;

}  // namespace testdisc
