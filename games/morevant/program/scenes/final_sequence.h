// The final sequence after the ending's last segment, which never returns:
// the rolling screen (seven text pictures over three horizontally scrolling
// bands and a fixed-colour fade, 5120 steps of two frames), the last screen
// with its colour animation, then the idle with the port's final-sequence
// flag raised (the port restarts the game on a button). Object types 196 and
// 197 animate sprites of the rolling screen.
#pragma once
#include <cstdint>

#include "games/morevant/program/objects/type_dispatch.h"

namespace morevant {

constexpr uint32_t kRollFade = 0x1EB7, kRollSteps = 0x1EB9, kRollFadeSkip = 0x1EBB, kRollPage = 0x1EBD,
                   kRollPeriods = 0x1EC1, kRollPageSteps = 0x1EC3, kRollLastPageChanges = 0x1EC5;
constexpr uint32_t kRollHdmaTable = 0x1F57, kRollBandTop = 0x1F58, kRollBandMiddle = 0x1F5B, kRollBandBottom = 0x1F5E;
constexpr uint32_t kSlot5State = 0x00C6;
constexpr uint32_t kSlot5 = 120;
constexpr uint8_t kFinalRiseType = 196, kFinalDriftType = 197;

// These types' start routines (null for other types and roles).
TranslatedRoutine final_sequence_routine(int type, TypeRole role);

[[noreturn]] void xr_final_sequence();
void xr_final_roll_setup();
// A = 0 when the roll has ended, else 1.
void xr_final_roll_step();
void xr_final_roll_page();
void xr_final_roll_fade_step();
// Z set: 1024 words of 0x2045 from $7F:9800 (the upper half), clear: from
// $7F:9000.
void xr_map_buffer_half_fill();
void xr_final_screen_setup();
[[noreturn]] void xr_final_obj_rise();
[[noreturn]] void xr_final_obj_drift();

}  // namespace morevant
