#include "games/morevant/data/writer/text_entries.h"

#include <string>
#include <utility>

#include "games/morevant/data/writer/rom_writes.h"
#include "tools/testdisc/pixel_font.h"

namespace morevant::writer {

namespace {

// A place in the map buffer ($7F:9000, 32 words a row).
constexpr uint16_t at_map(uint32_t row, uint32_t column) {
    return static_cast<uint16_t>(0x9000 + 64 * row + 2 * column);
}
// A place in the demo's byte map ($7F:0000, 32 bytes a row).
constexpr uint16_t at_bytes(uint32_t row, uint32_t column) { return static_cast<uint16_t>(32 * row + column); }

TextEntry words(uint16_t entry, std::vector<TextString> strings) {
    return {entry, 0, kTextFontWord, std::move(strings)};
}

// A byte of the mode-7 screen's record: byte v is written as the character
// v - base (the text draw writes the low byte of base + character; no
// character is 0, which ends a string).
char mode7_char(uint8_t v) { return static_cast<char>(static_cast<uint8_t>(v - kMode7TextBase)); }

// The opening demo's zoom screen (entry 259): the whole 32 x 32 map of
// characters at $7F:0000 (blank but for the word), and the mode-7 characters
// of its letters at $7F:0400 (64 pixel bytes each, our letters in
// kMode7TextInk on 0), written by the entry itself, since the zoom's
// conversion takes both from there.
TextEntry mode7_screen(uint16_t entry, const std::string& word, uint32_t row, uint32_t column) {
    std::string map(32 * 32, mode7_char(0));
    for (size_t i = 0; i < word.size(); ++i)
        map[32 * row + column + i] = mode7_char(static_cast<uint8_t>(mode7_character(word[i])));
    std::string characters(64 * 27, mode7_char(0));  // character 0 blank, 1-26 the letters
    for (char c = 'A'; c <= 'Z'; ++c) {
        testdisc::GlyphPlacing at;
        at.x0 = 1;
        const std::vector<uint8_t> cell = testdisc::pixel_glyph_cell(static_cast<uint8_t>(c), 8, 8, at);
        for (size_t i = 0; i < cell.size(); ++i)
            if (cell[i] == testdisc::kCellInk) characters[64 * mode7_character(c) + i] = mode7_char(kMode7TextInk);
    }
    return {entry, kTextByteForm, kMode7TextBase, {{0x0000, map}, {0x0400, characters}}};
}

std::vector<TextEntry> build() {
    std::vector<TextEntry> list;
    list.push_back(words(0, {}));  // the title's: the font only
    list.push_back(words(7, {{at_map(10, 12), "MOREVANT"}}));
    list.push_back(words(70, {{at_map(6, 12), "MISSION"}}));
    list.push_back(words(77, {{at_map(18, 12), "PLAYER 1"}}));
    // The stages' names: the first line (stages 4 and 5 by their own
    // entries), the second on the even stages, the third.
    const char* kSectors = "ABCDE";
    for (uint16_t s = 0; s < 10; ++s)
        if (s != 3 && s != 4) list.push_back(words(static_cast<uint16_t>(0x50 + s), {{at_map(12, 12), "AREA " + std::to_string(s + 1)}}));
    for (uint16_t s = 0; s < 10; s += 2)
        list.push_back(words(static_cast<uint16_t>(0x5A + s), {{at_map(14, 12), std::string("SECTOR ") + kSectors[s / 2]}}));
    for (uint16_t s = 0; s < 10; ++s) list.push_back(words(static_cast<uint16_t>(0x64 + s), {{at_map(16, 11), "GOOD LUCK"}}));
    list.push_back(words(0x70, {{at_map(12, 12), "AREA 4"}}));
    list.push_back(words(0x7E, {{at_map(12, 12), "AREA 5"}}));
    list.push_back(words(133, {{at_map(14, 10), "PLEASE WAIT"}}));
    list.push_back(words(147, {{at_map(10, 12), "CONTINUE"}}));
    list.push_back(words(154, {{at_map(14, 12), "YES"}, {at_map(16, 12), "NO"}}));
    list.push_back(words(168, {{at_map(6, 13), "STAFF"}}));
    list.push_back(words(175, {{at_map(20, 12), "MOREVANT"}}));
    list.push_back(words(224, {{at_map(22, 11), "CORE ZONE"}}));
    list.push_back(words(245, {{at_map(8, 12), "LONG AGO"}}));
    list.push_back(words(252, {{at_map(12, 8), "THE STORY BEGINS"}}));
    list.push_back(mode7_screen(259, "MOREVANT", 15, 12));
    list.push_back({266, kTextByteForm, 0, {{at_bytes(15, 11), "GET READY"}}});
    list.push_back(words(280, {{at_map(10, 12), "THE END"}}));
    list.push_back(words(287, {{at_map(14, 11), "THANK YOU"}}));
    list.push_back(words(294, {{at_map(16, 10), "FOR PLAYING"}}));
    list.push_back(words(308, {{at_map(12, 11), "WELL DONE"}}));
    return list;
}

}  // namespace

const std::vector<TextEntry>& text_entries() {
    static const std::vector<TextEntry> kEntries = build();
    return kEntries;
}

// The table's words (kTextTableEntries at kTextTable), the records after it.
void put_text_entries(std::vector<uint8_t>& image) {
    uint32_t at = kTextTable + 2 * kTextTableEntries;
    auto put = [&](uint32_t v) { rom_claim8(image, 0, at++, v & 0xFF, "text entries"); };
    for (const TextEntry& e : text_entries()) {
        rom_claim16(image, 0, kTextTable + 2u * e.entry, at, "text entries");
        put(e.flags), put(e.base), put(e.base >> 8);
        for (const TextString& s : e.strings) {
            put(s.address), put(s.address >> 8);
            for (char c : s.text) put(static_cast<uint8_t>(c));
            put(0);
        }
        put(kTextEnd), put(kTextEnd >> 8);
    }
}

}  // namespace morevant::writer
