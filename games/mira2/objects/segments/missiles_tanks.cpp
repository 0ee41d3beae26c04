// The missiles-and-tanks group's segment of the game's routine tables: its
// handlers, script call routines, script blocks and spawners, by index (an
// id is missiles_tanks_id(index); the indexes are named in
// missiles_tanks_ids.h).
#include "games/mira2/objects/launchers/flame_jet.h"
#include "games/mira2/objects/launchers/homing_missile.h"
#include "games/mira2/objects/launchers/launcher_pit.h"
#include "games/mira2/objects/launchers/launcher_scripts.h"
#include "games/mira2/objects/launchers/projectiles.h"
#include "games/mira2/objects/segments/missiles_tanks_ids.h"
#include "games/mira2/objects/tanks/heavy_tank.h"
#include "games/mira2/objects/tanks/heavy_tank_scripts.h"
#include "games/mira2/objects/tanks/path_tank_scripts.h"
#include "games/mira2/objects/tanks/path_tanks.h"
#include "games/mira2/objects/tanks/tank_scripts.h"
#include "games/mira2/objects/tanks/tanks.h"

namespace mira2 {

namespace {

// Collects launcher, projectile and three tank families into shared tables, with each family's
// entries kept together in the handler table. A handler's function is bound through the handler
// template at compile time, and its position gives the index that the enum names. Similar names
// hide different families: tank_hull_step and tank_hull_damage, 10 and 11, drive the tanks with
// homing missiles, while tank_hull_run and tank_hull_hit, 18 and 20, drive the path tanks.
const HandlerEntry mt_handlers[kMtHandlers] = {
    {handler<launcher_step>, false},
    {handler<launcher_watch>, false},
    {handler<launcher_hit>, false},
    {handler<rocket_hit>, false},
    {handler<homing_missile_step>, false},
    {handler<homing_missile_hit>, false},
    {handler<projectile_part_follow>, false},
    {handler<flame_jet_segment_step>, false},
    {handler<flame_segment_orphan_step>, false},
    {handler<flame_segment_hit>, false},
    {handler<tank_hull_step>, false},
    {handler<tank_hull_damage>, false},
    {handler<tank_wreck_step>, false},
    {handler<tank_rear_step>, false},
    {handler<tank_hatch_step>, false},
    {handler<tank_hatch_open>, false},
    {handler<missile_step>, false},
    {handler<tank_missile_hit>, false},
    {handler<tank_hull_run>, false},
    {handler<tank_box_follow>, false},
    {handler<tank_hull_hit>, false},
    {handler<tank_picture_follow>, false},
    {handler<tank_top_follow>, false},
    {handler<heavy_tank_step>, false},
    {handler<heavy_tank_step_breaker_a>, false},
    {handler<heavy_tank_step_breaker_b>, false},
    {handler<heavy_tank_step_breaker_c>, false},
    {handler<heavy_tank_rear_step>, false},
    {handler<heavy_tank_hit>, false},
    {handler<heavy_tank_drive_step>, false},
    {handler<heavy_tank_turret_step>, false},
    {handler<heavy_tank_barrel_step>, false},
};

// Count entries rather than rows: the row with tank_turret_follow holds two, so
// heavy_tank_face_down is index 17, not 18. Those two, 15 and 16, are the path tanks' calls, and
// tank_aim at 6 belongs to the tanks with homing missiles.
const ScriptRoutine mt_calls[kMtCalls] = {
    launcher_open_call,      launcher_fire_call, launcher_salvo_end_call,
    projectile_release_call, backblast_call,     flame_grow_call,
    tank_aim,                tank_go,            tank_leave,
    tank_crew_step,          crew_ground_check,  missile_trail,
    exhaust_rate_off,        exhaust_rate_4,     exhaust_rate_8,
    tank_turret_follow,      tank_turret_aim,
    heavy_tank_face_down,    heavy_tank_face_up,     heavy_tank_track,
    heavy_tank_wait_a,       heavy_tank_wait_b,      heavy_tank_arm,
    heavy_tank_blast_high,   heavy_tank_blast_high_b, heavy_tank_blast_huge,
    heavy_tank_parts_hide,   heavy_tank_parts_show,  heavy_tank_turret_aim,
    heavy_tank_gun_aim,
};

// The order follows the script block enum: launcher 0, homing-missile tanks 1, path tanks 2, heavy
// tank 3.
const ScriptBlock mt_scripts[kMtScriptBlocks] = {
    block_of(launcher_scripts.block),
    block_of(tank_scripts.block),
    block_of(path_tank_scripts.block),
    block_of(heavy_tank_scripts.block),
};

// Numbered names start at 1 but indexes do not: route n sits at 5 + n and heavy tank spawn n at 10
// + n, so tank_route_3 is 8 and heavy_tank_spawn_8 is 18, the last. A sixth route placed after the
// fifth would move all eight heavy tank spawners, and the stage data that uses their ids would
// have to move with them.
const SpawnRoutine mt_spawners[kMtSpawners] = {
    launcher_spawn,
    homing_missile_spawn_record,
    tank_spawn_a,
    tank_spawn_b,
    tank_spawn_a_guarded,
    tank_spawn_b_guarded,
    tank_route_1,
    tank_route_2,
    tank_route_3,
    tank_route_4,
    tank_route_5,
    heavy_tank_spawn_1,
    heavy_tank_spawn_2,
    heavy_tank_spawn_3,
    heavy_tank_spawn_4,
    heavy_tank_spawn_5,
    heavy_tank_spawn_6,
    heavy_tank_spawn_7,
    heavy_tank_spawn_8,
};

}  // namespace

// Each count is the closing enumerator that also sized its array, so table and count change
// together.
const ObjectRoutines missiles_tanks_routines = {
    mt_handlers, kMtHandlers, mt_calls, kMtCalls, mt_scripts, kMtScriptBlocks, mt_spawners, kMtSpawners, nullptr, 0,
};

}  // namespace mira2
