// The stage start-up: with the display blanked and the frame interrupt off,
// the persistent game cells (stage, section, difficulty, weapon, form and the
// two companions carried over) become a running stage: the work RAM and the
// object system reset, the effective difficulty level, the player and the
// companions armed, the stage's BG mode, the set-ups of graphics, palettes,
// block map, section start, camera, map layers and object lists in their
// fixed order, the stage's title texts and own set-up, the clock at 5:00,
// the music and the triggers; it returns with the frame interrupt on.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kDifficultySetting = 0x027B, kDifficultyLevel = 0x027C;
constexpr uint32_t kWeaponCarried = 0x02AD, kFormCarried = 0x02AE;
constexpr uint32_t kCompanion50Type = 0x02AF, kCompanion51Type = 0x02B0, kCompanion51Parameter = 0x02B1;
constexpr uint32_t kPlayerForm = 0x14BA, kPlayerFormReturn = 0x14DD, kPlayerWeapon = 0x14D3;
constexpr uint32_t kChargeMeterOn = 0x14B2, kChargeMeterState = 0x14B3;
// ROM bank 00.
constexpr uint32_t kLevelTable = 0xB552, kLevelBytes = 0xDFE5, kBgModes = 0xB56C;

void xr_stage_start();

}  // namespace morevant
