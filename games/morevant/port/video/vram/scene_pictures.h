// The pictures converted in advance that a scene's data holds (the frames of
// animations that the DMA substitutions and the scene rules upload in place
// of converting them). Our layout of a scene's data part (the part that
// load_data_part put at EmuMemory 0x1DB000): a 32-bit count, then one 32-bit
// offset a picture from the part's start; a picture is an image of the
// console's TIM format (identifier 0x10, flag, an optional palette block when
// flag bit 3 is set, the pixel block).
#pragma once
#include <cstdint>

#include "shell/platform/psx/prim.h"

namespace morevant {

// The scene data's pictures the directory may name (a larger count is cut).
constexpr uint32_t kScenePicturesMax = 256;

// A TIM image's pixel block: its rectangle and pixels (null when the image is
// not a whole TIM within `bytes`, or not on a 4-byte boundary with its blocks).
struct TimPixels {
    PsxRect rect;
    const uint16_t* pixels;
};
TimPixels tim_pixels(const uint8_t* tim, uint32_t bytes);

// Picture `index` of the loaded scene data: its TIM bytes and the bytes of
// the data area from it on (null for an index past the directory, or an
// offset past the area or off a 4-byte boundary).
const uint8_t* scene_picture(uint32_t index, uint32_t* bytes_left);

// The picture's pixel block stored at (x, y) of video memory with its own
// width and height; false when there is no such picture.
bool scene_picture_load_at(uint32_t index, int32_t x, int32_t y);
// The same for a TIM at `tim` (bounded by `bytes`).
bool tim_load_at(const uint8_t* tim, uint32_t bytes, int32_t x, int32_t y);
// The picture loaded as the picture loader loads a TIM: its pixels at its own
// rectangle, its palette (16 or 256 colours by flag bit 0) at the palette's
// position unless that is (0, 0). False when there is no such picture.
bool scene_picture_upload(uint32_t index);

}  // namespace morevant
