// The chain: a row of letter objects of list F (type word 244) that spread
// out behind their first link and, on a signal, fly apart. Translated
// routines; A0 = the object in hand.
#pragma once

namespace tallowmere {

constexpr unsigned kChainType = 244;

// A0 = the spawning object: one link per letter of the chain's row 1.
void chain_spawn();
// The link's routine by its routine byte: 0 start, 2 follow, 4 second phase,
// 6 end; any other value does nothing.
void chain_object();

}  // namespace tallowmere
