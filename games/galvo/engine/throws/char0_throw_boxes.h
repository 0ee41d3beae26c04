// Character 0's throw boxes (the side table's throw-box word points here):
// box 0 for punch throws, box 1 for kick throws; x offset, y offset, half
// width, half height as signed bytes.
#pragma once
#include <cstdint>

namespace galvo {

extern const int8_t char0_throw_boxes[2][4];

}  // namespace galvo
