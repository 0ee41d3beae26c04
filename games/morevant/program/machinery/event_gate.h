// The event gate (type 0x84): a block that waits for the stage event ($1F9E
// non-zero; a second variant, +0x07 non-zero, waits until another routine
// clears +0x07 as well), then slides 50 pixels to the right, a pixel a
// frame, with sound 0x48 and vibration 26, raises $1F9F once and stays.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kEventGateType = 0x84;
constexpr uint32_t kStageEvents = 0x1F9E, kGateOpened = 0x1F9F;
constexpr uint32_t kGateSlide = 0x2D;  // field

[[noreturn]] void xr_obj_slide_gate_start();
[[noreturn]] void xr_obj_slide_gate_body();

}  // namespace morevant
