// The picture capture and mosaic of the frame: the presented picture read
// back when the mosaic size is 15 (or 0), and pixelated in blocks of size + 1
// over the frame while the size goes down.
#pragma once
#include <cstdint>

namespace morevant {

// The capture, scratch and mosaic step of a frame with mosaic register value
// `mosaic` (non-zero).
void picture_capture_step(uint8_t mosaic);

// The frame size the mosaic filter works on (256 x 256, the capture's, until
// set; the stage-name screen sets 256 x 224).
void mosaic_set_frame_size(int32_t width, int32_t height);
int32_t mosaic_frame_width();
int32_t mosaic_frame_height();
// The rows past the frame's height that the filter may write: its last row
// of blocks is written at the full block height, so a destination holds
// height + kMosaicOverrunRows rows.
constexpr int32_t kMosaicOverrunRows = 15;
// `source` (frames of the stored size, 16-bit pixels) into `destination` in
// square blocks of level + 1 pixels, each filled with its top-left source
// pixel (the last block of a row cut at the width); returns destination, or
// source without writing anything for a level outside 1-15.
const uint16_t* mosaic_filter(const uint16_t* source, uint16_t* destination, int32_t level);

// The picture drawn over the frame image before the frame is composed (the
// frame's pixelated capture), once; none when nothing is pending.
void frame_image_draw(const uint16_t* pixels, int32_t w, int32_t h);
void frame_image_overlay_apply();

}  // namespace morevant
