// The explosion burst (type 112), the large explosion a defeated boss leaves:
// it stays where it was made and every eight frames places an explosion puff
// (type 113) at the next entries of two offset lists, with a sound each time,
// until its stage's count runs out. A puff plays its script for 34 frames at
// its place and deletes itself. A count of 0 makes 256 puffs (2048 frames).
//
// Our bounds: the stage index is read as the byte $028D and stages past the
// eight entries of the start tables take entry 7's.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kExplosionBurstType = 112, kExplosionPuffType = 113;
// ROM bank 00: the counts by stage (bytes), the start offsets into the x and
// y lists by stage (words), the x and y offset lists (words).
constexpr uint32_t kBurstCounts = 0xCB4E, kBurstStartX = 0xCB56, kBurstStartY = 0xCB66;
constexpr uint32_t kBurstOffsetsX = 0xCB76, kBurstOffsetsY = 0xCC3E;
constexpr uint32_t kBurstStages = 8;
constexpr uint8_t kBurstGap = 8;
constexpr int32_t kBurstSound = 0x34;
constexpr uint8_t kExplosionPuffLife = 0x22;

// Burst fields: puffs left, the next x and y offsets' byte offsets (words).
constexpr uint32_t kBurstLeft = 0x2D, kBurstNextX = 0x2F, kBurstNextY = 0x31;
// Puff fields: the x and y offsets its set-up adds (words).
constexpr uint32_t kPuffOffsetX = 0x17, kPuffOffsetY = 0x1A;

[[noreturn]] void xr_explosion_burst_entry();
void xr_explosion_burst_init();
// D = the burst: one puff in a free general slot, the offsets moved on; no
// free slot: nothing at all.
void xr_explosion_burst_spawn_puff();
[[noreturn]] void xr_explosion_puff_entry();
void xr_explosion_puff_init();

}  // namespace morevant
