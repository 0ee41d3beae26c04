// Wave H, the weaving flyers: they wait in place, rush for 16 frames, then
// weave up and down around a centre height while moving along X.
#pragma once
#include <cstdint>

namespace pellam {

// The four wave_h records: each live one's action, then the clear check.
void tr_wave_h_frame();
// The low byte of the screen X at 248 or more: action 1, step 2.
void tr_wave_h_view_check();
// The weave of the record in x: X by the weave table, the phase, the height.
void tr_weave_step();
// The two big-endian 16-bit numbers at u and u + 2 multiplied; the 32-bit
// product is stored big-endian over them.
void tr_mul16();

// The half wave: 128 heights, indexed by the phase's high byte.
extern const uint8_t half_wave[128];
constexpr uint16_t kWeaveStep = 0x028D;

}  // namespace pellam
