// Our text entries (the text draw's table in ROM bank 00, text_draw.h): for
// every entry the screens draw, the strings and where in bank $7F they go.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace morevant::writer {

// Where the text draw reads the table (its places, as the program reads them).
constexpr uint32_t kTextTable = 0x8C00;  // ROM bank 00: a word per entry
constexpr uint32_t kTextTableEntries = 320;
constexpr uint8_t kTextByteForm = 0x02;
constexpr uint16_t kTextEnd = 0xFFFF;
constexpr uint16_t kTextFontWord = 0x2180;  // the text printer's font

struct TextString {
    uint16_t address;  // bank $7F
    std::string text;
};
struct TextEntry {
    uint16_t entry;
    uint8_t flags;
    uint16_t base;
    std::vector<TextString> strings;
};

// The opening demo's mode-7 text screen (entry 259): the base of its byte
// characters, its letters' mode-7 characters (A-Z as 1-26, 0 blank) and the
// colour of their ink (colour 127 of palette set 0x11, which the screen loads).
constexpr uint16_t kMode7TextBase = 0x00C0;
constexpr uint8_t kMode7TextInk = 127;
constexpr int mode7_character(char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 1 : 0; }

// The entries in entry order.
const std::vector<TextEntry>& text_entries();
// The table and the records.
void put_text_entries(std::vector<uint8_t>& image);

}  // namespace morevant::writer
