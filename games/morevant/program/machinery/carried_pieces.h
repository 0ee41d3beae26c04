// Two display objects that run a step script and leave the rest to others:
// the carried piece (type 54), which its carrier (the sliding cart) places
// every frame, telling it the script entry to show (+0x3C) and its side
// (+0x12), and deletes when it ends; and the line-held effect (type 57), a
// 16-frame effect whose y stays on the line at $009F while it plays the
// entry of list 0x21D0 that its creator's +0x07 names (a byte offset, not
// doubled), then deletes itself.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kCarriedPieceType = 54, kLineEffectType = 57;
constexpr uint32_t kHeldLine = 0x009F;  // word: the y line of the line-held effect
constexpr uint8_t kLineEffectFrames = 16;

[[noreturn]] void xr_carried_piece_task();
[[noreturn]] void xr_line_effect_task();

}  // namespace morevant
