// The ambush hopper (type 114): once shown it faces the player and stands
// watching, turning when the player gets behind it and, when the player
// comes into the box in front of it (x 0x0880 or less), crouching a random
// time and jumping at it; its standing time out, it pauses. Made with a
// non-zero +7 it first drops 8 pixels a frame to the ground. A hit on the
// ground with points left plays the hurt script and starts its behaviour
// over; at 0 the type's score. Out of view behind the scroll it is released.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kAmbushHopperType = 114;
// ROM bank 00 tables.
constexpr uint32_t kAmbushGraphics = 0xED06, kAmbushStandTimes = 0xCD06, kAmbushStandExtra = 0xCD16;
constexpr uint32_t kAmbushCrouchTimes = 0xCD1A, kAmbushCrouchExtra = 0xCD2A;
constexpr uint16_t kAmbushProbeList = 0x4D2E;

[[noreturn]] void xr_hopper_entry();
[[noreturn]] void xr_hopper_behaviour();
[[noreturn]] void xr_hopper_end();
void xr_hopper_frame();

}  // namespace morevant
