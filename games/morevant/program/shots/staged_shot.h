// The staged shot (types 15 and 16) and its satellites (type 35): a large
// piercing shot along x with four stages of falling damage (18, 12, 6, 3),
// each up to a length by the player's form; the first three end early when
// the stage counter $14F4 changes (the hit routines raise it at each test of
// a piercing shot against an object it overlaps), and each change drops one
// satellite. After its last stage the shot writes 0xFF (the satellites play
// out their animations and go), at a wall 0xFF and, from its end routine,
// 0xE0 (they go at once).
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kStageCounter = 0x14F4, kPlayerForm = 0x14BA;
constexpr uint32_t kStagedSpeeds = 0xBC10, kStagedLengths = 0xBC15;  // ROM bank 00, by form
constexpr uint8_t kSatelliteType = 35;
constexpr uint8_t kStagesOver = 0xFF, kStagedShotGone = 0xE0;
// Fields.
constexpr uint32_t kStagedFramesLeft = 0x2E, kStagedCounterSeen = 0x31, kStagedSpeed = 0x34,
                   kStagedLength = 0x35;

[[noreturn]] void xr_shot_staged_entry();
void xr_shot_staged_init();
void xr_shot_staged_speed();
// A satellite from the second free list at the placement offset +0x1D;
// none when the list is empty.
void xr_satellite_spawn();
void xr_shot_staged_frame();
[[noreturn]] void xr_shot_staged_end();
[[noreturn]] void xr_satellite_entry();
void xr_satellite_animate();

}  // namespace morevant
