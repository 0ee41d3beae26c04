// Three small effect spawners of the character code: the screen shake, the
// dust puff and effect 35.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

extern uint8_t shake_active;  // a screen shake runs; the shake clears it when it ends

void effect54_spawn_once();
void effect77_spawn(FighterRecord* f, ObjectHead* target);
void effect35_spawn(FighterRecord* f);

}  // namespace galvo
