// Our tables of the background-layer boss and what it lets out, in bank 00:
// its scripts by the player's direction ($D64D), its parts' base offsets
// ($D651, by 2 x parameter; the boss's own entry 0 shares its bytes with the
// last two script pairs), its walk cycles and attack waits ($D671, $D682),
// the waits by level ($D692 attack addend, $D696 between spread shots, $D69A
// after the spread, $D69E the flinch), the parts' poses by walk step
// ($D6A2), the bobbing parts' y offsets ($D6B4), the posed parts' scripts
// ($D6AE) and the swinging parts' offsets ($D6BA) by pose; the grabbers' path
// ($D6C6: frames and turn of each of sixteen segments), the spread shots'
// mirror flags ($D531) and scripts ($D511) by direction; in bank 03 the
// boss's hit points by level.
#pragma once
#include <cstdint>
#include <vector>

namespace morevant::writer {

constexpr uint32_t kLayerBossHitPointsType = 0xC1;
constexpr uint8_t kLayerBossHitPoints[4] = {40, 48, 56, 64};
// The boss's hit box (half width, half height about its x and y 0x10C; the
// hit sizes by type, combat_tables.h): the reach of its picture, up to the
// height of a standing player's shot over the arena floor (y 0xA0).
constexpr uint8_t kLayerBossBox[2] = {0x40, 0x70};
// The parts' offsets from the boss (x, y), by parameter / 2 (entry 0 the
// boss's, not read). The releasing part stands on top, 0x71 above the boss
// (y 0x9B on the boss's y 0x10C): the grabbers it lets out (8 below it and
// 24 to its left) sweep down from there to the arena floor's grab height.
constexpr int16_t kLayerBossPartOffsets[8][2] = {{0, 0},      {0, -0x71},   {-0x30, -0x40}, {0x30, -0x40},
                                                 {-0x40, 0},  {0x40, 0},    {-0x20, 0x30},  {0x20, 0x30}};
// Poses (0, 2, 4) by (walk direction XOR mirror) + walk step.
constexpr uint8_t kLayerBossPoses[12] = {0, 4, 2, 2, 4, 0, 0, 4, 2, 2, 4, 0};
constexpr uint8_t kLayerBossWalkCycles[16] = {2, 3, 2, 4, 3, 2, 5, 3, 2, 4, 3, 2, 3, 4, 2, 3};
constexpr uint8_t kLayerBossAttackWaits[16] = {20, 30, 40, 25, 35, 45, 20, 50, 30, 40, 25, 35, 45, 30, 20, 40};
constexpr uint8_t kLayerBossWaitAddends[4] = {30, 20, 10, 0}, kLayerBossShotGaps[4] = {8, 6, 5, 4},
                  kLayerBossAfterSpread[4] = {60, 50, 40, 30}, kLayerBossFlinch[4] = {16, 12, 10, 8};
// The grabbers' path: frames of each segment and its turn (the sixteenth's
// frames never used; entry k gives segment k + 1, the first lasting one
// frame in direction 4, straight down). Their steps are of 16 directions,
// three quarters of a pixel a frame, and one grabber's turns are the
// other's negated: their paths mirror each other about the line straight
// down from their spot. Each dives out to its side (direction 2 for the
// first, 6 for the second, 48 frames from y 0xA3), curves round in six
// segments of 6 frames into a level glide back towards that line (direction
// 8, 0), and glides on across it, where both meet at once, to the other
// side. The glide runs at y 0xCE, inside the grab height of a player
// standing on the arena floor (y 0xC0: grabbers at y 0xCC-0xD3); no grabber
// goes below it, so that a carried player stays above the floor whatever
// grabber holds him and wherever.
constexpr uint8_t kGrabberSegmentFrames[16] = {48, 6, 6, 6, 6, 6, 6, 8, 8, 8, 8, 8, 8, 8, 8, 8};
constexpr int8_t kGrabberTurns[16] = {-2, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};

void put_layer_boss_tables(std::vector<uint8_t>& image);

}  // namespace morevant::writer
