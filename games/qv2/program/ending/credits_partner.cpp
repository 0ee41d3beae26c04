// The first edition's partner of the ending character in the credits'
// fights: a random playable character 0-7, the next one (7 wrapping to 0)
// when the draw gives the ending character itself.
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/ending/credits_fights.h"

namespace galvo {

uint8_t credits_partner_pick(uint8_t character) {
    const uint8_t r = random_byte() & 7;
    return r == character ? uint8_t((r + 1) & 7) : r;
}

}  // namespace galvo
