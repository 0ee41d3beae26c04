// The transports group's segment of the game's routine tables: its
// handlers, script call routines, script blocks, spawners and stage events,
// by index (an id is transports_id(index); the indexes are named in
// transports_ids.h).
#include "games/mira2/objects/raiders/raider.h"
#include "games/mira2/objects/raiders/raider_scripts.h"
#include "games/mira2/objects/segments/transports_ids.h"

namespace mira2 {

namespace {

template <void (*F)(GameObject&)>
int handler(GameObject& o) {
    F(o);
    return 1;
}

const HandlerEntry tr_handlers[kTrHandlers] = {
    {handler<raider_edge_check>, false},
    {handler<raider_hit>, false},
    {handler<raider_crew_follow>, false},
    {handler<raider_front_follow>, false},
    {handler<raider_rear_follow_1>, false},
    {handler<raider_rear_follow_2>, false},
};

const ScriptRoutine tr_calls[kTrCalls] = {
    raider_disarm,
};

template <typename Writer>
constexpr ScriptBlock block_of(const Writer& w) {
    return {w.words.data(), w.count};
}

const ScriptBlock tr_scripts[kTrScriptBlocks] = {
    block_of(raider_scripts.block),
};

const SpawnRoutine tr_spawners[kTrSpawners] = {
    raider_spawn,
};

const EventRoutine tr_events[kTrEvents] = {};

}  // namespace

const ObjectRoutines transports_routines = {
    tr_handlers, kTrHandlers, tr_calls,    kTrCalls,  tr_scripts,
    kTrScriptBlocks, tr_spawners, kTrSpawners, tr_events, kTrEvents,
};

}  // namespace mira2
