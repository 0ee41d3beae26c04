// The leaping walker (type 0xA7). Mode 0 paces facing the player, turns when
// the player changes sides and leaps at the player in its box; modes 1 and 2
// wait for the player, then rush along the ground, leaping off edges (mode 2
// also once the player is out of its range). A hit with points left flinches
// and starts the behaviour over; the lethal one scores.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kLeaperType = 0xA7;
// ROM bank 00 tables.
constexpr uint32_t kLeaperGraphics = 0xED06, kLeaperPaceA = 0xD57B, kLeaperPaceB = 0xD58B;
constexpr uint32_t kLeaperLeapA = 0xD58F, kLeaperLeapB = 0xD59F, kLeaperRushDelays = 0xD5A3, kLeaperRanges = 0xD5B3;
constexpr uint16_t kLeaperProbeList = 0x55C3;

// A = 0: the start; A = 1: the dying routine (a hit).
[[noreturn]] void xr_obj_leaper_entry();
void xr_obj_leaper_init();
void xr_obj_leaper_hook();

}  // namespace morevant
