// The scenery group's segment of the game's routine tables: its handlers,
// script call routines, script blocks and spawners, by index (an id is
// routine_id(kSegmentScenery, index), engine/routines.h; the indexes are
// named in scenery_ids.h).
#include "games/mira2/objects/barriers/barrier.h"
#include "games/mira2/objects/barriers/barrier_scripts.h"
#include "games/mira2/objects/buildings/building.h"
#include "games/mira2/objects/buildings/building_scripts.h"
#include "games/mira2/objects/mines/mine_scripts.h"
#include "games/mira2/objects/mines/mines.h"
#include "games/mira2/objects/segments/scenery_ids.h"
#include "games/mira2/objects/traps/trap_scripts.h"
#include "games/mira2/objects/traps/traps.h"

namespace mira2 {

namespace {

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
};

const ScriptRoutine scenery_calls[kSceneryCalls] = {
    trap_watch, trap_pillar_arm, trap_pillar_disarm, barrier_parts_off, gunner_check_near, gunner_throw,
};

template <typename Writer>
constexpr ScriptBlock block_of(const Writer& w) {
    return {w.words.data(), w.count};
}

const ScriptBlock scenery_scripts[kSceneryScriptBlocks] = {
    block_of(trap_scripts.block),
    block_of(mine_scripts.block),
    block_of(barrier_scripts.block),
    block_of(building_scripts.block),
};

template <GameObject* (*F)(const uint8_t*)>
void spawner(const uint8_t* record) {
    F(record);
}

const SpawnRoutine scenery_spawners[kScenerySpawners] = {
    trap_post_r,           trap_post_l, spawner<mine_a>,    spawner<mine_b>, scenery_1,
    scenery_2,             scenery_3,   blast_sprite_spawn, barrier_spawn,   building_spawn,
    building_spawn_parts,
};

}  // namespace

const ObjectRoutines scenery_routines = {
    scenery_handlers,     kSceneryHandlers, scenery_calls,    kSceneryCalls, scenery_scripts,
    kSceneryScriptBlocks, scenery_spawners, kScenerySpawners, nullptr,       0,
};

}  // namespace mira2
