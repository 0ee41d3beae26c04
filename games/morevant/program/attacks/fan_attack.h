// The fan attack (the special move of weapon kind 5), in the player's task:
// a flash (type 24, +7 = 0) that stays on the player for its 12 frames, the
// slot-52 screen effect, then eight fan shots (type 24, +7 = 1) at the
// player's offset entries 0xA6 down to 0x98 with the directions 1, 3, ... 15
// and the step sets 0x4A or 0x4C that the bits of the frame counter choose
// (bit 7 the first shot's). The first shot out of view ends the attack.
//
// Our choice where the attack finds no free attack slot at all: it makes
// nothing, clears $14E3 and ends with its 33-frame wait (nothing would ever
// clear $14E3 else).
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kFanType = 24;
constexpr uint8_t kFanShots = 8, kFanFirstSpawnPoint = 0xA6;
constexpr uint8_t kFanStepSetSet = 0x4A, kFanStepSetClear = 0x4C;
constexpr int32_t kFanFlashSound = 0x57;
constexpr int16_t kFanShotFeedback = 62;

[[noreturn]] void xr_special_fan();
void xr_fan_spawn();
// Type 24's start and per-frame handler.
[[noreturn]] void xr_fan_shot_entry();
void xr_fan_shot_frame();

}  // namespace morevant
