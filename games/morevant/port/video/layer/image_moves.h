// MOREVANT's form of the video-memory move the translated program calls: a
// rectangle copied 16 pixels at a time, every non-zero pixel written with bit
// 15 set (the colour test's opaque mark); zero pixels stay zero. The source
// is read whole before anything is written, so overlapping moves copy what
// was there; places outside video memory read 0 and are not written.
#pragma once
#include <cstdint>

#include "shell/platform/psx/prim.h"

namespace morevant {

int32_t vram_move_image(const PsxRect* rect, int32_t x, int32_t y);

}  // namespace morevant
