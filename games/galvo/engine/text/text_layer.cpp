/*
 * Decodes text scripts into the entry table that the draw reads, and works out palette CLUT ids.
 * Both put functions go through text_script_write to text_script_write_to, which fills entries
 * from the index in the script's first byte. Entries outside that run keep their contents, so
 * earlier text stays until it is overwritten or cleared.
 */
#include "games/galvo/engine/text/text_layer.h"

#include <cstdint>

#include "games/galvo/engine/video/vram.h"

namespace galvo {

TextEntry text_entries[kTextEntries];
uint16_t text_font_mode = 0;
uint8_t text_cleared = 0;
uint8_t text_slot = 0;
const uint8_t text_script_blank[] = {0, 0};
TextPicturePlace text_picture{0, 0};

namespace {

constexpr uint8_t kCodeEnd = 0xFF;
constexpr uint8_t kCodeSpace = 0x60;

// Reads bytes of a script, answering false once the script's size is spent.
struct ScriptReader {
    const uint8_t* p;
    const uint8_t* end;  // null: up to the end mark
    bool take(uint8_t& out) {
        if (end && p == end) return false;
        out = *p++;
        return true;
    }
};

}  // namespace

uint16_t text_script_write(const uint8_t* script, size_t size, int32_t visible, int32_t attribute) {
    return text_script_write_to(text_entries, kTextEntries, script, size, visible, attribute);
}

uint16_t text_script_write_to(TextEntry* entries, int32_t count, const uint8_t* script, size_t size,
                              int32_t visible, int32_t attribute) {
    if (!script || size == 0) return 0;
    // SIZE_MAX means no bound; adding it to the pointer would overflow, so the end becomes null.
    ScriptReader in{script, size == SIZE_MAX ? nullptr : script + size};
    uint8_t first = 0;
    in.take(first);
    int index = first;
    uint16_t last_page = 0;
    uint8_t header = 0;
    while (in.take(header)) {
        const int kind = header >> 6;
        // A header of 0, or any from 0x80 up, ends the script. Header 0x1D gives kind 0, column 13
        // and row 256: the page at (832, 256).
        if ((header & 0x1F) == 0 || kind >= 2) break;
        const int column = header & 15;
        const int row = (header & 16) ? 256 : 0;
        const uint16_t page = tpage_id(0, 0, column * 64, row);
        last_page = page;
        uint8_t step = 0, x_high = 0, x_low = 0, y = 0, attr = 0, width = 0, height = 0;
        if (!in.take(step) || !in.take(x_high) || !in.take(x_low) || !in.take(y)) break;
        if (attribute < 0) {
            if (!in.take(attr)) break;
        } else {
            attr = uint8_t(attribute);
        }
        // Kind 1 loses the mirrored and sized bits, so its records never carry size bytes.
        if (kind == 1) attr &= 0x3F;
        const bool sized = kind == 0 && (attr & 0x80);
        if (sized && (!in.take(width) || !in.take(height))) break;
        int16_t x = int16_t(x_high << 8 | x_low);
        uint8_t code = 0;
        while (in.take(code) && code != kCodeEnd) {
            // In kind 1 a space only moves x on and uses up no entry; in kind 0 the same code is
            // stored like any other.
            if (!(kind == 1 && code == kCodeSpace)) {
                // A script reaching past the table writes nothing there.
                if (index < count) {
                    TextEntry& e = entries[index];
                    e.x = x;
                    e.y = int16_t(256 - y);
                    e.code = code;
                    e.attribute = attr;
                    e.page = visible ? int8_t(page & 0xFF) : 0;
                    if (sized) {
                        e.extra1 = width;
                        e.extra2 = height;
                    }
                }
                ++index;
            }
            x = int16_t(x + step);
        }
    }
    return last_page;
}

uint16_t text_layer_put(const uint8_t* script, int32_t visible) {
    // Module scripts end at their end mark; no length bounds them.
    return text_script_write(script, SIZE_MAX, visible, -1);
}

uint16_t text_layer_put_sized(const uint8_t* script, size_t size, int32_t visible) {
    return text_script_write(script, size, visible, -1);
}

void text_picture_place(int32_t x, int32_t y) { text_picture = TextPicturePlace{int16_t(x), int16_t(y)}; }

void text_layer_clear() {
    // Page 0 alone hides an entry; its other fields keep their old values.
    for (TextEntry& e : text_entries) e.page = 0;
    text_cleared = 1;
}

uint16_t palette_clut_id(int32_t base, int32_t index) {
    uint32_t w = uint32_t(index < 32 ? base / 2 : 512) + uint32_t(index & 16) * 4 + 31360;
    w |= uint32_t(index & 15);
    return clut_id(int32_t((w & 63) * 16), int32_t(w >> 6));
}

}  // namespace galvo
