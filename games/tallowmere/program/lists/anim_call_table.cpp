// The animation call code's routines by id (objects/anim_calls.h).
#include "games/tallowmere/data/animations/effect_animations.h"
#include "games/tallowmere/program/bosses/grapple_boss.h"
#include "games/tallowmere/program/objects/anim_calls.h"
#include "games/tallowmere/program/players/chain_object.h"

namespace tallowmere {

namespace {

const M68kRoutine g_calls[kAnimCalls] = {burst_anim_call, grapple_boss_decide, chain_spawn};

}  // namespace

M68kRoutine anim_call_routine(uint32_t id) { return id < kAnimCalls ? g_calls[id] : nullptr; }

}  // namespace tallowmere
