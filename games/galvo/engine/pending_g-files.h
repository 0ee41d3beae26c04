// What the file names and the cell unpacker call that the engine does not
// have yet, with the stand-ins of pending_g-files.cpp.
//
// - draw_flip: the drawing field of HotState that the draw lists set before
//   a cell is unpacked (bit 0 horizontal flip, bit 1 vertical flip). The
//   stand-in is one byte of its own.
#pragma once
#include <cstdint>

namespace galvo {

uint8_t& draw_flip();

}  // namespace galvo
