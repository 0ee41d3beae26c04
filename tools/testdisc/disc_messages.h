// The test disc's fonts and message files: two font pages whose glyphs are
// drawn to the shell's built-in glyph metrics, and the four fixed message
// files with texts of our own at the message numbers the menus use.
#pragma once
#include <cstdint>
#include <vector>

namespace testdisc {

// Font page 0 (256 x 256) or 1 (256 x 16) as a 4-bit AIM image: a glyph of
// w x h fills its cell's top-left w - 1 columns and h rows with
// kFontInk, leaving the last column clear as the gap between letters; the
// rest is transparent.
std::vector<uint8_t> font_aim(int page);
constexpr uint32_t kFontInk = 0xFFFFFFFF;

}  // namespace testdisc
