// MOREVANT's members of the console-style platform layer beside the forms it
// shares with MIRA2's layer (games/mira2/platform/): its graphics start with
// the colour test and the second frame image, the textured-quad drawer that
// moves a quad to the page its texture reaches, the batch flush of 4-, 8- and
// 16-bit pages, the environment packet that saves the composed picture into
// video memory, and the start-up clear. The video-memory image (32 pages over
// the whole 1024 x 512 area) and the colour-table plane (id = y x 64 + x / 16)
// are the shared store of games/mira2/platform/vram.h.
#pragma once
#include <cstdint>

#include "shell/platform/psx/prim.h"

namespace morevant {

// The frame image the layer composes (the shell's, EDRAM + 0xD0000) and the
// second one directly after it; both 512 x 256, 16-bit 5551, 1024-byte rows.
constexpr uint32_t kEdramSecondFrameImage = 0x114000;
constexpr int32_t kFrameImageRowBytes = 1024;

// The start-up rectangle: the area at (320, 0) of video memory into which an
// environment packet at x 0 saves the picture, 256 x 256 from the frame
// image's origin.
constexpr PsxRect kStartupRect = {320, 0, 256, 256};

// The EDRAM offset recorded by the graphics start for the second frame
// image (0 before the start).
uint32_t second_frame_image();

// Clears the start-up rectangle of video memory and the display-sized area of
// the second frame image.
void vram_clear_at_start();
// Sets the engine's draw buffer to the second frame image (16-bit 5551, 512 a
// row). Nothing in the module calls it.
void draw_to_second_frame_image();

}  // namespace morevant
