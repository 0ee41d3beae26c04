// Our tables of the combat routines and the player's shots, each byte claimed
// where nothing else of the image wrote: in bank 00 the player's boxes
// ($DA62, 2 bytes a type for types 0-189; its class entries fall on the hit
// sizes as the program's tables share their bytes), the hit sizes ($DBDE: by
// type, 392 + 2 class, 416 + 2 n), the solid boxes ($DD96) and the
// companion's ($DDB2); the shot tables ($BA66-$BADC: spread directions,
// limits, rising bits, the shooting animations and their end frames, the
// alternating muzzles, the display sets) and the shot damage ($EC1F); in
// bank 03 the hit points by type and difficulty ($F126).
#pragma once
#include <cstdint>
#include <vector>

namespace morevant::writer {

constexpr uint32_t kCombatTypes = 196;
constexpr uint8_t kHitHalf = 8, kShotHalf = 4, kPlayerBoxHalfWidth = 10, kPlayerBoxHalfHeight = 12;
constexpr uint8_t kSolidHalf = 16, kCompanionHalf = 12;
// The enemies that stand and walk on the ground (the hopping shooter 47, the
// emerging walker 75, the sentry 109, the ambush hopper 114, the ambusher
// 0x6B, the patrol gunner 0x80, the proximity-staged enemy 0x85, the hopper
// 0x94, the leaping walker 0xA7): boxes 16 pixels wide and 40 high about
// their centre, 16 pixels above the ground they stand on, so that the
// player's shot hits them from either stance (32 pixels up standing, 16
// crouching: shot_tables.h).
constexpr uint8_t kGroundEnemyTypes[] = {47, 75, 109, 114, 0x6B, 0x80, 0x85, 0x94, 0xA7};
constexpr uint8_t kGroundEnemyHalfHeight = 20;
// Shots in play at most, by weapon code (0-15).
constexpr uint8_t kShotLimit[16] = {3, 3, 4, 4, 6, 3, 2, 2, 3, 3, 2, 2, 3, 3, 1, 1};

void put_combat_tables(std::vector<uint8_t>& image);

}  // namespace morevant::writer
