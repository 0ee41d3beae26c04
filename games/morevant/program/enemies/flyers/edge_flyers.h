// The edge-flyer spawner (type 121) and the edge flyer (type 122). While the
// player has not passed the x limit of its kind, the spawner keeps up to its
// kind's number of flyers alive ($1EBE, shared by every spawner), starting
// one when fewer live and then pausing 127 frames. A flyer starts at the
// left or right edge of the view at a random height, aims at the player once
// and flies straight until it is out of view; shot, it scores.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kEdgeSpawnerType = 121, kEdgeFlyerType = 122;
constexpr uint32_t kEdgeLimits = 0xCEAD, kEdgeMaxima = 0xCEB3;  // ROM bank 00
constexpr uint32_t kEdgeFlyersLive = 0x1EBE;

[[noreturn]] void xr_edge_spawner_run();
[[noreturn]] void xr_edge_spawner_loop();
void xr_edge_spawner_check();
[[noreturn]] void xr_edge_flyer_run();
[[noreturn]] void xr_edge_flyer_fly();
void xr_edge_flyer_frame();
[[noreturn]] void xr_edge_flyer_destroyed();

}  // namespace morevant
