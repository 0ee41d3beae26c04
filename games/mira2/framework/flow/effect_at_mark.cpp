/*
 * Turns the game's last marked spawn point into one fixed effect object, for direct callers and
 * for scripts.
 */
#include "games/mira2/framework/flow/effect_at_mark.h"

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"

namespace mira2 {

GameObject* effect_spawn_at_mark() {
    GameObject* o = obj_alloc();
    if (o == nullptr) return nullptr;
    obj_init(*o, small_burst_descriptor, kParamEffectAtMark);
    // The whole-number mark is scaled to 1/65536 units: 96 becomes 0x600000.
    o->head.x = game_state.world.spawn_x * 65536;
    o->head.y = game_state.world.spawn_y * 65536;
    return o;
}

void effect_spawn_at_mark_call(GameObject& o, ScriptPos pos) {
    // The result is ignored, so the script continues even when no object was free.
    effect_spawn_at_mark();
    obj_script_exec(o, pos + kScriptCommandBytes);
}

}  // namespace mira2
