/*
 * Chains two random draws into a 0 or 1, returned and kept in a global that every call overwrites.
 */
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/run/stage_order.h"

namespace galvo {

uint8_t rare_chance_flag = 0;

int32_t rare_chance() {
    int32_t result = 0;
    if ((random_byte() & 63) == 39) result = (random_byte() & 7) == 2 ? 1 : 0;
    rare_chance_flag = uint8_t(result);
    return result;
}

}  // namespace galvo
