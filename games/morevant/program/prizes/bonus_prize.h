// The bonus prize (type 125), the form a prize takes when the bonus test
// holds at its start: it circles its starting point for 191 frames, shedding
// a sparkle (type 126) every ten frames, settles 8 pixels below, pops up as a
// prize and waits for slot 0 in any form; taken, the held kind is 7. The
// sparkle plays its script for 16 frames. D is the object throughout.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kBonusCircleFrames = 0xBF;  // 191
constexpr uint8_t kSparkleGap = 10, kSparkleLife = 16;
constexpr uint8_t kSparkleFirstPoint = 0xC6, kSparklePoints = 5;
constexpr uint8_t kBonusHeldKind = 14;

[[noreturn]] void xr_bonus_prize_entry();
void xr_bonus_prize_setup();
// The sparkle timer of one circling frame.
void xr_bonus_prize_emit_sparkle();
[[noreturn]] void xr_sparkle_entry();
void xr_sparkle_setup();

}  // namespace morevant
