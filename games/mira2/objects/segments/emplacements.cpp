// The emplacements group's segment of the game's routine tables: its
// handlers, script call routines, script blocks and spawners, by index (an
// id is emplacements_id(index), emplacements_ids.h).
#include "games/mira2/objects/segments/emplacements_ids.h"

#include "games/mira2/objects/armoured_carrier/armoured_carrier.h"
#include "games/mira2/objects/armoured_carrier/carrier_scripts.h"
#include "games/mira2/objects/emplacements/emplacements.h"
#include "games/mira2/objects/emplacements/gun_scripts.h"
#include "games/mira2/objects/gun_emplacement/gun_emplacement.h"
#include "games/mira2/objects/gun_emplacement/gun_emplacement_scripts.h"
#include "games/mira2/objects/gun_post/gun_post.h"
#include "games/mira2/objects/gun_post/gun_post_scripts.h"
#include "games/mira2/objects/stronghold/stronghold.h"
#include "games/mira2/objects/stronghold/stronghold_scripts.h"
#include "games/mira2/objects/wall_gun/wall_gun.h"
#include "games/mira2/objects/wall_gun/wall_gun_scripts.h"

namespace mira2 {

namespace {

// Binds the indexes of six script blocks' worth of ground weapons to their handlers, calls,
// scripts and spawners. Each array is sized by its enum's closing count, so an extra entry fails
// to compile, but a forgotten one shifts the later entries down and leaves a zeroed entry at the
// end. The final record pairs the tables with those same counts. The false flags contrast with the
// carrier segment, where true marks body handlers whose result ends the object pass.
const HandlerEntry emplacements_handlers[kEmplacementsHandlers] = {
    {field_gun_hit, false},
    {field_gun_plate_step, false},
    {board_marker_follow, false},
    {emplacement_body_step, false},
    {emplacement_turret_follow, false},
    {emplacement_turret_hit, false},
    {emplacement_marker_step_1, false},
    {emplacement_marker_step_2, false},
    {emplacement_marker_step_3, false},
    {emplacement_base_run, false},
    {emplacement_base_hit, false},
    {emplacement_cannon_run, false},
    {emplacement_mg_follow, false},
    {carrier_body_step, false},
    {carrier_wreck_step, false},
    {carrier_hull_step, false},
    {carrier_hull_wreck_step, false},
    {carrier_hull_hit, false},
    {carrier_gun_follow, false},
    {carrier_gun_hit, false},
    {seat_marker_step_1, false},
    {seat_marker_step_2, false},
    {seat_marker_step_3, false},
    {wall_gun_step, false},
    {wall_gun_hit, false},
    {wall_missile_step, false},
    {wall_missile_burst, false},
    {gun_post_base_step, false},
    {gun_post_base_hit, false},
    {stronghold_step, false},
    {stronghold_shootable, false},
    {stronghold_flash_off, false},
    {block1_stage1, false},
    {block1_stage2, false},
    {block1_stage3, false},
    {block2_stage1, false},
    {block2_stage2, false},
    {block2_stage3, false},
    {block3_stage1, false},
};

// Scripts reach these by index, so a new call belongs just before the closing count in the enum
// and last here; inserting one earlier renumbers the rest. The emplacement_ prefix covers two
// objects: indexes 3 to 5 serve the armoured emplacement, 6 to 8 the gun emplacement.
const ScriptRoutine emplacements_calls[kEmplacementsCalls] = {
    field_gun_aim,          field_gun_blast_call,   field_gun_boardable_call,
    emplacement_turret_aim, emplacement_blast_call, emplacement_rideable_call,
    emplacement_cannon_aim, emplacement_mg_aim,     emplacement_ruin_stamp,
    carrier_crew_call,      carrier_gun_aim,        carrier_gun_blast_call,
    carrier_wreck_rideable_call, carrier_gun_wreck_follow_call, wall_gun_turn_call, gun_post_aim,
};

// A script position is built from a block's id and an offset, so moving a block here redirects
// positions made with its old index. The carrier block, index 2, is the armoured carrier's, not
// the final carrier's.
const ScriptBlock emplacements_scripts[kEmplacementsScriptBlocks] = {
    block_of(gun_scripts.block),
    block_of(gun_emplacement_scripts.block),
    block_of(carrier_scripts.block),
    block_of(wall_gun_scripts.block),
    block_of(gun_post_scripts.block),
    block_of(stronghold_scripts.block),
};

// The two lettered spawners, indexes 3 and 4, belong to the gun emplacement, while the plain
// emplacement_spawn at 2 is the armoured one.
const SpawnRoutine emplacements_spawners[kEmplacementsSpawners] = {
    field_gun_spawn,
    field_gun_spawn_boardable,
    emplacement_spawn,
    emplacement_spawn_a,
    emplacement_spawn_b,
    carrier_spawn_1,
    carrier_spawn_2,
    carrier_spawn_3,
    wall_gun_spawn,
    wall_gun_spawn_breach,
    decoration_440_spawn,
    gun_post_spawn,
    stronghold_spawn_record,
};

}  // namespace

// The counts are plain integers, so one placed beside the wrong table would still compile.
const ObjectRoutines emplacements_routines = {
    emplacements_handlers, kEmplacementsHandlers, emplacements_calls,    kEmplacementsCalls,
    emplacements_scripts,  kEmplacementsScriptBlocks, emplacements_spawners, kEmplacementsSpawners,
    nullptr,               0,
};

}  // namespace mira2
