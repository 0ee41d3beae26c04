// The bunker-and-ride group's segment of the game's routine tables: its
// handlers, script call routines, script blocks and spawners, by index (an
// id is bunker_ride_id(index), bunker_ride_ids.h).
#include "games/mira2/objects/segments/bunker_ride_ids.h"

#include "games/mira2/objects/air_strike/ride_objects.h"
#include "games/mira2/objects/air_strike/ride_scripts.h"
#include "games/mira2/objects/bunker4/bunker4.h"
#include "games/mira2/objects/bunker4/bunker4_scripts.h"

namespace mira2 {

namespace {

// Position is the only link between an id and its routine, so each table must list its entries in
// the order of the matching enum. Handlers, calls, script blocks and spawners are indexed
// separately from 0, and one record at the end pairs each table with its count.
const HandlerEntry bunker_ride_handlers[] = {
    {bunker4_run, false},        {bunker4_armed_check, false}, {bunker4_exit_check, false},
    {bunker4_turret_run, false}, {bunker4_stage1_hit, false},  {bunker4_stage2_hit, false},
    {bunker4_stage3_hit, false}, {bunker4_stage4_hit, false},  {ridden_vehicle_run, false},
    {air_strike_run, false},     {strike_rocket_run, false},   {strike_rocket_dive, false},
    {strike_rocket_hit, false},  {barrier_watch, false},
};
// The array takes its size from its initializers, so an entry added here without its enumerator,
// or the reverse, stops the build. Two swapped entries still pass.
static_assert(sizeof bunker_ride_handlers / sizeof bunker_ride_handlers[0] == kBunkerRideHandlers);

const ScriptRoutine bunker_ride_calls[] = {
    scr_layer_4, scr_layer_hide, air_strike_launch, barrier_arm, barrier_disarm, barrier_rewatch,
};
static_assert(sizeof bunker_ride_calls / sizeof bunker_ride_calls[0] == kBunkerRideCalls);

const ScriptBlock bunker_ride_scripts[] = {
    block_of(bunker4_scripts.block),
    block_of(ride_scripts.block),
};
static_assert(sizeof bunker_ride_scripts / sizeof bunker_ride_scripts[0] == kBunkerRideScriptBlocks);

// The ridden vehicle, at handler 8, has spawner 1: an index means nothing without its table.
const SpawnRoutine bunker_ride_spawners[] = {
    bunker4_spawn, spawn_ridden_vehicle, spawn_air_strike, decoration_130_spawn, spawn_barrier,
};
static_assert(sizeof bunker_ride_spawners / sizeof bunker_ride_spawners[0] == kBunkerRideSpawners);

}  // namespace

// The closing null and 0 fill the event slot, as this group has no stage events.
const ObjectRoutines bunker_ride_routines = {
    bunker_ride_handlers, kBunkerRideHandlers, bunker_ride_calls,    kBunkerRideCalls,
    bunker_ride_scripts,  kBunkerRideScriptBlocks, bunker_ride_spawners, kBunkerRideSpawners,
    nullptr,              0,
};

}  // namespace mira2
