// What the scripted boss game's own fights read and write of the game's
// memory: the words of work RAM and the live objects of slots 1-52.
#pragma once
#include <cstdint>
#include <vector>

#include "games/morevant/program/bosses/boss_steps.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/tests/program/program_fixture.h"

namespace morevant::test::boss_game {

inline uint16_t word(uint32_t a) { return static_cast<uint16_t>(wram(a) | wram(a + 1) << 8); }
inline void set_word(uint32_t a, uint16_t v) {
    *wram7e(a) = static_cast<uint8_t>(v);
    *wram7e(a + 1) = static_cast<uint8_t>(v >> 8);
}

// The live objects (slots 1-52) of `type` whose parameter +0x07 is
// `parameter` (any parameter when it is negative), in slot order.
inline std::vector<uint32_t> live(uint8_t type, int parameter = -1) {
    std::vector<uint32_t> v;
    for (int k = 1; k < 53; ++k) {
        const uint32_t q = obj::slot(k);
        if (wram(q) != 0 && wram(q + obj::kType) == type && (parameter < 0 || wram(q + obj::kParameter) == parameter))
            v.push_back(q);
    }
    return v;
}
inline uint32_t first_live(uint8_t type, int parameter = -1) {
    const std::vector<uint32_t> v = live(type, parameter);
    return v.empty() ? 0 : v.front();
}

}  // namespace morevant::test::boss_game
