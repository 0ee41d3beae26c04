// Text scripts of the module's screens built from plain lines: one kind-1
// record a line (16-pixel cells of a font page, by default the one at
// (832, 256) with an 8-pixel step; a space only advances), the first entry
// and the attribute given.
// The letters are the font page's cells of their character codes (on the
// page at (768, 256) those of tile_page_code).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "games/galvo/engine/text/font_pages.h"

namespace galvo {

struct TextLine {
    int16_t x;
    uint8_t y;  // the script's y: the entry's top edge is 256 - y
    const char* text;
};

constexpr uint8_t kFontPageHeader = 0x40 | 0x10 | 13;  // kind 1, page (832, 256)
constexpr uint8_t kTileFontHeader = 0x40 | 0x10 | 12;  // kind 1, page (768, 256)
constexpr uint8_t kTextStep = 8;
constexpr uint8_t kScriptSpace = 0x60;

// The script of `lines` from entry `first`, every line with `attribute`, the
// record header `header` (a kind-1 page) and the step `step`; unused bytes
// after the end mark are 0.
template <size_t N>
constexpr std::array<uint8_t, N> text_script_on(uint8_t first, uint8_t attribute, uint8_t header, uint8_t step,
                                                std::initializer_list<TextLine> lines) {
    std::array<uint8_t, N> s{};
    size_t at = 0;
    s[at++] = first;
    for (const TextLine& l : lines) {
        s[at++] = header;
        s[at++] = step;
        s[at++] = static_cast<uint8_t>(static_cast<uint16_t>(l.x) >> 8);
        s[at++] = static_cast<uint8_t>(l.x & 0xFF);
        s[at++] = l.y;
        s[at++] = attribute;
        for (const char* c = l.text; *c != 0; ++c) {
            const auto code = static_cast<uint8_t>(*c);
            s[at++] = *c == ' ' ? kScriptSpace : header == kTileFontHeader ? tile_page_code(code) : code;
        }
        s[at++] = 0xFF;
    }
    s[at++] = 0;  // a header whose page bits are 0 ends the script
    return s;
}

// The same on the font page at (832, 256) with the 8-pixel step.
template <size_t N>
constexpr std::array<uint8_t, N> text_script(uint8_t first, uint8_t attribute, std::initializer_list<TextLine> lines) {
    return text_script_on<N>(first, attribute, kFontPageHeader, kTextStep, lines);
}

// The number of entries a script's lines make (every character but spaces).
constexpr int text_script_entries(std::initializer_list<TextLine> lines) {
    int n = 0;
    for (const TextLine& l : lines)
        for (const char* c = l.text; *c != 0; ++c)
            if (*c != ' ') ++n;
    return n;
}

}  // namespace galvo
