// The troops group's segment of the game's routine tables: its handlers,
// script call routines, script blocks and spawners, by index (an id is
// routine_id(kSegmentTroops, index), engine/routines.h; the indices are
// troops_ids.h's).
#include "games/mira2/objects/ambush/ambush.h"
#include "games/mira2/objects/ambush/ambush_scripts.h"
#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/lurker/lurker.h"
#include "games/mira2/objects/lurker/lurker_scripts.h"
#include "games/mira2/objects/grenadier/grenadier.h"
#include "games/mira2/objects/grenadier/grenadier_scripts.h"
#include "games/mira2/objects/props/props.h"
#include "games/mira2/objects/props/props_scripts.h"
#include "games/mira2/objects/segments/troops_ids.h"
#include "games/mira2/objects/soldier_gate/gate_scripts.h"
#include "games/mira2/objects/soldier_gate/soldier_gate.h"

namespace mira2 {

namespace {

// A script call receives just the object and its script position, so the pose number is fixed at
// compile time. Each number gives its own function to put in the table: pose_call<5> passes 5 to
// grenadier_pose_call.
template <int Call>
void pose_call(GameObject& o, ScriptPos pos) {
    grenadier_pose_call(o, pos, Call);
}
// The argument here is the speed itself, not a place in the table: speed_call<24> passes 24,
// though it is the fourth speed entry.
template <uint8_t Speed>
void speed_call(GameObject& o, ScriptPos pos) {
    grenadier_speed_call(o, pos, Speed);
}

// An entry's position is its TroopHandler value, so a new handler goes in at the same place in
// both lists. For example, grenadier_hit is the sixth entry and kTroopGrenadierHit is 5.
const HandlerEntry troop_handlers[] = {
    {handler<troop_truck_run>, false},
    {handler<troop_truck_hit>, false},
    {handler<shell_barrage_run>, false},
    {handler<barrage_shell_run>, false},
    {handler<grenadier_step>, false},
    {handler<grenadier_hit>, false},
    {handler<grenadier_top_step>, false},
    {handler<ambusher_wait>, false},
    {handler<ambusher_hit>, false},
    {handler<ambusher_bullet_end>, false},
    {handler<ambusher_companion_step>, false},
    {handler<gate_arm>, false},
    {handler<gate_watch>, false},
    {handler<runner_hit>, false},
    {handler<runner_companion_step>, false},
    {handler<prop_step>, false},
    {handler<lurker_chase>, false},
    {handler<lurker_hit>, false},
};
// The array has no written size, so this compares its real length with the enum. It catches a
// missing or extra entry, but not two entries in the wrong order.
static_assert(sizeof troop_handlers / sizeof troop_handlers[0] == kTroopHandlers);

// The pose calls take indices 11 to 24 and the speed calls 25 to 30. speed_call<32> stands twice
// because kTroopSpeed32 (29) and kTroopSpeed32b (30) are separate ids for one function; dropping
// either would move every later call down by one.
const ScriptRoutine troop_calls[] = {
    scr_set_intangible, scr_troop_truck_tick,    scr_troop_truck_drop,
    scr_grow_box4,      scr_trooper_land_shadow, scr_trooper_become_soldier,
    grenadier_advance_call, grenadier_throw_call, grenadier_again_call, grenade_release_call, debris_clear_call,
    pose_call<0>, pose_call<1>, pose_call<2>, pose_call<3>, pose_call<4>, pose_call<5>, pose_call<6>,
    pose_call<7>, pose_call<8>, pose_call<9>, pose_call<10>, pose_call<11>, pose_call<12>, pose_call<13>,
    speed_call<0>, speed_call<8>, speed_call<16>, speed_call<24>, speed_call<32>, speed_call<32>,
    ambusher_aim_call, ambusher_become_a, ambusher_become_b, ambusher_become_c, ambusher_bullet_life_call,
    gate_release_call, gate_wave_end_call, runner_rush_call, runner_become_a, runner_become_b, runner_become_c,
    lurker_watch_wide, lurker_watch_near, lurker_resume, lurker_sink_call, lurker_surface,
};
static_assert(sizeof troop_calls / sizeof troop_calls[0] == kTroopCalls);

const ScriptBlock troop_scripts[] = {
    block_of(troop_prop_scripts.block),
    block_of(grenadier_scripts.block),
    block_of(ambush_scripts.block),
    block_of(gate_scripts.block),
    block_of(lurker_scripts.block),
};
static_assert(sizeof troop_scripts / sizeof troop_scripts[0] == kTroopScriptBlocks);

// prop_spawn_n counts from 0 while the enum names count from 1. kTroopSpawnProp1 is 13 and reaches
// prop_spawn_n<0>, kTroopSpawnProp9 is 13 + 8 = 21 and reaches prop_spawn_n<8>, and still_spawn_1
// follows at 22.
const SpawnRoutine troop_spawners[] = {
    spawn_prop_a, spawn_prop_b, spawn_prop_c, spawn_prop_d, spawn_troop_truck, spawn_shell_barrage,
    grenadier_spawn, grenadier_spawn_b, ambusher_spawn_a, ambusher_spawn_b, ambusher_spawn_c,
    gate_spawn_right, gate_spawn_left, prop_spawn_n<0>, prop_spawn_n<1>, prop_spawn_n<2>, prop_spawn_n<3>,
    prop_spawn_n<4>, prop_spawn_n<5>, prop_spawn_n<6>, prop_spawn_n<7>, prop_spawn_n<8>, still_spawn_1, still_spawn_2,
    lurker_spawn_wide, lurker_spawn_near,
};
static_assert(sizeof troop_spawners / sizeof troop_spawners[0] == kTroopSpawners);

}  // namespace

// The last pair, a null table with count 0, says that this segment has no event routines.
const ObjectRoutines troops_routines = {
    troop_handlers, kTroopHandlers, troop_calls,    kTroopCalls, troop_scripts,
    kTroopScriptBlocks, troop_spawners, kTroopSpawners, nullptr,     0,
};

}  // namespace mira2
