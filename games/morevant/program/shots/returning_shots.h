// The returning shots (types 13 and 14): an outbound path of 9 legs (a
// direction, a facing and a length a leg from ROM bank 00, the second half of
// the tables for a shot made with +0x11 non-zero), then one step a frame
// toward the player, the step bent toward the player's height, until the
// player catches it. Neither checks walls or the view. Type 13 takes its
// animation frame from the path and its direction back; type 14 keeps its
// animation and pierces.
#pragma once
#include <cstdint>

namespace morevant {

// ROM bank 00.
constexpr uint32_t kReturnDirections = 0xBC79, kReturnFacings = 0xBC8B, kReturnFrameEntries = 0xBC9D,
                   kReturnFrames = 0xBCAF, kReturnLengths = 0xBCCF, kReturnHomeFrames = 0xBCD8;
// Fields.
constexpr uint32_t kReturnPathBase = 0x2D, kReturnNextLeg = 0x2E, kReturnKeepsFrame = 0x2F, kReturnLegLeft = 0x3B;
constexpr uint8_t kReturnLegs = 9;

[[noreturn]] void xr_shot_return_entry_a();
[[noreturn]] void xr_shot_return_entry_b();
// X, Y = the animation: the flight.
[[noreturn]] void xr_shot_return_run();
// The next leg started; X = its number.
void xr_shot_return_leg();
// One frame of the way back.
void xr_shot_return_home();

}  // namespace morevant
