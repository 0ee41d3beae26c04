// The game's pseudo-random numbers: a 16-bit shift register.
#pragma once

namespace pellam {

// The next byte, in b and in random_out.
void tr_random();
// Attract phase 0: seeds the generator (0x87, 0xCD, random_out 0) at the
// start of every attract cycle, then the next phase.
void tr_attract_seed();

}  // namespace pellam
