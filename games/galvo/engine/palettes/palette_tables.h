// Fixed colour tables of the palette set-up.
#pragma once
#include <array>
#include <cstdint>

namespace galvo {

// Table A: 128 colours of the menus and text (our own colours).
extern const std::array<uint16_t, 128> kFixedRunA;
// Table B: 32 colours; the first 16 are the engine's, the rest our own.
extern const std::array<uint16_t, 32> kFixedRunB;
// Colour 175 of source set 6 by stage.
extern const std::array<uint16_t, 16> kStageColours;

}  // namespace galvo
