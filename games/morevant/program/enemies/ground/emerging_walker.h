// The emerging walker (type 75): it drops to the ground (16 frames at most,
// not on the stage's excluded ground range unless $14D0 says any ground),
// then by its start mode (+7) rises out of the ground with a shake
// (announced by a type-111 companion) and may leap and spin, or waits for
// the player (at most 255 frames), or starts at once; it faces the player
// and walks the ground for at most 346 frames with a linked child, falling
// from ledges, until a wall, a path test or the time ends it; then it leaves
// (the companion called again) and is deleted. Walking, it can be destroyed
// (the type's score).
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kWalkerType = 75, kWalkerCompanionType = 111;
constexpr uint32_t kWalkerGraphics = 0xED3A, kWalkerSpeeds = 0xBF12;  // ROM bank 00
constexpr uint16_t kWalkerProbeList = 0x3F06, kWalkerWalkFrames = 0x015A, kWalkerLastX = 0x0880;
constexpr uint32_t kAnyGround = 0x14D0, kLayerSelector = 0x14C4;

[[noreturn]] void xr_walker_entry();
void xr_walker_setup();
void xr_walker_wait_setup();
void xr_walker_rise_setup();
// A = the companion's mode: a type-111 object linked to this walker, when a
// slot is free.
void xr_walker_call_companion();
void xr_walker_frame();
[[noreturn]] void xr_walker_end();

}  // namespace morevant
