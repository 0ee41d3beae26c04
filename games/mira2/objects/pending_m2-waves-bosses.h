// Stand-ins for what the waves and bosses call of parts another group writes
// at the same time: the shared script call that makes a blast harmless.
#pragma once
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

// Script call: flags |= 0x1c (no contact, no shot or mega-crash tests); the
// script goes on behind the call.
void scr_set_intangible(GameObject& o, ScriptPos pos);

}  // namespace mira2
