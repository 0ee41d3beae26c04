// The images of our own that the test disc holds where the shell's pictures
// go: small checkerboards whose colours tell the images apart on a screen.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/testdisc/aim_writer.h"

namespace testdisc {

// A width x height AIM image in `format`, a checkerboard of `cell`-pixel
// squares in colours a and b (red lowest, alpha highest). Index formats get a
// palette of 16 (4-bit) or 256 entries whose first two are a and b, so that
// the palette loads in whole blocks of 8.
std::vector<uint8_t> checker_aim(AimFormat format, uint16_t width, uint16_t height, uint32_t a,
                                 uint32_t b, uint16_t cell);

// The loading image: a 256 x 16 32-bit image laid out as the loading screen
// reads it: a caption pattern in rows 0-7 (columns 0-166), the bar fill in rows
// 8-9 and the bar background in rows 10-11 (columns 0-172); the rest clear.
std::vector<uint8_t> loading_aim();

// Colours of the loading image's pieces.
constexpr uint32_t kLoadingCaptionA = 0xFFFFFFFF;
constexpr uint32_t kLoadingCaptionB = 0xFF808080;
constexpr uint32_t kLoadingBarFill = 0xFF20C040;
constexpr uint32_t kLoadingBarBack = 0xFF404040;

}  // namespace testdisc
