// The texts of the versus, training, button-configuration and memory-card
// screens: our font's character codes and the writers that put plain strings
// and text scripts into the text layer. The font is ours (the test disc's
// font pages): the digits are codes 0-9 as the engine's numbers write them,
// the blank is code 96, the letters "T" to "Z" are their cells past the big
// digits (tile_page_code: the page's cells 84-93 are the round clock's
// digits), and every other printable character is its ASCII code.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "games/galvo/engine/text/font_pages.h"

namespace galvo {

constexpr uint8_t kBlankCode = 96;
// Page byte of the font's page at (768, 256): column 12, the lower band.
constexpr int8_t kFontPageByte = 28;
constexpr int32_t kFontAdvance = 8;

constexpr uint8_t text_code(char c) {
    if (c >= '0' && c <= '9') return static_cast<uint8_t>(c - '0');
    if (c == ' ') return kBlankCode;
    return tile_page_code(static_cast<uint8_t>(c));
}

// Writes `text` into the text layer's entries from `first` on, one entry a
// character at (x + 8 i, y) (y as a script's, stored 256 - y) on the font's
// page with `attribute`; the entries from the text's end up to `first` +
// `count` are hidden. Returns the characters written (at most `count`).
int32_t screen_text_put(int32_t first, int32_t count, int32_t x, int32_t y, uint8_t attribute, const char* text);

// One line of a text script: position, attribute and text.
struct ScriptLine {
    int16_t x;
    uint8_t y;
    uint8_t attribute;
    const char* text;
};
// A text-layer script (the layer's format: the first entry, then a record a
// line on the font's page, each with its attribute byte; blanks advance
// without an entry; a 0 header ends it).
std::vector<uint8_t> text_script_of(uint8_t first, std::initializer_list<ScriptLine> lines);
// The entries a script of these lines writes (its characters but blanks).
int32_t text_script_entries(std::initializer_list<ScriptLine> lines);

}  // namespace galvo
