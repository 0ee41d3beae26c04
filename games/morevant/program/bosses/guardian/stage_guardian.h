// The stage guardian in two forms (types 0xA1 and 0xA2): it waits for the
// player, changes its map block, patrols near its start x, fires from its
// body and flinches at every hit; defeated, the first form ends the stage
// or, with a non-zero parameter, brings in the second form at its place
// once every attack object is gone ($1EBF = 0). A follower (type 0xBF) is
// made before each form's fight. The first form fires bursts of aimed shots
// (type 0xA8) and chains (type 0xA9) from its hook; the second bursts of
// shots (type 0xBB) and waves (type 0xBC) from its body.
//
// Fields: +0x11 the walk direction, +0x12 the player's side, +0x2D the body
// phase (0 walk, 2 pause; the second form also 4, 6, 8), +0x2E the patrol
// range, +0x30 shots left, +0x31 the firing count, +0x32 a chain next,
// +0x33/+0x34 the last pick and its repeats, +0x35 the patrol's start x,
// +0x37 the walk or pause count, +0x39 the next shot's direction, +0x3A the
// first form's firing phase, +0x3B its tile source, +0x3C the second form's
// bursts since the last wave.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kGuardianAType = 0xA1, kGuardianBType = 0xA2, kGuardianFollowerType = 0xBF,
                  kGuardianShotType = 0xA8, kGuardianChainType = 0xA9, kGuardianBShotType = 0xBB,
                  kGuardianWaveType = 0xBC, kGuardianCluster = 0x96;
constexpr uint32_t kGuardianX = 0x1EBB, kGuardianY = 0x1EBD, kGuardianFollowerMade = 0x1EB7,
                   kGuardianAttacksAlive = 0x1EBF;
// ROM bank 00.
constexpr uint32_t kGuardianRanges = 0xD433, kGuardianWalks = 0xD445, kGuardianPauses = 0xD455,
                   kGuardianABursts = 0xD465, kGuardianBBursts = 0xD475, kGuardianADelays = 0xD485,
                   kGuardianBDelays = 0xD4C5, kGuardianWaveWaits = 0xD505, kGuardianAfterWaves = 0xD509;

// A = 0 the start, 1 the death (every hit).
void xr_obj_guardian_a_entry();
void xr_obj_guardian_a_hook();
void xr_obj_guardian_b_entry();
void xr_obj_guardian_b_hook();
// C set once the follower is made (a slot was free).
void xr_obj_guardian_try_follower();

}  // namespace morevant
