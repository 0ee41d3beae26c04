// Text written into a caller's own text entries (name lists, labels) rather
// than into the text layer's table.
#pragma once
#include <cstdint>

#include "games/galvo/engine/text/text_layer.h"

namespace galvo {

// Writes one entry of `count` per byte of the zero-terminated `text`, at
// (x, 256 - y) with `attribute`, advancing x by `step`. The page byte is the
// low byte of the texture-page word of column flags & 15, band 1 when bit 4
// is set (plus 2 when bit 7 is, with colour mode 3), blending from bits 5-6.
// With attribute bit 7 the next two bytes are the entry's two extra bytes
// and the third is added to x in place of the step. Returns the entries
// written; entries past `count` are not written.
int32_t text_put_at(int32_t x, int32_t y, TextEntry* entries, int32_t count, uint8_t flags, uint8_t attribute,
                    const char* text, int32_t step);

// Writes a text script (the text layer's format, its first byte the index of
// the first entry) into `count` entries, every entry with `attribute`, and
// with the record's page when `page_on` is not 0 (else hidden). Returns the
// texture-page word of the last record.
uint16_t text_put_script_to(TextEntry* entries, int32_t count, const uint8_t* script, uint8_t attribute,
                            int32_t page_on);

}  // namespace galvo
