// The scenery group's segment of the game's routine tables: its handlers,
// script call routines, script blocks and spawners, by index (an id is
// routine_id(kSegmentScenery, index), engine/routines.h; the indexes are
// named in scenery_ids.h).
#include "games/mira2/objects/barriers/barrier.h"
#include "games/mira2/objects/barriers/barrier_scripts.h"
#include "games/mira2/objects/buildings/building.h"
#include "games/mira2/objects/buildings/building_scripts.h"
#include "games/mira2/objects/hazards/hazard_scripts.h"
#include "games/mira2/objects/hazards/hazards.h"
#include "games/mira2/objects/long_boss/long_boss.h"
#include "games/mira2/objects/long_boss/long_boss_scripts.h"
#include "games/mira2/objects/map_targets/map_target_scripts.h"
#include "games/mira2/objects/map_targets/map_targets.h"
#include "games/mira2/objects/mines/mine_scripts.h"
#include "games/mira2/objects/mines/mines.h"
#include "games/mira2/objects/scroll_gate/scroll_gate_scripts.h"
#include "games/mira2/objects/scroll_gate/scroll_gate.h"
#include "games/mira2/objects/segments/scenery_ids.h"
#include "games/mira2/objects/traps/trap_scripts.h"
#include "games/mira2/objects/traps/traps.h"

namespace mira2 {

namespace {

// Row position is the whole link between a handler and its id, so the rows must stand in the order
// of SceneryHandler. gate_step, for example, is the 31st row, index 30, which is the value of
// kSceneryGateStep. A handler added in the middle needs its enumerator at the same place, or the
// ids after it select the wrong routine. The array bound is the enum's closing count: an extra row
// fails to compile, but a forgotten one compiles and leaves an empty entry at the end.
const HandlerEntry scenery_handlers[kSceneryHandlers] = {
    {trap_pillar_run, false},
    {trap_post_hit, false},
    {mine_run, false},
    {barrier_step, false},
    {barrier_hit, false},
    {barrier_part_step, false},
    {building_wait_step, false},
    {building_on_screen_step, false},
    {building_hit, false},
    {building_flash_off, false},
    {building_flash_restore, false},
    {building_ruin_offscreen, false},
    {building_part1_step, false},
    {building_part2_step, false},
    {building_part1_ruin, false},
    {grenade_gone, false},
    {map_target_approach, false},
    {map_target_track, false},
    {map_target_hit, false},
    {map_target_restore, false},
    {map_target_gate_hit, false},
    {map_target_gate_wait, false},
    {map_target_gate_restore, false},
    {map_target_palette_hit, false},
    {map_target_palette_back, false},
    {map_target_masked_hit, false},
    {map_bunker_a_hit, false},
    {map_bunker_a_flash2, false},
    {map_bunker_a_burn, false},
    {map_target_decal_wait, false},
    {gate_step, false},
    {gate_hit, false},
    {gate_hit_final, false},
    {long_boss_step, false},
    {long_boss_hit, false},
    {scenery_step, false},
    {scenery_hit, false},
    {beam_base_step, false},
    {beam_base_hit, false},
    {beam_top_step, false},
    {drop_tower_step, false},
    {drop_tower_hit, false},
    {up_cannon_step, false},
    {up_cannon_hit, false},
    {block_step, false},
    {block_hit, false},
};

// Scripts name these by id, so the order is that of SceneryCall: gunner_throw is index 5 and
// gate_flash_end index 6. An index is not unique across the tables, since scenery_call and
// scenery_handler build ids in the same way. Call 5 and handler 5 have the same id, and only the
// table it is looked up in tells them apart.
const ScriptRoutine scenery_calls[kSceneryCalls] = {
    trap_watch, trap_pillar_arm, trap_pillar_disarm, barrier_parts_off, gunner_check_near, gunner_throw,
    gate_flash_end, gate_open_check, long_boss_sparks, beam_near_check, beam_on, beam_off,
    drop_tower_rearm, up_cannon_aim,
};

// One block for each scenery family, in the order of SceneryScriptBlock. A block's index is part
// of the script ids made with scenery_block, so swapping two rows would send those ids into
// another family's scripts.
const ScriptBlock scenery_scripts[kSceneryScriptBlocks] = {
    block_of(trap_scripts.block),
    block_of(mine_scripts.block),
    block_of(barrier_scripts.block),
    block_of(building_scripts.block),
    block_of(target_scripts.block),
    block_of(scroll_gate_scripts.block),
    block_of(long_boss_scripts.block),
    block_of(hazard_scripts.block),
};

// Fits a spawn function that returns the new object to the table, whose entries return nothing. F
// is a template argument, so each use is a plain function of its own that can be stored as a
// pointer.
template <GameObject* (*F)(const uint8_t*)>
void spawner(const uint8_t* record) {
    // The returned object pointer is dropped here: a spawn through the table gives its caller
    // nothing to hold or test.
    F(record);
}

// Some ids here are worked out by adding to a base, so whole runs must stay unbroken. map_target_a
// is index 11 and map_bunker_b index 29, which is kScenerySpawnMapTargetA + 18; scenery_spawn_0 to
// scenery_spawn_6 take 32 to 38. A new map target must go in at its place in the run, and the 18
// in the enum must grow with it.
const SpawnRoutine scenery_spawners[kScenerySpawners] = {
    trap_post_r,           trap_post_l, spawner<mine_a>,    spawner<mine_b>, scenery_1,
    scenery_2,             scenery_3,   blast_sprite_spawn, barrier_spawn,   building_spawn,
    building_spawn_parts,  map_target_a, map_target_b, map_target_c,    map_target_gate_a, map_target_gate_b,
    map_target_d,          map_target_decal, map_target_e, map_target_f, map_target_g,   map_target_h,
    map_target_i,          map_target_j, map_target_k, map_target_l,       map_target_m,   map_target_n,
    map_bunker_a,          map_bunker_b,     spawner<gate_spawn>, long_boss_spawn, scenery_spawn_0,
    scenery_spawn_1,       scenery_spawn_2, scenery_spawn_3, scenery_spawn_4, scenery_spawn_5,
    scenery_spawn_6,       beam_barrier_spawn_0, beam_barrier_spawn_1, drop_tower_spawn, up_cannon_spawn,
    block_spawn,
};

}  // namespace

// Each table is followed by its count, in the order handlers, calls, script blocks, spawners,
// events. This group has no event routines, hence the closing null pointer and 0.
const ObjectRoutines scenery_routines = {
    scenery_handlers,     kSceneryHandlers, scenery_calls,    kSceneryCalls, scenery_scripts,
    kSceneryScriptBlocks, scenery_spawners, kScenerySpawners, nullptr,       0,
};

}  // namespace mira2
