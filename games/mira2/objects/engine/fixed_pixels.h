// Whole pixels as a 16.16 position: the pixels in the upper half, the
// fraction 0. Only the low 16 bits of `pixels` count (a position's whole
// part is a 16-bit screen word); framework/state/world_words.h's whole_pixels
// gives them back.
#pragma once
#include <cstdint>

namespace mira2 {

constexpr int32_t fixed_pixels(int pixels) { return static_cast<int32_t>(static_cast<uint32_t>(pixels) << 16); }

}  // namespace mira2
