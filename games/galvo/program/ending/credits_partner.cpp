// GALVO's partner of the ending character in the credits' fights: one of
// the twelve by a random draw of 0-15 (at most ten draws, 12-15 drawn
// again), the ending character itself when every draw missed.
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/ending/credits_fights.h"

namespace galvo {

uint8_t credits_partner_pick(uint8_t character) {
    for (int tries = 0; tries < 10; ++tries) {
        const uint8_t r = random_byte() & 15;
        if (r < 12) return r;
    }
    return character;
}

}  // namespace galvo
