// The shift-register generator and its seeding.
#include "games/pellam/program/core/random.h"

#include "games/pellam/program/core/flow.h"
#include "games/pellam/program/core/machine.h"

namespace pellam {

void tr_random() {
    unsigned v = be16(mem.random_state);
    // The feedback bit is inverted, so state 0 moves on to 1; 0xFFFF is the state that yields
    // itself.
    const unsigned f = (((v >> 14) ^ (v >> 6)) & 1) ^ 1;
    v = ((v << 1) | f) & 0xFFFF;
    set_be16(mem.random_state, static_cast<uint16_t>(v));
    mem.random_out = static_cast<uint8_t>(v);
    cpu.b = mem.random_out;
}

void tr_attract_seed() {
    // A fixed state makes the following draws repeatable: the next tr_random gives 0x0F9A and
    // outputs 0x9A.
    mem.random_state[0] = 0x87;
    mem.random_state[1] = 0xCD;
    mem.random_out = 0;
    flow_next(kLevelPhase);
}

}  // namespace pellam
