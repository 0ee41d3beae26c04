// What the file names and the cell unpacker call that the engine does not
// have yet, with the stand-ins of pending_g-files.cpp.
//
// - draw_flip: the drawing field of HotState that the draw lists set before
//   a cell is unpacked (bit 0 horizontal flip, bit 1 vertical flip). The
//   stand-in is one byte of its own.
// - The shell's asynchronous reader (async_file_open, async_file_close,
//   shell/platform/disc/disc_access.h) and the platform layer's open-failure
//   hook (psx_file_error_hook, shell/platform/psx/file.h): the engine's tests
//   link no shell, so the stand-ins open disc0: and host0: paths on the
//   console in eight slots as the reader does, and the hook does nothing.
//   They go when the engine links the shell.
#pragma once
#include <cstdint>

namespace galvo {

uint8_t& draw_flip();

}  // namespace galvo
