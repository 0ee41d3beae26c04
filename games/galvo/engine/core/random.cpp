/*
 * Steps the random state through references into the engine state block, so a change made to the
 * block is seen here at once.
 */
#include "games/galvo/engine/core/random.h"

#include "shell/wireless/net_hooks.h"

namespace galvo {

uint16_t& random_state = engine_state_words.random_state;
uint8_t& random_count_flag = engine_state_words.random_count_flag;
uint32_t& random_call_count = engine_state_words.random_call_count;

// From state 451, t is 1353, b is 5 and r is 195 + 5 = 200, leaving state 0x05C8. State 0 stays 0.
uint8_t random_byte() {
    if (::net_session_active() && random_count_flag == 1) ++random_call_count;
    const uint16_t t = uint16_t(3u * random_state);
    const uint8_t b = uint8_t(t >> 8);
    const uint8_t r = uint8_t((random_state & 0xFF) + b);
    random_state = uint16_t(b << 8 | r);
    return r;
}

}  // namespace galvo
