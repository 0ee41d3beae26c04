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
// Shots in play at most, by weapon code (0-15).
constexpr uint8_t kShotLimit[16] = {3, 3, 4, 4, 6, 3, 2, 2, 3, 3, 2, 2, 3, 3, 1, 1};

void put_combat_tables(std::vector<uint8_t>& image);

}  // namespace morevant::writer
