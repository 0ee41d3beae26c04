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

// A test's own tables, or null while the game's are in force.
const ObjectRoutines* test_routines = nullptr;

const ObjectRoutines* const game_segments[kRoutineSegments] = {
    &game_object_routines, &motion_routines,   &world_routines,    &players_routines, &shots_routines,
    &enemies_routines,     &vehicles_routines, &flow_routines,     &screens_routines,
    &troops_routines,
    &scenery_routines,
    &missiles_tanks_routines,
    &waves_bosses_routines,
    &emplacements_routines,
    &transports_routines,
    &shelters_routines,
    &carrier_routines,
    &bunker_ride_routines,
    &fortress_routines,
    &stage_bosses_routines,
};

// The segment an id names and its index there; null for a segment past the
// tables.
const ObjectRoutines* segment_of(uint32_t id, uint32_t& index) {
    const uint32_t segment = id >> kRoutineSegmentShift;
    index = id & kRoutineIndexMask;
    if (test_routines) return segment == 0 ? test_routines : nullptr;
    return segment < kRoutineSegments ? game_segments[segment] : nullptr;
}

}  // namespace

const HandlerEntry anim_step_handler = {anim_step_run, false};

const ObjectRoutines game_object_routines = {
    game_handlers, sizeof game_handlers / sizeof game_handlers[0], nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0,
};

const ObjectRoutines* object_routines_use(const ObjectRoutines* routines) {
    const ObjectRoutines* before = test_routines;
    test_routines = routines;
    return before;
}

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
