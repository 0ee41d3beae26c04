// Our SLD encoder: packs one 16 x 16 tile of 4-bit pixels (128 bytes) into
// the block format the game unpacks (games/mira2/framework/loaders/sld.h),
// greedily taking at each byte the reference that saves the most bytes:
// runs of the byte before (distance 1, up to 65 bytes), short references
// (distances 2-17, up to 9 bytes) and long ones (distances 1-127, up to 127
// bytes), which may overlap the bytes they write.
#pragma once
#include <cstdint>
#include <vector>

namespace mira2::writer {

std::vector<uint8_t> sld_encode(const uint8_t* tile);  // tile: 128 bytes

}  // namespace mira2::writer
