// The shelters group's segment of the game's routine tables: its handlers,
// script call routines, script blocks, spawners and events, by index (an id
// is shelters_id(index), shelters_ids.h).
#include "games/mira2/objects/segments/shelters_ids.h"

#include "games/mira2/objects/hatch_boss/backdrop_column.h"
#include "games/mira2/objects/hatch_boss/hatch_boss.h"
#include "games/mira2/objects/hatch_boss/hatch_scripts.h"
#include "games/mira2/objects/hatch_boss/troop_doors.h"
#include "games/mira2/objects/shelters/popup_soldiers.h"
#include "games/mira2/objects/shelters/shelter_scripts.h"
#include "games/mira2/objects/shelters/shelters.h"

namespace mira2 {

namespace {

// Read the rows left to right, three to a line, against SheltersHandler: troop_door_step opens the
// fourth line, so it is index 9, the value of kTroopDoorStep. Handlers of the shelters, the hatch
// boss and the backdrop share this one numbering, so an insertion moves the ids of those after it.
const HandlerEntry shelters_handlers[kSheltersHandlers] = {
    {shelter_run, false},         {shelter_restore, false},      {shelter_hit, false},
    {soldier_point_run, false},   {hatch_core_wait, false},      {hatch_core_scroll_check, false},
    {hatch_core_hit, false},      {hatch_section_a_step, false}, {hatch_section_b_step, false},
    {troop_door_step, false},     {troop_door_hit_a, false},     {troop_door_hit_b, false},
    {backdrop_piece_step, false},
};

// Five to a line, in the order of SheltersCall; hatch_cmd_open is index 6. The two soldier_point
// calls sit on either side of a line break but are neighbours, 4 and 5.
const ScriptRoutine shelters_calls[kSheltersCalls] = {
    shelter_release,       shelter_ruin_stamp,    shelter_exit_check, popup_become_soldier, soldier_point_emit,
    soldier_point_release, hatch_cmd_open,        hatch_cmd_shut,     hatch_cmd_launch,     hatch_cmd_blast,
    hatch_cmd_unlock,      troop_door_release_up, troop_door_release_down,
};

// Two blocks serve the whole group, so a script is found by its offset inside a shared block and
// not by a block of its own.
const ScriptBlock shelters_scripts[kSheltersScriptBlocks] = {
    block_of(shelter_scripts.block),
    block_of(hatch_scripts.block),
};

// Gives the table a function of exactly the spawn routine's type; whatever hatch_boss_spawn may
// return is not passed on.
void hatch_spawn(const uint8_t* record) { hatch_boss_spawn(record); }

// The five shelter variants hold indexes 0 to 4, so kShelterV0 plus the variant number gives the
// spawner. hatch_spawn follows the soldier point at 6, under the name kHatchBossSpawn.
const SpawnRoutine shelters_spawners[kSheltersSpawners] = {
    shelter_v0,  shelter_v1,         shelter_v2,         shelter_v3,         shelter_v4,
    spawn_soldier_point, hatch_spawn, troop_door_spawn_a, troop_door_spawn_b,
};

// The backdrop column is started as an event and not by a spawner. Its index is 0, the same as
// kShelterV0, so the id must be looked up among the events.
const EventRoutine shelters_events[kSheltersEvents] = {backdrop_column_spawn};

}  // namespace

const ObjectRoutines shelters_routines = {
    shelters_handlers, kSheltersHandlers, shelters_calls,    kSheltersCalls,    shelters_scripts,
    kSheltersScriptBlocks, shelters_spawners, kSheltersSpawners, shelters_events, kSheltersEvents,
};

}  // namespace mira2
