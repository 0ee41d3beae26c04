// The cell-image unpacker: a sprite-bank cell's packed 4-bit image into the
// staging buffer, mirrored horizontally when the cell is drawn flipped.
//
// The packed image is a stream of little-endian 16-bit words: a flag word whose
// bits, from bit 15 down, announce 16 items, then those items, then the next
// flag word. A clear bit is a literal (one word, four pixels); a set bit a
// reference r: count r >> 11 and distance r & 0x7FF when r & 0xF800 is not 0,
// else count the next word and distance r. Count and distance 0 end the stream;
// distance 0 alone is a run of zero words; otherwise count words are copied from
// distance words back in the output (overlapping copies repeat the pattern).
//
// Mirrored, each word goes to its offset XOR 6, so the four words of every
// 8-byte group swap ends, and a literal's nibbles are reversed: every 16-pixel
// group comes out mirrored. Back references read through the same XOR, so
// copied words need no second reversal.
#pragma once
#include <cstddef>
#include <cstdint>

#include "games/galvo/engine/draw/draw_state.h"

namespace galvo {

constexpr int32_t kCellUnpackRefused = -1;

// Unpacks packed (packed_size bytes) into destination (capacity bytes, its
// start 8-byte aligned for mirroring to mirror whole groups), mirrored when bit
// 0 of flip is set. Gives the output's length in bytes (the offset the stream
// reached; mirrored, the stores of a last partial group lie after it), or
// kCellUnpackRefused for a stream that ends before its end mark, reaches back
// before the start of the output or would store at or past capacity. A refused
// stream stops at the fault; the words stored before it stay.
int32_t cell_image_unpack_flip(const uint8_t* packed, size_t packed_size, uint8_t* destination, size_t capacity,
                               uint8_t flip);

// The drawing code's form: mirrored as the current cell's flip bits say
// (draw_flip).
inline int32_t cell_image_unpack(const uint8_t* packed, size_t packed_size, uint8_t* destination, size_t capacity) {
    return cell_image_unpack_flip(packed, packed_size, destination, capacity, draw_flip());
}

}  // namespace galvo
