// How many random draws were made since the generator stood at a state: the
// generator is stepped again from that state until it reaches the present
// one (at most `at_most` steps), then left where it was.
#pragma once
#include <cstdint>

#include "games/galvo/engine/core/random.h"

namespace galvo {

inline int random_draws_since(uint16_t before, int at_most = 4096) {
    const uint16_t now = random_state;
    random_state = before;
    int n = 0;
    while (random_state != now && n < at_most) random_byte(), ++n;
    random_state = now;
    return n;
}

}  // namespace galvo
