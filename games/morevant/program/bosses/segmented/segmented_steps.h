// The small steps the parts of the segmented boss share.
#pragma once
#include <cstdint>

#include "games/morevant/program/bosses/boss_steps.h"
#include "games/morevant/program/rules/random_picks.h"

namespace morevant::segmented {

using boss::next_frame;
using boss::set_params;
using boss::wait_frames;

// Fields: the link to the part before in the chain, the order from the
// body, the hit tests' switch, the state's frame count.
constexpr uint32_t kLink = 0x2D, kOrder = 0x3B, kTestsOff = 0x3C, kCount = 0x31;
constexpr uint32_t kStateField = 0x0F;

inline uint8_t pick(uint8_t list) { return boss::random_pick(list); }

// A script started with its frame reloaded.
inline void script(uint8_t high, uint8_t low) {
    set_params(high, low);
    obj::f(obj::kGfxLoaded) = 0xFF;
}

inline uint32_t slot_in(uint32_t cell) { return cells::w(cell); }

}  // namespace morevant::segmented
