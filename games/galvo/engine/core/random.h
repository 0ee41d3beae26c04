// The engine's random numbers: one 16-bit state, a byte per call, and the
// count of calls a wireless game keeps so both consoles can compare it. The
// three live in the engine state words (engine_state.h).
#pragma once
#include <cstdint>

#include "games/galvo/engine/core/engine_state.h"

namespace galvo {

constexpr uint16_t kRandomStart = 451;

extern uint16_t& random_state;        // set by the boot task and the wireless set-up
extern uint8_t& random_count_flag;    // 1: calls are counted during a wireless game
extern uint32_t& random_call_count;   // cleared when a wireless game starts

// 0-255; t = 3 s, b = t's high byte, r = s's low byte + b, s = b:r.
uint8_t random_byte();

}  // namespace galvo
