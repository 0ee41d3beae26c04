// The swooper (type 94): a swarm flyer turned attacker (counted in $1AF8).
// It waits, hovers bobbing, turns to face the player, dives at the point the
// player stood on when the dive began, swings on a curve for 60 frames and
// pulls back, four times, then flies off. In stage 1 it carries a linked
// child. Hit to 0 it gives score entry 15 and vanishes; outside stage 1 it
// vanishes without score once the swarm is over.
#pragma once
#include <cstdint>

namespace morevant {

// ROM bank 00 tables.
constexpr uint32_t kSwooperFirstWaits = 0xCDA2, kSwooperFirstHovers = 0xCDA6, kSwooperHovers = 0xCDAA;
constexpr uint32_t kSwingBases = 0xCD60, kSwingTurns = 0xCD62;
constexpr uint8_t kSwooperScore = 15;

[[noreturn]] void xr_swooper_run();
void xr_swooper_init();
void xr_swooper_passed_target();
void xr_swooper_swing();
void xr_swooper_frame();
[[noreturn]] void xr_swooper_destroyed();
[[noreturn]] void xr_swooper_vanish();

}  // namespace morevant
