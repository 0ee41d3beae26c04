// Our tables for the enemy families of program/enemies/ in part 0, ROM bank
// 00: the generators' waits and population limits by difficulty level (0-3)
// (the pop-up shooters' limit and delays at $C759-$C764 and their pellets'
// sleeps at $C7AD lie inside the last prize kind set, which leaves them to us
// and reads them as kind bytes),
// the block formations' delays, probe offsets and directions, the surface
// lurker's waits and fans (its fan's pick list 0x5E of every level a list of
// ours after the flappers'), the sentry's waits and turning steps, the edge
// flyers' limits by kind and
// the patrol gunner's shot hold, probe points, walks and rests, the
// hopper's spawn places, pauses, hop and walk, and the flapping flyers' wave
// sizes (pick
// list 0x70 of every level: a list of ours after the machinery's, which each
// level's directory entry 0x70 names). Each byte is claimed (its place must
// be free).
#pragma once
#include <cstdint>
#include <vector>

#include "games/morevant/data/writer/rule_tables.h"

namespace morevant::writer {

constexpr uint32_t kLevels = 4;
constexpr uint8_t kFlyerLongWait[kLevels] = {180, 150, 120, 90};       // $C086
constexpr uint8_t kFlyerGroupLimit[kLevels] = {4, 4, 8, 8};             // $C08A
constexpr uint8_t kFormationLimit[kLevels] = {1, 1, 2, 2};              // $C08E
constexpr uint8_t kFormationProbeWait[kLevels] = {90, 75, 60, 45};      // $C092
// The block formations: the appearance delays by piece number ($C096: the
// head first, then a piece every 8 frames), the probe's x offsets from the
// scroll x by x pick ($C0EF: inside the view), the directions by shape row
// + piece number ($C0FD; the shape rows: rule_tables.h).
constexpr uint8_t kFormationDelays[kFormationMostPieces + 1] = {8, 8, 16, 24};
constexpr uint16_t formation_probe_x(uint32_t pick) { return static_cast<uint16_t>(0x50 + 0x18 * pick); }
constexpr uint8_t formation_direction(uint32_t k) { return static_cast<uint8_t>(k % 8); }
constexpr uint8_t kFlapperWaitByLevel[kLevels] = {60, 45, 30, 15};      // $C171
constexpr uint8_t kSentryWaitByLevel[kLevels] = {40, 30, 20, 10};       // $C18B
constexpr uint8_t kSwooperLimit[kLevels] = {1, 2, 2, 3};                // $CD5C
constexpr uint8_t kGunnerShotHold[kLevels] = {24, 24, 20, 16};          // $D129
constexpr uint8_t kPopupLimit[kLevels] = {2, 2, 3, 4};                  // $C759
constexpr uint16_t kPopupHiddenDelay[kLevels] = {97, 81, 65, 49};       // $C75D
constexpr uint8_t kPelletSleep[5] = {1, 4, 8, 12, 16};                  // $C7AD, by direction
constexpr uint32_t kEdgeKinds = 3;
constexpr uint16_t kEdgeLimit[kEdgeKinds] = {0x0600, 0x0A00, 0x0E00};   // $CEAD
constexpr uint8_t kEdgeMaximum[kEdgeKinds] = {2, 3, 4};                 // $CEB3
// The flapping flyers' waves: 2 or 3 flyers (the start-x table at $C175
// holds three members' places); list bytes at $DFED + 0x120 + 4 x level.
constexpr uint8_t kFlapperWaveEntry = 0x70;
constexpr uint32_t kFlapperWaveLists = 0x120;
constexpr uint8_t kFlapperWave[3] = {2, 3, 3};
// The surface lurker: its waits after landing ($CD32) and after its fan
// ($CD36) by level, its fans of three shots ($CD3A: directions of the shots'
// step group, 64 directions, 48 straight up), each fan's first place the
// pick list 0x5E of every level gives (a list of ours after the flappers').
constexpr uint8_t kLurkerLandWait[kLevels] = {48, 40, 32, 24};
constexpr uint8_t kLurkerFanWait[kLevels] = {96, 80, 64, 48};
constexpr uint32_t kLurkerFans = 3;
constexpr uint8_t kLurkerFanDirections[3 * kLurkerFans] = {40, 48, 56, 44, 48, 52, 36, 48, 60};
constexpr uint8_t kLurkerFanEntry = 0x5E;
constexpr uint32_t kLurkerFanLists = 0x130;
// Random waits of 16 entries: base + step x r.
constexpr uint8_t kFlapperWaitBase = 30, kFlapperWaitStep = 4;          // $C161
constexpr uint8_t kSentryWaitBase = 60, kSentryWaitStep = 8;            // $C17B

// The hopper (type 0x94) and its spawner: the x offsets from the camera at
// which hoppers drop in (8 words at $D205: a pair each side of the view's
// middle and two ahead of its right edge, which a view moving right brings
// in during their 48 frames of start and drop), the pauses after a hopper
// (16 bytes at $D1F1 of base + step x r, plus the byte at $D201 by level),
// the hop (motion preset 5: 1 pixel a frame along the walk, 2 up, slowed by
// 1/16, so that the 64-frame jump comes back down to where it began) and the
// walk (x velocity offset 0x57: a pixel a frame). Preset 5 and velocity
// offset 0x57 are written over the motion tables' filler.
constexpr uint16_t kHopperSpawnX[8] = {0x50, 0x70, 0x90, 0xB0, 0xD0, 0xF0, 0x110, 0x130};
constexpr uint8_t kHopperPauseBase = 40, kHopperPauseStep = 4;
constexpr uint8_t kHopperPauseByLevel[kLevels] = {40, 30, 20, 10};
constexpr uint32_t kHopperHopPreset = 5, kHopperWalkOffset = 0x57;
constexpr uint32_t kHopperHopVx = 0x000100, kHopperWalkVx = 0x000100;
constexpr int32_t kHopperHopVy = -0x200;
constexpr uint8_t kHopperHopAccel = 0x10;

// The patrol gunner (type 0x80): its probe points (3 entries at $D5CD: the
// ground 16 pixels below its centre, so that it walks with its centre where
// the families stand, 16 above the ground; for the on-screen follower the
// ground ahead and the wall ahead), walk lengths (16 bytes at $D5D9) and
// rests ($D5E9 by r, plus $D5F8 by level; r = 15 reads the level byte's
// place), and its walk (x velocity offset 0x3F, over the filler: a pixel a
// frame along its direction).
constexpr int16_t kGunnerProbes[3][2] = {{0, 16}, {12, 17}, {12, 0}};
constexpr uint8_t kGunnerWalkBase = 24, kGunnerWalkStep = 4;
constexpr uint8_t kGunnerRestBase = 40, kGunnerRestStep = 6;
constexpr uint8_t kGunnerRestByLevel[kLevels] = {30, 20, 10, 0};
constexpr uint32_t kGunnerWalkOffset = 0x3F, kGunnerWalkVx = 0x000100;

void put_enemy_tables(std::vector<uint8_t>& image);

}  // namespace morevant::writer
