// The fixed effect object at the point the game marked last, for animation
// scripts: the point is the work block's spawn point (world.spawn_x,
// spawn_y), where the last spawn routine or script call placed its object.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/objects/engine/routines.h"

namespace mira2 {

constexpr int16_t kParamEffectAtMark = 530;
// Its call routine's id in the flow group's segment of the call table.
constexpr uint32_t kCallEffectAtMark = routine_id(kSegmentFlow, 0);

// A pool-A object initialised from the fixed effect descriptor (a small
// burst that plays its script where it stands) with the value 530, at the
// marked point; null when pool A is full.
GameObject* effect_spawn_at_mark();
// A script's call command: the effect, then the script goes on after the call.
void effect_spawn_at_mark_call(GameObject& o, ScriptPos pos);

}  // namespace mira2
