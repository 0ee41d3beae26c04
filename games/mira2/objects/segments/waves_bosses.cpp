// The waves-and-bosses group's segment of the game's routine tables: its
// handlers, script call routines, script blocks, spawners and event routines,
// by index (an id is waves_bosses_id(index); the indexes are named in
// waves_bosses_ids.h).
#include "games/mira2/objects/segments/waves_bosses_ids.h"

#include "games/mira2/objects/bosses/armour.h"
#include "games/mira2/objects/bosses/armour_scripts.h"
#include "games/mira2/objects/bosses/bastion.h"
#include "games/mira2/objects/bosses/bastion_scripts.h"
#include "games/mira2/objects/props/props.h"
#include "games/mira2/objects/waves/gunner_scripts.h"
#include "games/mira2/objects/waves/gunners.h"
#include "games/mira2/objects/waves/wave_scripts.h"
#include "games/mira2/objects/waves/waves.h"

namespace mira2 {

namespace {

// Entries follow WavesBossesHandler one for one. The size comes from the enum, so a forgotten
// entry does not stop the build: it shifts the later handlers and leaves a zeroed one at the end.
const HandlerEntry wb_handlers[kWavesBossesHandlers] = {
    {handler<wave_edge_check>, false},
    {handler<wave_wait_start>, false},
    {handler<bastion_core_run>, false},
    {handler<bastion_core_hit>, false},
    {handler<bastion_flash_on>, false},
    {handler<bastion_flash_off>, false},
    {handler<bastion_armour_hit>, false},
    {handler<bastion_armour_dead>, false},
    {handler<bastion_part_restore>, false},
    {handler<bastion_contact_restore>, false},
    {handler<part_still>, false},
    {handler<t1_aim_on>, false},
    {handler<bastion_pose_list_run>, false},
    {handler<bastion_aim_a>, false},
    {handler<bastion_aim_b>, false},
    {handler<bastion_aim_c>, false},
    {handler<t0_fire>, false},
    {handler<t1_fire>, false},
    {handler<t34_fire>, false},
    {handler<bastion_heavy_run>, false},
    {handler<bastion_heavy_fuse>, false},
    {handler<bastion_shell_burst>, false},
    {handler<bastion_light_run>, false},
    {handler<bastion_light_fuse>, false},
    {handler<bastion_light_blast>, false},
    {handler<bastion_drift>, false},
    {handler<bastion_hatch_soldier>, false},
    {handler<gunner_run>, false},
    {handler<gunner_hit>, false},
    {handler<gunner_shadow_run>, false},
    {handler<rocket_explode>, false},
    {handler<armour_wait_scroll>, false},
    {handler<armour_advance>, false},
    {handler<armour_hit>, false},
    {handler<armour_side_hit_upper>, false},
    {handler<armour_side_hit_lower>, false},
    {handler<armour_part_follow>, false},
    {handler<armour_gun_run>, false},
    {handler<armour_gun_salvo>, false},
    {handler<shell_fuse>, false},
    {handler<shell_burst>, false},
};

// The face number is the argument itself and starts at 14, so its table index is
// kWbGunnerFaceFirst + (F - 14). Face 16, for example, is at 49 + 2 = 51.
template <int F>
void face(GameObject& o, ScriptPos pos) {
    gunner_face(F, o, pos);
}

// N is the ordinal of the speed call, 0 to 12, which bastion_speed_call receives in place of a
// speed value.
template <int N>
void speed(GameObject& o, ScriptPos pos) {
    bastion_speed_call(N, o, pos);
}
template <int N>
void pose(GameObject& o, ScriptPos pos) {
    bastion_pose_call(N, o, pos);
}
// N is the command's number in BastionTurretCommand's order, so reordering that enum changes what
// the table entries do without any change here.
template <int N>
void turret(GameObject& o, ScriptPos pos) {
    bastion_turret_command(N, o, pos);
}

// Several enum values are reached by adding a run's length, so each run must keep its exact length
// and order. The speed calls take 13 to 25, the poses 26 to 28, the turret commands 32 to 46, and
// gunner_begin_attack follows at 32 + 15 = 47. scr_set_intangible is also in the troops table,
// where it has index 0; an id from one segment does not fit the other.
const ScriptRoutine wb_calls[kWavesBossesCalls] = {
    wave_step_release, wave_step_wait,       wave_step_ahead,         wave_step_pair,          wave_step_table,
    wave_wait_empty_call, wave_release_call, wave_release_below_call, wave_release_above_call,
    bastion_next_move, bastion_arm_phase, bastion_save_pos, bastion_restore_pos,
    speed<0>, speed<1>, speed<2>, speed<3>, speed<4>, speed<5>, speed<6>, speed<7>, speed<8>, speed<9>, speed<10>,
    speed<11>, speed<12>,
    pose<0>, pose<1>, pose<2>,
    bastion_smoke_up, bastion_shove, bastion_script_still,
    turret<0>, turret<1>, turret<2>, turret<3>, turret<4>, turret<5>, turret<6>, turret<7>, turret<8>, turret<9>,
    turret<10>, turret<11>, turret<12>, turret<13>, turret<14>,
    gunner_begin_attack, gunner_choose_target, face<14>, face<15>, face<16>, face<17>, face<18>,
    gunner_count_or_leave, gunner_branch_on_slot, gunner_speed_8, gunner_speed_12, gunner_show,
    gunner_show_shootable, gunner_shootable, gunner_layer_4, gunner_ground_check, gunner_splash_sound,
    rocket_fuse, gunner_dead, scr_set_intangible,
    armour_stamp_wreck, armour_stamp_track, armour_gun_aim,
};
// The lengths 15 and 13 are written out in the enum and in the list above. This stops the build
// when the bastion's own counts change, as a reminder to update both; it does not look at the
// table's entries.
static_assert(kBastionTurretCommands == 15 && kBastionSpeedCalls == 13);

// One block holds all the scripts of a group, so a script is addressed by its block's index and a
// byte offset inside the block.
const ScriptBlock wb_scripts[kWavesBossesBlocks] = {
    block_of(wave_scripts.block),
    block_of(bastion_scripts.block),
    block_of(gunner_scripts.block),
    block_of(armour_scripts.block),
};

// The bastion enters through a stage event, while the armoured boss is placed by a spawner, the
// last entry of the table below.
const EventRoutine wb_events[kWavesBossesEvents] = {bastion_spawn};

const SpawnRoutine wb_spawners[kWavesBossesSpawners] = {wave_edge_1, wave_edge_2, wave_edge_3, wave_edge_4,
                                                       armour_spawn};

}  // namespace

// Each table is followed by its count, and the order is handlers, calls, script blocks, spawners,
// events. Several counts are plain numbers of the same kind, so a swapped pair may go unnoticed by
// the compiler.
const ObjectRoutines waves_bosses_routines = {
    wb_handlers, kWavesBossesHandlers, wb_calls,    kWavesBossesCalls, wb_scripts,
    kWavesBossesBlocks, wb_spawners, kWavesBossesSpawners, wb_events, kWavesBossesEvents,
};

}  // namespace mira2
