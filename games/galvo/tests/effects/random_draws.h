// The engine's random byte worked out from its definition, to pick a state
// whose next draws have the bits a test needs.
#pragma once
#include <cstdint>

namespace galvo {

// With state s: b = the high byte of 3 s (16 bits), result = s's low byte + b,
// and the next state is b:result.
inline uint8_t draw_from(uint16_t& s) {
    const uint8_t b = uint8_t(uint16_t(3u * s) >> 8);
    const uint8_t r = uint8_t((s & 0xFF) + b);
    s = uint16_t(b << 8 | r);
    return r;
}

// The first state from 1 whose next draw passes `want`.
template <class Want>
uint16_t state_for(Want want) {
    for (uint32_t s = 1; s < 65536; ++s) {
        uint16_t t = uint16_t(s);
        if (want(draw_from(t))) return uint16_t(s);
    }
    return 0;
}

}  // namespace galvo
