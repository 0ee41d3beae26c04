// The swarm: the spawner (type 36, variant 9) and the swarm flyer (type 95).
// Every 64 frames, with at least six slots free, the spawner moves to a
// random point by the scroll and starts a flyer there; it ends once the
// scroll has gone far enough (stage 1: x 0x0900; elsewhere x 0x02A0 after
// the scroll y was once below 0x80, raising the swarm-over counter $1AD4).
// A flyer crosses the screen on its kind's courses and, after a random
// delay, turns into a swooper (type 94) while the difficulty's limit of the
// shared count $1AF8 allows; it vanishes once out of view or when the swarm
// is over.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kSwarmFlyerType = 95, kSwooperType = 94;
// ROM bank 00 tables.
constexpr uint32_t kSwarmSpawnX = 0xCD48, kSwarmSpawnY = 0xCD4C, kSwooperLimits = 0xCD5C;
constexpr uint32_t kSwarmVelocities = 0xCDB1, kSwarmDrawFlags = 0xCDB5, kSwarmRunFlags = 0xCDB9, kSwarmCourses = 0xCDBF;
constexpr uint32_t kSwarmOver = 0x1AD4;  // word: type 58's count cell, the swarm-over counter
constexpr uint32_t kSwooperCount = 0x1A9A + kSwooperType;  // $1AF8

[[noreturn]] void xr_swarm_spawner_run();
void xr_swarm_spawner_check_end();
void xr_swarm_spawn_flyer();
[[noreturn]] void xr_swarm_flyer_run();
void xr_swarm_flyer_init();
void xr_swarm_flyer_next_course();
// +0x29 = 0x0170 on stage 1, else 0x0120.
void xr_swarm_set_pool_word();
// Outside stage 1, with the swarm over: deleted (never returns then).
void xr_swarm_leave_if_over();

}  // namespace morevant
