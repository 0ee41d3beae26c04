// A draw of one of the game's random words: the word's value, then the word
// stepped by `step` (16-bit wrap). Random word k (0-7) is at A5+0x8F16 + 2k;
// each caller steps its word by its own amount.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/machine/m68k_machine.h"

namespace tallowmere {

inline uint16_t random_draw(uint16_t cell, int step) {
    const uint16_t value = a5_rw(cell);
    a5_ww(cell, static_cast<uint16_t>(value + step));
    return value;
}

}  // namespace tallowmere
