// The SLD block format: one 16 x 16 tile of 4-bit pixels (128 bytes, 8 bytes
// a row) packed as groups of a control byte and up to eight items, taken for
// its bits 7 down to 0. A clear bit is one literal byte; a set bit a back
// reference copied one byte at a time from the output already written:
//   f & 0x80: length (f & 7) + 2, distance ((f >> 3) & 15) + 2
//   f & 0x40: length (f & 63) + 2, distance 1 (a run of the byte before)
//   else f, g: length g & 127, distance (f << 1) | (g >> 7)
// A block ends as soon as 128 bytes are out, which may be inside a group or a
// reference; the next block starts at the byte after the last one used.
#pragma once
#include <cstdint>

namespace mira2 {

constexpr int32_t kSldBlockBytes = 128;

// Unpacks the block at source into out (128 bytes) and gives the position
// after it. Null when the block is damaged: the stream reaches end before the
// block is whole, or a reference reaches before the block's first byte (or,
// at distance 0, at the byte being written). out may then hold part of the
// block; nothing outside its 128 bytes and nothing at or after end is touched.
const uint8_t* sld_unpack(const uint8_t* source, const uint8_t* end, uint8_t* out);

}  // namespace mira2
