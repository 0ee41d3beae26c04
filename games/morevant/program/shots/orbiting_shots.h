// The orbiting shots: each keeps a phase 0-7 about a moving centre and, when
// the phase changes, takes the old phase's step back (the step of the
// opposite phase) and adds the new one's (step group 0x38 or 0x0C with the
// phase as the direction). Type 11 moves its centre along x and advances its
// phase by a rate from ROM 00:$BC65, stepping its animation frame itself
// ($BC69); type 12 (piercing) rises 16 frames, turns 16, then flies along x,
// its phase one step a frame, upward when +0x11 is 0, else downward.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kOrbitStarts = 0xBC65, kOrbitFrames = 0xBC69;  // ROM bank 00
// Fields.
constexpr uint32_t kOrbitNewPhase = 0x2D, kOrbitPhase = 0x2F, kOrbitRate = 0x30, kOrbitAccumulator = 0x31,
                   kOrbitFrame = 0x32, kSpinFrames = 0x33;

[[noreturn]] void xr_shot_orbit_entry();
void xr_shot_orbit_init();
void xr_shot_orbit_step();
[[noreturn]] void xr_shot_spin_entry();
void xr_shot_spin_init();
void xr_shot_spin_frame();

}  // namespace morevant
