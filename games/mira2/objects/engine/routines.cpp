#include "games/mira2/objects/engine/routines.h"

#include "games/mira2/objects/engine/scripts.h"

namespace mira2 {

namespace {

int anim_step_run(GameObject& o) {
    obj_anim_step(o);
    return 1;
}

// The game's handlers, call routines and scripts, by id. The object
// families add theirs here as they are written.
const HandlerEntry game_handlers[] = {
    {anim_step_run, false},  // kHandlerAnimStep
};

const ObjectRoutines* routines_in_force = &game_object_routines;

}  // namespace

const HandlerEntry anim_step_handler = {anim_step_run, false};

const ObjectRoutines game_object_routines = {
    game_handlers, sizeof game_handlers / sizeof game_handlers[0], nullptr, 0, nullptr, 0,
};

const ObjectRoutines* object_routines_use(const ObjectRoutines* routines) {
    const ObjectRoutines* before = routines_in_force;
    routines_in_force = routines ? routines : &game_object_routines;
    return before;
}

const ObjectRoutines& object_routines() { return *routines_in_force; }

const HandlerEntry* handler_lookup(uint32_t id) {
    const ObjectRoutines& r = *routines_in_force;
    if (id >= r.handler_count || !r.handlers[id].run) return nullptr;
    return &r.handlers[id];
}

ScriptRoutine call_lookup(uint32_t id) {
    const ObjectRoutines& r = *routines_in_force;
    return id < r.call_count ? r.calls[id] : nullptr;
}

const ScriptBlock* script_block_lookup(uint32_t block) {
    const ObjectRoutines& r = *routines_in_force;
    if (block >= r.script_count || !r.scripts[block].words) return nullptr;
    return &r.scripts[block];
}

}  // namespace mira2
