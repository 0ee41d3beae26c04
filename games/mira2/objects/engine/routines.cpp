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

// The segment an id names and its index there; null for a segment past the
// tables.
const ObjectRoutines* segment_of(uint32_t id, uint32_t& index) {
    const uint32_t segment = id >> kRoutineSegmentShift;
    index = id & kRoutineIndexMask;
    return routine_segment(segment);
}

}  // namespace

const HandlerEntry anim_step_handler = {anim_step_run, false};

const ObjectRoutines game_object_routines = {
    game_handlers, sizeof game_handlers / sizeof game_handlers[0], nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0,
};

const HandlerEntry* handler_lookup(uint32_t id) {
    uint32_t i;
    const ObjectRoutines* r = segment_of(id, i);
    if (!r || i >= r->handler_count || !r->handlers[i].run) return nullptr;
    return &r->handlers[i];
}

ScriptRoutine call_lookup(uint32_t id) {
    uint32_t i;
    const ObjectRoutines* r = segment_of(id, i);
    return r && i < r->call_count ? r->calls[i] : nullptr;
}

const ScriptBlock* script_block_lookup(uint32_t block) {
    uint32_t i;
    const ObjectRoutines* r = segment_of(block, i);
    if (!r || i >= r->script_count || !r->scripts[i].words) return nullptr;
    return &r->scripts[i];
}

SpawnRoutine spawner_lookup(uint32_t id) {
    uint32_t i;
    const ObjectRoutines* r = segment_of(id, i);
    return r && i < r->spawner_count ? r->spawners[i] : nullptr;
}

EventRoutine event_lookup(uint32_t id) {
    uint32_t i;
    const ObjectRoutines* r = segment_of(id, i);
    return r && i < r->event_count ? r->events[i] : nullptr;
}

}  // namespace mira2
