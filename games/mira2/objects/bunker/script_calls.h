// Script calls that several walking and transforming families share: the
// walk calls pick the wading script over second-bank terrain, else the
// family's walking script of the direction; the sound calls play sound 39
// and a shared script.
#pragma once

#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

void walk_script_call_a(GameObject& o, ScriptPos pos);
void walk_script_call_b(GameObject& o, ScriptPos pos);
void walk_script_call_c(GameObject& o, ScriptPos pos);
void sound39_script_call_a(GameObject& o, ScriptPos pos);
void sound39_script_call_b(GameObject& o, ScriptPos pos);

}  // namespace mira2
