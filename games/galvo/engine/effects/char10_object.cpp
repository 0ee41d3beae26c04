// Type 58, character 10's victory objects: the character module runs them.
#include "games/galvo/engine/characters/char10/char10.h"
#include "games/galvo/engine/effects/battle_effects.h"
#include "games/galvo/engine/effects/effects_run.h"

namespace galvo {

void effect_type58() { char10_victory_object(current_effect()); }

}  // namespace galvo
