// The patrol gunner (type 0x80) and its shot (type 0x86). The gunner waits
// for the player in its box, walks a random distance (turning at walls and
// ledges straight into its attack), aims and fires a burst of eleven shots
// (parameter 0, then 2 ten times; 24 frames after the first, 10 between the
// others), rests and walks again. A hit with points left flinches and
// resumes the phase (a burst with the shots left); the lethal hit scores
// entry 0x1F and leaves an explosion cluster (0x96). With +7 = 0 it walks
// the map's ground, otherwise it starts on screen and follows its probe
// points. The shot winds up (parameter 0) and flies straight.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kGunnerType = 0x80, kGunnerShotType = 0x86, kClusterType = 0x96;
// ROM bank 00 tables.
constexpr uint32_t kGunnerGraphics = 0xED10, kGunnerTileSources = 0xD5C5, kGunnerWalks = 0xD5D9;
constexpr uint32_t kGunnerRests = 0xD5E9, kGunnerRestByLevel = 0xD5F8, kGunnerShotHolds = 0xD129;
constexpr uint16_t kGunnerProbeList = 0x55CD;
constexpr uint8_t kGunnerScore = 0x1F;

// A = 0: the start; A = 1: the dying routine (a hit).
[[noreturn]] void xr_obj_gunner_entry();
void xr_obj_gunner_init();
[[noreturn]] void xr_obj_gunner_defeat();
void xr_obj_gunner_hook();
[[noreturn]] void xr_obj_gunner_shot_start();
void xr_obj_gunner_shot_hook();

}  // namespace morevant
