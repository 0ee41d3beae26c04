// The ground-rolling shots (types 7 and 8): motion entry 11, flying straight
// until they touch something (unless the player's +9 bit 0 was set: then
// falling at once), rolling on the floor while the probe finds it, falling
// with gravity where it ends. Their ending: a wall bursts at once; a hit
// shows 1 (type 7) or 3 (type 8) flips of 8 frames before the common ending.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint16_t kRollingProbes = 0x3BF4;  // ROM 00:$BBF4
constexpr uint32_t kPlayerRunFlags = 0x0445;
// Fields.
constexpr uint32_t kFlipFrames = 0x37, kFlipsLeft = 0x38, kFlipsDone = 0x3C;

[[noreturn]] void xr_shot_roll_entry_a();
[[noreturn]] void xr_shot_roll_entry_b();
// X, Y = the animation: the flight.
[[noreturn]] void xr_shot_roll_run();
// The set-up; C = bit 0 of the player's +9.
void xr_shot_roll_init();
[[noreturn]] void xr_shot_roll_end_a();
[[noreturn]] void xr_shot_roll_end_b();
// A = the flips: the ending.
[[noreturn]] void xr_shot_roll_end();

}  // namespace morevant
