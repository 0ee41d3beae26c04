// What both of character 11's modules run, with what differs between them
// (ends, the computer's forms of the leap, its throw request) chosen by the
// fighter's control: the hops, the leap with its climb, dive and dive
// throw, the back flip, the normal attacks and the victories.
#pragma once
#include <cstdint>

#include "games/galvo/engine/characters/char11/char11.h"

namespace galvo {

// The hops: `hops` more after the first.
void char11_hops_body(FighterRecord& f, int8_t hops);
// The pad-driven leap by `edge_leap`; the computer's climb of form `form`
// (1 the dive attack from above, 2 the air throw from beside).
void char11_leap_body(FighterRecord& f);
void char11_cpu_leap_body(FighterRecord& f, int form);
void char11_back_flip_body(FighterRecord& f);
// The normal attacks by `attack_kind` (0 standing, 1 crouching, 2 the air throw).
void char11_attack_body(FighterRecord& f);

}  // namespace galvo
