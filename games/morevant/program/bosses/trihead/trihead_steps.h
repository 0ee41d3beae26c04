// The small steps the parts of the three-headed boss share.
#pragma once
#include <cstdint>

#include "games/morevant/program/bosses/boss_steps.h"
#include "games/morevant/program/rules/random_picks.h"

namespace morevant::trihead {

using boss::next_frame;
using boss::set_params;
using boss::wait_frames;

// Links: the part this one places, the part whose timings it copies.
constexpr uint32_t kPlaced = 0x2D, kTimingsFrom = 0x2F;
constexpr uint32_t kRest = 0x31, kTarget = 0x32, kSwing = 0x35, kLastRest = 0x36, kLastSwing = 0x37,
                   kLastTarget = 0x38, kTurned = 0x39, kSpare = 0x3B, kClass = 0x3C;
// Head fields.
constexpr uint32_t kTime = 0x31, kMark = 0x33, kDying = 0x34;

using boss::random_pick;
inline uint8_t pick(uint8_t list) { return random_pick(list); }

inline uint8_t& cell(uint32_t address) { return cells::b(address); }
inline uint32_t head_slot(uint8_t n) { return cells::w(0x1EBD + 2u * n); }

}  // namespace morevant::trihead
