// The carrier group's segment of the game's routine tables: the final
// carrier's and its deck's handlers, script calls, script blocks, spawners
// and stage event, by index (an id is carrier_id(index), carrier_ids.h).
// The body's handlers end the object pass on the last stage with their
// result.
#include "games/mira2/objects/segments/carrier_ids.h"

#include "games/mira2/objects/carrier/deck_cannons.h"
#include "games/mira2/objects/carrier/deck_scripts.h"
#include "games/mira2/objects/carrier/final_carrier.h"
#include "games/mira2/objects/carrier/final_carrier_scripts.h"

namespace mira2 {

namespace {

const HandlerEntry carrier_handlers[kCarrierHandlers] = {
    {carrier_climb_plain, true},
    {carrier_climb_restore, true},
    {carrier_climb, true},
    {carrier_first_hull_hit, true},
    {carrier_second_hull_hit, true},
    {handler<carrier_front_turret_step>, false},
    {handler<carrier_rear_turret_step>, false},
    {handler<carrier_turret_fall>, false},
    {handler<carrier_turret_hit>, false},
    {handler<debris_follow_bg>, false},
    {handler<deck_ride>, false},
    {handler<cannon_hit>, false},
    {handler<shield_absorb>, false},
    {handler<mortar_step>, false},
    {handler<mortar_land>, false},
    {handler<mortar_drift>, false},
};

const ScriptRoutine carrier_calls[kCarrierCalls] = {
    carrier_start_climb, carrier_speed_up,      carrier_speed_up_b, carrier_death_scene,
    carrier_debris,      carrier_moving_branch, cannon_aim,         mortar_flight_select,
};

const ScriptBlock carrier_scripts_table[kCarrierScriptBlocks] = {
    block_of(final_carrier_scripts.block),
    block_of(deck_scripts.block),
};

void shield_spawn_record(const uint8_t* record) { shield_spawn(record); }

const SpawnRoutine carrier_spawners[kCarrierSpawners] = {
    cannon_spawn_first,
    cannon_spawn,
    shield_spawn_record,
};

const EventRoutine carrier_events[kCarrierEvents] = {
    carrier_event,
};

}  // namespace

const ObjectRoutines carrier_routines = {
    carrier_handlers,      kCarrierHandlers,     carrier_calls,    kCarrierCalls,  carrier_scripts_table,
    kCarrierScriptBlocks,  carrier_spawners,     kCarrierSpawners, carrier_events, kCarrierEvents,
};

}  // namespace mira2
