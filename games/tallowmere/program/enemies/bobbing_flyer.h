// List-A type 128, the bobbing flyer: placed by a stage script, it enters at
// the screen edge nearer its placement, crosses the screen at one of four
// speeds bobbing between heights 32 and 56 and leaves it. One blow of a
// player's attack destroys it: it flashes, then bursts into four pieces (or
// leaves an item of kind 3 after a blow of kind 4 or 5) and may drop an item;
// touching a player's body does not. Its hit and off-screen tests run on one
// frame in four.
#pragma once
#include <array>
#include <cstdint>

namespace tallowmere {

// The type handler (A0 = the slot, D7 = the runner's slot countdown; A0 and
// D7 kept).
void bobbing_flyer_run();

namespace flyer {
constexpr uint16_t kType = 128;
constexpr uint32_t saved_palette = 96;  // byte: +45 while flashing
constexpr uint32_t flash = 97;          // byte: flash frames left
constexpr uint8_t kFlashPalette = 5;
constexpr uint16_t kDropTable = 10, kBurstSound = 99, kPoints = 0x12;
constexpr int16_t kLowest = 32, kHighest = 56, kBobSpeed = 768, kBobPull = 128;
// The x speed by four random bits, and the look (palette, depth below the
// camera's Y) by four more.
extern const std::array<int16_t, 16> kSpeeds;
struct Look {
    uint8_t palette;
    int16_t depth;
};
extern const std::array<Look, 16> kLooks;
}  // namespace flyer

}  // namespace tallowmere
