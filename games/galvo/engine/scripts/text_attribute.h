// Text scripts written with one attribute chosen by the caller.
#pragma once
#include <cstddef>
#include <cstdint>

namespace galvo {

// The text layer's script format, but records carry no attribute byte: every
// entry gets `attribute` (kind-1 records its bits 0-5), and when it has bit 7
// the two size bytes follow a kind-0 record's y byte. Entries are visible.
void text_put_with_attribute(const uint8_t* script, int32_t attribute);
// The same, reading at most `size` bytes.
void text_put_with_attribute_sized(const uint8_t* script, size_t size, int32_t attribute);

// One entry (0-399) written from a record head of that format: header
// (page column bits 0-3, page row bit 4, kind bits 6-7), step (not used),
// x high, x low, y, and for a kind-0 record with attribute bit 7 the width
// and height. The entry takes x, 256 - y, the code whole, the attribute
// (kind 1: bits 0-5) and the header's page, visible. An entry outside the
// table or no record writes nothing.
void text_entry_put_raw(int32_t entry, const uint8_t* record, int32_t attribute, int32_t code);

}  // namespace galvo
