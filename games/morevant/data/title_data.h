// Our data of the title screen: the 1280 bytes the title copies to the VRAM
// image's byte 0, and 512 bytes of colours (256 colour words, 15-bit: row r
// of sixteen a ramp from dark to light in the row's hue). Byte 0 of the VRAM
// image is where the title's background 1 reads its map (32 x 32 words), so
// the 1280 bytes are that map's rows 0-19: all tile 0, which the layer does
// not draw; the title's picture is the text layer's.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kTitleGraphicsBytes = 1280, kTitleColourBytes = 512;

const uint8_t* title_graphics();
const uint8_t* title_colours();

}  // namespace morevant
