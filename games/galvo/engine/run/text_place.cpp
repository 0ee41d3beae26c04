/*
 * Fills an array of text entries that the caller owns, with the caller's count as the bound. A
 * plain string is laid out here entry by entry, while a script is handed to the text layer's own
 * writer.
 */
#include "games/galvo/engine/run/text_place.h"

#include <cstdint>

#include "games/galvo/engine/video/vram.h"

namespace galvo {

int32_t text_put_at(int32_t x, int32_t y, TextEntry* entries, int32_t count, uint8_t flags, uint8_t attribute,
                    const char* text, int32_t step) {
    if (!entries || !text) return 0;
    const int32_t mode = (flags & 0x80) ? 3 : 0;
    const int32_t page_y = ((flags & 0x10) ? 256 : 0) + ((flags & 0x80) ? 512 : 0);
    // Flags 0x1C give x 12 * 64 = 768 and y 256, with colour mode and blending 0. The entry keeps
    // only the low byte of the page word.
    const int8_t page = int8_t(tpage_id(mode, (flags >> 5) & 3, (flags & 15) * 64, page_y) & 0xFF);
    const auto* p = reinterpret_cast<const uint8_t*>(text);
    int32_t written = 0;
    while (*p != 0 && written < count) {
        TextEntry& e = entries[written++];
        e.x = int16_t(x);
        e.y = int16_t(256 - y);
        e.code = *p++;
        e.attribute = attribute;
        e.page = page;
        // The entry is already counted here, so a string that ends early still returns it, with
        // any extra byte not reached left as it was.
        if (attribute & 0x80) {
            // The three bytes after the character; a string ending among
            // them ends here too.
            if (*p == 0) break;
            e.extra1 = *p++;
            if (*p == 0) break;
            e.extra2 = *p++;
            if (*p == 0) break;
            x += *p++;
        } else {
            x += step;
        }
    }
    return written;
}

uint16_t text_put_script_to(TextEntry* entries, int32_t count, const uint8_t* script, uint8_t attribute,
                            int32_t page_on) {
    if (!entries) return 0;
    return text_script_write_to(entries, count, script, SIZE_MAX, page_on, attribute);
}

}  // namespace galvo
