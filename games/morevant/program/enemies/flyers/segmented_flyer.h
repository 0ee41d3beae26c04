// The segmented flyer (type 61) and its generators (type 36, variants 8 and
// 11-14). A group of four type-61 objects made at once in four reserved
// slots: a leader (+7 = its pattern 0-3: waves or sweeps) that carries the
// hit points, and three segments (+7 = 4, 5, 6) that each show where the
// member before them was four frames earlier (a ring of four positions in
// +0x2D..+0x3C). The timed generator (variant 8) steps through nine spawn
// points every 16 frames, turned by the playfield's orientation ($1F2B bits
// 5-6); the placer (11-14) makes one group of pattern variant - 11 once on
// screen and deletes itself. $1AD7 (type 61's live count) rises by four a
// group.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kSegmentedFlyerType = 61;
// ROM bank 00 tables.
constexpr uint32_t kFlyerLongWait = 0xC086, kFlyerGroupLimit = 0xC08A, kFlyerWaveOrSweep = 0xC0A2;
constexpr uint32_t kFlyerSegmentTimers = 0xC0AE, kFlyerSegmentOffsets = 0xC0B6, kFlyerSpawnPoints = 0xC0C2;
constexpr uint32_t kFlyerGraphics = 0xED0A;
constexpr uint32_t kFlyerLive = 0x1A9A + kSegmentedFlyerType;  // $1AD7
constexpr uint32_t kOrientation = 0x1F2B, kFlyerHold = 0x1F91;

// Type 36 variant 8; never returns.
[[noreturn]] void xr_flyer_generator_timed();
// Type 36 variants 11-14; ends deleted.
[[noreturn]] void xr_flyer_placer();
// The placer's group: +7 -= 11, four slots reserved (else deleted), the group.
void xr_flyer_group_make();
// Type 61's start (A = 0) and dying (A = 1) routine.
[[noreturn]] void xr_flyer_entry();
// Type 61's per-frame routine (the leader's).
void xr_flyer_frame();
void xr_flyer_hit_check();
// The segments' next links back from their +0x13 copies.
void xr_flyer_relink();

}  // namespace morevant
