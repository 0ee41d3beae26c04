// The enemies group's segment of the game's routine tables: its handlers, script
// call routines, script blocks, spawners and event routines, by index (an id
// is routine_id(kSegment..., index), engine/routines.h; the indexes are
// named in enemies.h).
#include "games/mira2/objects/segments/enemies.h"

#include "games/mira2/objects/bullets/bullet_scripts.h"
#include "games/mira2/objects/bullets/bullets.h"
#include "games/mira2/objects/ground_shadows/ground_shadows.h"
#include "games/mira2/objects/ground_shadows/shadow_scripts.h"
#include "games/mira2/objects/soldiers/soldier_scripts.h"
#include "games/mira2/objects/soldiers/soldiers.h"

namespace mira2 {

namespace {

// Gives soldiers, their projectiles and their shadows one shared set of tables, indexed by the
// enums in enemies.h. The helpers there, such as enemy_handler, each accept one enum type, yet the
// ids they build carry only segment and index. Call 0 and script block 0 therefore have the same
// id, and the place where an id is used decides which table it means.
const HandlerEntry enemy_handlers[kEnemyHandlers] = {
    {handler<soldier_run>, false},
    {handler<soldier_hit>, false},
    {handler<soldier_wait>, false},
    {handler<rifle_bullet_end>, false},
    {handler<bullet_end>, false},
    {handler<shell_step>, false},
    {handler<shell_hit>, false},
    {handler<grenade_fly>, false},
    {handler<soldier_shadow_step>, false},
    {handler<soldier_shadow_thrown_step>, false},
    {handler<thrown_shadow_step>, false},
    {handler<thrown_shadow_fall_step>, false},
    {handler<grenade_mark_step>, false},
};

// The rifle bullet and the other bullets have separate step calls, 0 and 1, just as they have
// separate end handlers, 3 and 4.
const ScriptRoutine enemy_calls[kEnemyCalls] = {
    rifle_bullet_step_call, bullet_step_call, pellet_launch_call, shell_launch_call,
    explosion_sound_call,   soldier_throw_release, soldier_throw_done, soldier_landed_call,
    grenade_blast,          grenade_blast_on,      grenade_blast_off,
};

// Soldier scripts fill blocks 1 to 3, between the bullets at 0 and the grenades at 4.
const ScriptBlock enemy_scripts[kEnemyScriptBlocks] = {
    block_of(bullet_scripts.block),    block_of(soldier_scripts_a.block), block_of(soldier_scripts_b.block),
    block_of(soldier_scripts_c.block), block_of(grenade_scripts.block),   block_of(shadow_scripts.block),
};

// Four entry routines share three soldier blocks, so the letters do not pair one to one.
const SpawnRoutine enemy_spawners[kEnemySpawners] = {soldier_enter_a, soldier_enter_b, soldier_enter_c,
                                                     soldier_enter_d};

}  // namespace

const ObjectRoutines enemies_routines = {
    enemy_handlers, kEnemyHandlers, enemy_calls,    kEnemyCalls, enemy_scripts,
    kEnemyScriptBlocks, enemy_spawners, kEnemySpawners, nullptr,     0,
};

}  // namespace mira2
