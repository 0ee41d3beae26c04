// The short countdowns of the current fighter, counted at the start of its
// run routine, and the vitality hold of special stages and scripted scenes.
#pragma once

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

void fighter_timers_tick();
// A new blow stays visible while the vitality keeps its value, lowest bit
// toggled: `vitality` := `vitality_seen` XOR 1 when they differ.
void vitality_refill(FighterRecord* fighter);

}  // namespace galvo
