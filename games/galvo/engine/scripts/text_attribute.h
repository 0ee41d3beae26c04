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

}  // namespace galvo
