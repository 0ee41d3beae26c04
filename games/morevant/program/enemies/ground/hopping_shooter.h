// The hopping shooter (type 47) and its shot (type 48). The shooter stands a
// random time (list 38), crouches 160 frames, picks one of two jumps
// (motion 0x1B first, then 0x1A, alternating), stands 104 frames more and
// jumps; in the air it fires one shot when level with the player, or else
// once at the top of the jump, at frame 1 of its firing animation. Standing,
// it destroys the player's shots unharmed; jumping, any hit destroys it. No
// ground under it while it stands, or out of view while it jumps: deleted.
// The shot flies straight towards the side the player was on for at most
// 248 frames (a display flag after 192).
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kHopShooterType = 47, kHopShotType = 48;
constexpr uint16_t kHopShooterProbeList = 0x4971;

[[noreturn]] void xr_hop_shooter_entry();
void xr_hop_shooter_init();
void xr_hop_shooter_frame();
[[noreturn]] void xr_hop_shooter_end();
[[noreturn]] void xr_hop_shot_entry();
void xr_hop_shot_init();
void xr_hop_shot_frame();

}  // namespace morevant
