// The guards (type 21), the three objects of the special move of weapon
// kind 4: each appears, circles the player 256 frames (its angle one step a
// frame from its first by +7, its radius pulsing every fourth frame), and
// leaves; the first to leave ends the contact mode and the attack. They
// pierce, the object they last hit becoming hittable again every 16 frames.
// A player form other than 4 frees a guard at once.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kGuardType = 21;
// ROM bank 00: the first angle by +7, the radius entry by pulse step.
constexpr uint32_t kGuardFirstAngles = 0xBCF8, kGuardRadii = 0xBCFB;
constexpr uint8_t kGuardForm = 4;
constexpr uint8_t kGuardStepSet = 6;
constexpr int16_t kGuardFeedback = 63;
// Fields: the pulse step, the radius entry, the orbit's frames, the last hit.
constexpr uint32_t kGuardPulse = 0x2D, kGuardRadius = 0x2E, kGuardOrbit = 0x3B, kLastHit = 0x40;

[[noreturn]] void xr_guard_entry();
void xr_guard_init();
// One orbit step; A = the orbit's frames left (0: over).
void xr_guard_orbit_step();
void xr_guard_frame();

}  // namespace morevant
