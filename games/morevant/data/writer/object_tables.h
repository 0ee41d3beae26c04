// Our tables of the object runtime's drawing and creation in the program
// image's bank 00: the screen boxes ($A4E9, 8 bytes a class), the colour-cycle
// masks ($8000 and $8005), the tile pools (kind bases $A6A4, the stages'
// descriptions from $A6AE), the graphics source adjustments ($A75B) and the
// spawn offsets ($EA5F x, $EB3F y).
#pragma once
#include <cstdint>
#include <vector>

namespace morevant::writer {

// Screen-box classes: the margins (in pixels, past the 256 x 224 screen) of
// class c (byte offset 8 c).
struct BoxMargins {
    uint16_t x, y;
};
constexpr BoxMargins kBoxMargins[] = {{32, 32}, {64, 64},   {16, 16}, {128, 32}, {96, 96}, {48, 48}, {0, 0}, {256, 64},
                                      {32, 96}, {64, 32},   {8, 8},   {160, 160}, {24, 24}, {40, 40}, {80, 80}};
constexpr uint32_t kPoolKinds = 10;
constexpr uint8_t kPoolBases[kPoolKinds] = {0x00, 0x10, 0x20, 0x30, 0x38, 0x40, 0x48, 0x50, 0x58, 0x5C};
// Stage numbers the description table answers (0-9 and the screens' 10-22).
constexpr uint32_t kPoolStages = 23;
// The kinds our stages give entries: kinds 8 and 9 have none, as their tops
// ($14B0, $14B1) are the player's jump-sequence and shooting-pose cells.
constexpr uint32_t kPoolKindsGiven = 8;

void put_object_tables(std::vector<uint8_t>& image);

}  // namespace morevant::writer
