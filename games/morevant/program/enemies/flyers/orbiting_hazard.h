// The orbiting hazard (type 92): from its home (the place it was put) it
// steps through a cycle of positions, home plus the offsets of its step
// script's current frame, one script tick a step, pausing between steps by
// the difficulty and its variant (+7). It cannot be destroyed: it destroys
// the player's shots that touch it and hurts on contact; behind the play
// area's left edge it is released. Not made in the scripted segments.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kOrbiterType = 92;
// ROM bank 00 tables.
constexpr uint32_t kOrbiterOffsetsX = 0xC97B, kOrbiterOffsetsY = 0xC99B, kOrbiterPauses = 0xC9BB;

[[noreturn]] void xr_orbiter_entry();
[[noreturn]] void xr_orbiter_cycle();
void xr_orbiter_frame();

}  // namespace morevant
