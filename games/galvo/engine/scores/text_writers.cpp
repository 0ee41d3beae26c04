// Single entries, code strings and code lists written into the text layer.
#include "games/galvo/engine/scores/text_writers.h"

#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/video/vram.h"

namespace galvo {

// The sign is bit 7 of the byte, so the parameter must stay signed. Byte 28 gives x 12 * 64 = 768
// and y 256, the same page as text_font_page_id; -100 has the same low bits and gives x 1280 in
// mode 3.
uint16_t text_page_id(int8_t page_byte) {
    const int32_t t = page_byte;
    const int32_t mode = t < 0 ? 3 : 0;
    const int32_t x = (t & 15) * 64 + (t < 0 ? 512 : 0);
    return tpage_id(mode, (t >> 5) & 3, x, (t & 16) * 16);
}

uint16_t text_font_page_id() { return tpage_id(0, 0, 768, 256); }

uint16_t text_entry_set(int32_t x, int32_t y, int32_t entry, int8_t page_byte, uint8_t attribute, uint16_t code,
                        uint8_t extra1, uint8_t extra2) {
    const uint16_t page = text_page_id(page_byte);
    // The page word is returned even when the entry is refused, so callers need no separate case.
    if (entry < 0 || entry >= kTextEntries) return page;
    TextEntry& e = text_entries[entry];
    e.x = static_cast<int16_t>(x);
    e.y = static_cast<int16_t>(256 - y);
    e.code = code;
    e.attribute = attribute;
    e.page = static_cast<int8_t>(page & 0xFF);
    if (attribute & 0x80) {
        e.extra1 = extra1;
        e.extra2 = extra2;
    }
    return page;
}

uint16_t text_put_string(int32_t x, int32_t y, int32_t entry, const uint8_t* string) {
    const auto page_byte = static_cast<int8_t>(string[0]);
    const uint8_t attribute = string[1];
    const uint8_t* p = string + 2;
    uint16_t page = text_page_id(page_byte);
    // Each code is read before its extra bytes, so a 0 in those does not end the string. An empty
    // string writes no entry and still returns its page word.
    for (uint8_t code = *p++; code != 0; code = *p++, ++entry) {
        uint8_t extra1 = 0, extra2 = 0, advance = 16;
        if (attribute & 0x80) {
            extra1 = p[0];
            extra2 = p[1];
            advance = p[2];
            p += 3;
        }
        page = text_entry_set(x, y, entry, page_byte, attribute, code, extra1, extra2);
        x += advance;
    }
    return page;
}

void text_put_codes(int32_t x, int32_t y, int32_t entry, const uint16_t* codes, int8_t step) {
    const auto attribute = static_cast<uint8_t>(codes[0]);
    for (const uint16_t* p = codes + 1; *p != 0; ++p, ++entry) {
        // The word 0x0141 gives page byte 29 and code 0x41. Only a whole word of 0 ends the list,
        // so 0x0100 is still written, as code 0.
        const auto page_byte = static_cast<int8_t>((*p >> 8) + 28);
        text_entry_set(x, y, entry, page_byte, attribute, *p & 0xFF, 0, 0);
        x += step;
    }
}

}  // namespace galvo
