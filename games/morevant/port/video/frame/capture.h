// The picture capture and mosaic of the frame: the presented picture read
// back when the mosaic size is 15 (or 0), and pixelated in blocks of size + 1
// over the frame while the size goes down.
#pragma once
#include <cstdint>

namespace morevant {

// The capture, scratch and mosaic step of a frame with mosaic register value
// `mosaic` (non-zero).
void picture_capture_step(uint8_t mosaic);

// `source` (w x h 16-bit pixels) into `destination` in square blocks of n + 1
// pixels, each filled with its top-left source pixel; for n outside 1-15
// nothing is done.
void pixelate_image(const uint16_t* source, uint16_t* destination, int32_t w, int32_t h, int32_t n);

// The picture drawn over the frame image before the frame is composed (the
// frame's pixelated capture), once; none when nothing is pending.
void frame_image_draw(const uint16_t* pixels, int32_t w, int32_t h);
void frame_image_overlay_apply();

}  // namespace morevant
