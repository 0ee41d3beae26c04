// The transports group's segment of the game's routine tables: its
// handlers, script call routines, script blocks, spawners and stage events,
// by index (an id is transports_id(index); the indexes are named in
// transports_ids.h).
#include "games/mira2/objects/raiders/raider.h"
#include "games/mira2/objects/raiders/raider_scripts.h"
#include "games/mira2/objects/segments/transports_ids.h"
#include "games/mira2/objects/transports/armed_transport.h"
#include "games/mira2/objects/transports/armed_transport_scripts.h"
#include "games/mira2/objects/transports/transport_scripts.h"
#include "games/mira2/objects/transports/transports.h"

namespace mira2 {

namespace {

// The raider's handlers take indexes 0 to 5, and the transports' and bombs' 6 to 16. Position
// alone gives the id, so the order must match the enum behind kTrHandlers; the three exit handlers
// close the table at 14, 15 and 16 for a, b and c.
const HandlerEntry tr_handlers[kTrHandlers] = {
    {handler<raider_edge_check>, false},
    {handler<raider_hit>, false},
    {handler<raider_crew_follow>, false},
    {handler<raider_front_follow>, false},
    {handler<raider_rear_follow_1>, false},
    {handler<raider_rear_follow_2>, false},
    {handler<transport_edge_check>, false},
    {handler<transport_hit>, false},
    {handler<transport_picture>, false},
    {handler<transport_gun_follow>, false},
    {handler<transport_deck_follow>, false},
    {handler<bomb_run>, false},
    {handler<bomb_burst>, false},
    {handler<transport_b_run>, false},
    {handler<transport_a_exit>, false},
    {handler<transport_b_exit>, false},
    {handler<transport_c_exit>, false},
};

// Four to a line: transport_gun_r and transport_gun_l are 2 and 3, and bomb_arm is 7. Exchanging
// the two guns would compile, as the types are the same, and each script call would then run the
// other one's routine.
const ScriptRoutine tr_calls[kTrCalls] = {
    raider_disarm,        transport_grow_block,  transport_gun_r, transport_gun_l,
    transport_mortar_run, transport_deck_drop,   crew_jump,       bomb_arm,
};

// The armed transport's scripts are block 1 and the transports' own block 2; the names are close,
// so check the index when adding a block.
const ScriptBlock tr_scripts[kTrScriptBlocks] = {
    block_of(raider_scripts.block),
    block_of(armed_transport_scripts.block),
    block_of(transport_scripts.block),
};

// The record-driven transports a, b and c are the last three, at 4 to 6. A row left out would
// compile and leave a null routine at the end of the table.
const SpawnRoutine tr_spawners[kTrSpawners] = {
    raider_spawn,      transport_mortar,  transport_crew,    transport_hatch,
    spawn_transport_a, spawn_transport_b, spawn_transport_c,
};

// Two groups of three: the transport's events at 0 to 2, then the vehicle's two and ev_riders_off
// at 3 to 5.
const EventRoutine tr_events[kTrEvents] = {
    ev_transport_depart, ev_transport_velocity, ev_transport_arrive,
    ev_vehicle_depart,   ev_vehicle_velocity,   ev_riders_off,
};

}  // namespace

// Pointers and counts alternate, and the counts share one integer-like form, so a count put beside
// the wrong table may go unnoticed by the compiler; keep each next to its own array.
const ObjectRoutines transports_routines = {
    tr_handlers, kTrHandlers, tr_calls,    kTrCalls,  tr_scripts,
    kTrScriptBlocks, tr_spawners, kTrSpawners, tr_events, kTrEvents,
};

}  // namespace mira2
