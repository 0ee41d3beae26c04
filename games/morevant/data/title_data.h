// Our data of the title screen: 1280 bytes of tile graphics (forty 4-bit
// tiles in the picture processor's planar layout: tile 0 blank, then frames
// of growing thickness and bars in colours 1-15) and 512 bytes of colours
// (256 colour words, 15-bit: row r of sixteen a ramp from dark to light in
// the row's hue).
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kTitleGraphicsBytes = 1280, kTitleColourBytes = 512;

const uint8_t* title_graphics();
const uint8_t* title_colours();

}  // namespace morevant
