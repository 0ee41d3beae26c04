/*
 * Passes scripts to the text layer with one caller-chosen attribute, or fills a single text entry
 * straight from a record head.
 */
#include "games/galvo/engine/scripts/text_attribute.h"

#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/video/vram.h"

namespace galvo {

// SIZE_MAX sets no length limit, so the script itself must end the reading.
void text_put_with_attribute(const uint8_t* script, int32_t attribute) {
    text_script_write(script, SIZE_MAX, 1, attribute & 0xFF);
}

void text_put_with_attribute_sized(const uint8_t* script, size_t size, int32_t attribute) {
    text_script_write(script, size, 1, attribute & 0xFF);
}

void text_entry_put_raw(int32_t entry, const uint8_t* record, int32_t attribute, int32_t code) {
    if (record == nullptr || entry < 0 || entry >= kTextEntries) return;
    const uint8_t header = record[0];
    const int kind = header >> 6;
    const uint8_t attr = uint8_t(kind == 1 ? attribute & 0x3F : attribute & 0xFF);
    TextEntry& e = text_entries[entry];
    e.x = int16_t(record[2] << 8 | record[3]);
    e.y = int16_t(256 - record[4]);
    e.code = uint16_t(code);
    e.attribute = attr;
    // Header 0x13 selects the page at x 192, y 256; only the id's low byte is kept.
    e.page = int8_t(tpage_id(0, 0, (header & 15) * 64, (header & 16) ? 256 : 0) & 0xFF);
    // Bytes 5 and 6 are read only in this case, so other records may be shorter; the entry then
    // keeps its old extra values.
    if (kind == 0 && (attr & 0x80)) {
        e.extra1 = record[5];
        e.extra2 = record[6];
    }
}

}  // namespace galvo
