// The stage bosses' segment of the game's routine tables: the handlers,
// script call routines, script blocks, spawner and stage event of the heavy
// tank boss and the missile battery, by index (stage_bosses_ids.h).
#include "games/mira2/objects/segments/stage_bosses_ids.h"

#include "games/mira2/objects/bosses/heavy_boss.h"
#include "games/mira2/objects/bosses/heavy_boss_scripts.h"
#include "games/mira2/objects/bosses/missile_battery.h"
#include "games/mira2/objects/bosses/missile_battery_scripts.h"

namespace mira2 {

namespace {

// Indexes 0 to 13 belong to the tank and 14 to 19 to the battery and its missiles, as in
// StageBossesHandler. A handler added to the tank's part moves the battery's ids up by one, so
// enum and table must change together.
const HandlerEntry sb_handlers[kStageBossesHandlers] = {
    {handler<boss1_run>, false},
    {handler<boss1_hit>, false},
    {handler<boss1_front_gun_run>, false},
    {handler<boss1_part_follow>, false},
    {handler<boss1_turret_follow_a>, false},
    {handler<boss1_turret_follow_b>, false},
    {handler<boss1_plate_run>, false},
    {handler<boss1_hatch_follow_a>, false},
    {handler<boss1_hatch_follow_b>, false},
    {handler<boss1_rear_gun_run>, false},
    {handler<boss1_track_start>, false},
    {handler<boss1_track_run>, false},
    {handler<boss1_track_start_b>, false},
    {handler<boss1_track_run_b>, false},
    {handler<boss5_approach>, false},
    {handler<boss5_hit>, false},
    {handler<boss5_attack_scheduler>, false},
    {handler<missile_run>, false},
    {handler<missile_fuse>, false},
    {handler<missile_hit>, false},
};

// Lets one routine, boss1_signal_call, serve several script calls. A script routine receives only
// the object and the script position, not the index it was called by, so N carries that index in.
template <int N>
void signal(GameObject& o, ScriptPos pos) {
    boss1_signal_call(N, o, pos);
}

// The five signal rows fill indexes 2 to 6, and each must stand at the index it passes on:
// signal<kSbBoss1HatchLaunchSignal> is row 4 and hands over 4. In another row it would still
// report 4 while being reached through a different id.
const ScriptRoutine sb_calls[kStageBossesCalls] = {
    boss1_phase1_start,
    boss1_next_pattern,
    signal<kSbBoss1GunsHoldOn>,
    signal<kSbBoss1GunsHoldOff>,
    signal<kSbBoss1HatchLaunchSignal>,
    signal<kSbBoss1SideHoldOn>,
    signal<kSbBoss1SideHoldOff>,
    boss1_front_gun_aim,
    boss1_front_gun_smoke,
    boss1_wreck_smoke,
    boss1_turret_a_aim,
    boss1_turret_b_aim,
    boss1_flame_short,
    boss1_flame_long,
    boss1_turret_cooldown,
    boss1_rear_gun_aim,
    boss1_plate_slide,
    boss1_plate_slide_b,
    boss1_hatch_open,
    boss5_palette_step,
    boss5_wake,
    boss5_arm,
    boss5_launch,
    boss5_volley_done,
    missile_aim,
};

// The tank's scripts are block 0 and the battery's block 1, the latter also holding index 1 as
// kSbBlockBattery.
const ScriptBlock sb_scripts[kStageBossesBlocks] = {
    block_of(boss1_scripts.block),
    block_of(boss5_scripts.block),
};

// Only the battery is placed by a spawn record. The tank comes in through the event table below,
// so the two bosses are started by different kinds of id though both have index 0.
const SpawnRoutine sb_spawners[kStageBossesSpawners] = {spawn_boss5};
const EventRoutine sb_events[kStageBossesEvents] = {boss1_start};

}  // namespace

// Const objects are local to their file unless an extern declaration comes first, so the tables
// above stay private and are reached through the pointers given here.
const ObjectRoutines stage_bosses_routines = {
    sb_handlers, kStageBossesHandlers, sb_calls,    kStageBossesCalls,    sb_scripts,
    kStageBossesBlocks, sb_spawners, kStageBossesSpawners, sb_events, kStageBossesEvents,
};

}  // namespace mira2
