/*
 * Turns plain strings into the font's codes in two forms: entries written straight into the text
 * layer, or a byte script for it to read. Both forms convert through text_code, so a character has
 * the same code either way. A blank uses up an entry in the direct form, but is not counted among
 * a script's entries.
 */
#include "games/galvo/engine/screen_text/screen_text.h"

#include "games/galvo/engine/scores/text_writers.h"
#include "games/galvo/engine/text/text_layer.h"

namespace galvo {

namespace {
// A kind-1 record (no size bytes, blanks skipped) on the font's page.
constexpr uint8_t kFontRecordHeader = 0x40 | kFontPageByte;
constexpr uint8_t kCodeEnd = 0xFF;
}  // namespace

int32_t screen_text_put(int32_t first, int32_t count, int32_t x, int32_t y, uint8_t attribute, const char* text) {
    int32_t written = 0;
    // A null text writes nothing, so the call just hides the whole range.
    for (const char* p = text; p != nullptr && *p != 0 && written < count; ++p, ++written)
        text_entry_set(x + kFontAdvance * written, y, first + written, kFontPageByte, attribute, text_code(*p), 0, 0);
    // Entries outside the table are skipped one by one, so an oversized range is harmless here.
    for (int32_t i = written; i < count; ++i)
        if (first + i >= 0 && first + i < kTextEntries) text_entries[first + i].page = 0;
    return written;
}

std::vector<uint8_t> text_script_of(uint8_t first, std::initializer_list<ScriptLine> lines) {
    std::vector<uint8_t> s{first};
    for (const ScriptLine& l : lines) {
        // x is stored high byte first: 300 becomes 0x01, 0x2C.
        s.insert(s.end(), {kFontRecordHeader, uint8_t(kFontAdvance), uint8_t(uint16_t(l.x) >> 8), uint8_t(l.x & 0xFF),
                           l.y, l.attribute});
        for (const char* p = l.text; *p != 0; ++p) s.push_back(text_code(*p));
        s.push_back(kCodeEnd);
    }
    s.push_back(0);
    return s;
}

int32_t text_script_entries(std::initializer_list<ScriptLine> lines) {
    int32_t n = 0;
    for (const ScriptLine& l : lines)
        for (const char* p = l.text; *p != 0; ++p) n += text_code(*p) != kBlankCode;
    return n;
}

}  // namespace galvo
