// The bastion boss of the second plane: an invisible core that carries the
// main hit box, moves by a program of scripts and moves scroll plane B with
// itself, so that the background picture is the boss; eighteen parts placed
// around the core every frame (plating, an armour zone, five turrets, a
// contact part); three phases of hit points, each ended with a damaged
// picture stamped into plane B; the shared gauge; at the end the
// boss-destroyed task.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/mira2/framework/state/object_head.h"
#include "games/mira2/objects/bosses/boss_gauge.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

// Entries of bastion_slots.
constexpr int kBastionCore = 0;
constexpr int kBastionFirstPlating = 1, kBastionPlatings = 11;
constexpr int kBastionArmour = 12;
constexpr int kBastionFirstTurret = 13, kBastionTurrets = 5;
constexpr int kBastionContact = 18;

constexpr int16_t kParamBastionCore = 780, kParamBastionPlating = 781, kParamBastionArmour = 782;
constexpr int16_t kParamBastionTurret0 = 783, kParamBastionContact = 788, kParamBastionSmoke = 789;
constexpr int16_t kParamBastionMissile = 790, kParamBastionCompanion = 791;
constexpr int16_t kParamBastionHeavyShell = 792, kParamBastionLightShell = 793;

// The core's work area; the gauge fields follow at byte 32.
struct [[gnu::may_alias]] BastionCoreWork {
    uint32_t phase_hp;   // the phase list's row (players 1-3 as 0-2) in bits 8-15, its entry below
    uint32_t phase_end;  // 1, 2 or 3: the phase-end routine of the phase
    uint8_t move_step;
    uint8_t flash_delay;
    uint8_t cleared[3];
    uint8_t one;
    int16_t saved_x, saved_y;  // bastion_save_pos
};
static_assert(sizeof(BastionCoreWork) <= kGaugeWorkOffset);

// A part's work area (entries 1-18); the turrets' fields follow.
struct [[gnu::may_alias]] BastionPartWork {
    uint16_t pose_table;  // the part's pose table (bastion_pose_tables)
    uint16_t pose;
    uint8_t saved_layer;
    uint8_t enabled;      // turrets: non-zero while the boss lives
    int16_t offset_x, offset_y;
    // Turrets.
    uint16_t aim_timer;
    uint8_t fire_enable;
    uint8_t fire_state;   // 2 choose a target, 1 wait, 0 firing
    uint16_t fire_wait;
    uint16_t shots_left;
    uint16_t fire_tick;
    int16_t fire_range;
    console::Ref32<const ObjectHead> turret_target;
    uint16_t pose_list;   // scripted turrets: the list, and the place in it
    uint16_t pose_place;
    uint16_t pose_period;
    uint16_t pose_timer;
};
static_assert(sizeof(BastionPartWork) <= 44);

// The shells' and the missile's work.
struct [[gnu::may_alias]] BastionShotWork {
    int16_t fire_range;
    uint8_t fuse;
    uint8_t unused;
    console::Ref32<GameObject> companion;  // the missile's
};

BastionCoreWork& bastion_core_work(GameObject& core);
BastionPartWork& bastion_part_work(GameObject& part);
BastionShotWork& bastion_shot_work(GameObject& shot);
GameObject* bastion_slot(int entry);

// A pose record: the script and the offsets from the core.
struct BastionPose {
    ScriptPos script;
    int16_t dx, dy;
};

// Tables.
extern const int16_t bastion_phase_hp[3][5];
extern const uint16_t bastion_gauge_limits[3][kGaugeLimitEntries];
extern const uint8_t bastion_move_sequence[32];
extern const std::array<uint8_t, 32> bastion_aim_table_a, bastion_aim_table_b;
extern const ObjectDescriptor bastion_core_kind, bastion_plating_kind, bastion_armour_kind;
extern const ObjectDescriptor bastion_turret_kinds[kBastionTurrets];
extern const ObjectDescriptor bastion_contact_kind, bastion_heavy_shell_kind, bastion_light_shell_kind;
extern const ObjectDescriptor bastion_missile_kind, bastion_companion_kind, bastion_smoke_kind;

// The stage event (1 done, 0 not yet) and its slots.
int bastion_spawn(const uint8_t* record);
bool bastion_find_slots();

// Handlers.
void bastion_core_run(GameObject& core);
void bastion_core_hit(GameObject& core);
void bastion_flash_on(GameObject& core);
void bastion_flash_off(GameObject& core);
void bastion_armour_hit(GameObject& zone);
void bastion_armour_dead(GameObject& zone);
void bastion_part_restore(GameObject& part);
void bastion_contact_restore(GameObject& part);
void part_still(GameObject& o);
void t1_aim_on(GameObject& turret);
void bastion_pose_list_run(GameObject& turret);
void bastion_aim_a(GameObject& turret);
void bastion_aim_b(GameObject& turret);
void bastion_aim_c(GameObject& turret);
void t0_fire(GameObject& turret);
void t1_fire(GameObject& turret);
void t34_fire(GameObject& turret);
void bastion_heavy_run(GameObject& shell);
void bastion_heavy_fuse(GameObject& shell);
void bastion_shell_burst(GameObject& shell);
void bastion_light_run(GameObject& shell);
void bastion_light_fuse(GameObject& shell);
void bastion_light_blast(GameObject& shell);
void bastion_drift(GameObject& missile);
void bastion_hatch_soldier(GameObject& o);

// Routines.
void bastion_flash_request();
void bastion_place_parts(GameObject& core);
void bastion_part_pose(GameObject& part);
void bastion_phase_1_end(GameObject& core);
void bastion_phase_2_end(GameObject& core);
void bastion_phase_3_end(GameObject& core);

// Script calls.
void bastion_next_move(GameObject& core, ScriptPos pos);
void bastion_arm_phase(GameObject& core, ScriptPos pos);
void bastion_save_pos(GameObject& core, ScriptPos pos);
void bastion_restore_pos(GameObject& core, ScriptPos pos);
// bastion_speed_0 .. _48 in their order: the speed classes they set.
constexpr int kBastionSpeedCalls = 13;
extern const uint8_t bastion_speed_values[kBastionSpeedCalls];
void bastion_speed_call(int which, GameObject& core, ScriptPos pos);
void bastion_pose_call(int pose, GameObject& part, ScriptPos pos);
void bastion_smoke_up(GameObject& o, ScriptPos pos);
void bastion_shove(GameObject& o, ScriptPos pos);
void bastion_script_still(GameObject& o, ScriptPos pos);

// The turret commands of the core's scripts.
enum BastionTurretCommand : int {
    kT0AimOn, kT0FireOn, kT0FireOff, kT1Poses, kT1FireOn, kT1FireOff, kT2PosesA, kT2PosesB, kT2Missile,
    kT3AimOn, kT4AimOn, kT3FireOn, kT3FireOff, kT4FireOn, kT4FireOff, kBastionTurretCommands,
};
void bastion_turret_command(int command, GameObject& o, ScriptPos pos);

}  // namespace mira2
