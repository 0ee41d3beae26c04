// The heavy tank: five pool-A slots (an invisible front hull with the logic
// and the front hit box, an invisible rear hull sharing its hit points with
// the rear box, the drawn drive section, a turret that fires shells and the
// turret's barrel that fires bullets). It faces up or down the screen and
// steps vertically toward a player; three variants break through walls by
// stamping broken cells into plane A. Its hit points grow with the players
// and the stage.
#pragma once
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/mira2/framework/state/object_head.h"
#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/objects/streaming/map_stamps.h"
#include "games/mira2/objects/tanks/tank_parts.h"

namespace mira2 {

constexpr int16_t kParamHeavyFront = 540;  // then 541 rear, 542 drive, 543 turret, 544 barrel
constexpr uint8_t kHeavyForward = 78, kHeavyBackward = 66;
constexpr uint8_t kHeavyArmed = 66;        // the front hull's wall-breaking mark
constexpr uint8_t kHeavyShellReady = 83;   // the turret's
constexpr uint8_t kHeavyTurretRetarget = 120;
constexpr uint8_t kHeavyBarrelShots = 4, kHeavyBarrelWait = 6;
constexpr int kHeavyBarrelRange = 76;
constexpr uint32_t kHeavyWallMask = 0xFFFF03FF;

// The work of every part. Front hull: move_mark, step_pos, armed. Turret:
// retarget_timer, aim_dir, armed. Barrel: salvo_timer, aim_dir, shots_left,
// its fired byte (the fourth). `owner`: the front hull (the barrel's, the
// turret).
struct [[gnu::may_alias]] HeavyTankWork {
    uint8_t b0, b1, b2, b3;
    console::Ref32<const ObjectHead> target;
    console::Ref32<GameObject> owner;
};

using HeavyBox = BoxPair;

extern const ObjectDescriptor heavy_front_kinds[8];
extern const ObjectDescriptor heavy_rear_kind, heavy_drive_kind, heavy_turret_kind, heavy_barrel_kind;
extern const HeavyBox heavy_front_offsets[8], heavy_rear_offsets[8], heavy_box_sizes[8];
extern const HeavyBox heavy_barrel_muzzles[16];
// The front hull's hit points by players_in_game (1-3) and stage_number (0-5).
extern const uint16_t heavy_tank_hp[3][6];
uint16_t heavy_tank_hit_points();
// The broken walls' stamps (our stage art): the first serves walls a and b.
extern const MapStampBlock heavy_wall_stamp_a, heavy_wall_stamp_c;

HeavyTankWork& heavy_work(GameObject& o);
GameObject* heavy_owner(GameObject& o);

GameObject* heavy_tank_free5();
void heavy_tank_spawn_1(const uint8_t* record);
void heavy_tank_spawn_2(const uint8_t* record);
void heavy_tank_spawn_3(const uint8_t* record);
void heavy_tank_spawn_4(const uint8_t* record);
void heavy_tank_spawn_5(const uint8_t* record);
void heavy_tank_spawn_6(const uint8_t* record);
void heavy_tank_spawn_7(const uint8_t* record);
void heavy_tank_spawn_8(const uint8_t* record);
void heavy_tank_build(GameObject* slots, const ObjectDescriptor& front_kind);

void heavy_tank_step(GameObject& o);
void heavy_tank_step_breaker_a(GameObject& o);
void heavy_tank_step_breaker_b(GameObject& o);
void heavy_tank_step_breaker_c(GameObject& o);
void heavy_tank_break_wall_a();
void heavy_tank_break_wall_b();
void heavy_tank_break_wall_c();
void heavy_tank_rear_step(GameObject& o);
void heavy_tank_boxes(GameObject& o, const HeavyBox* offsets);
void heavy_tank_hit(GameObject& o);
void heavy_tank_drive_step(GameObject& o);
void heavy_tank_turret_step(GameObject& o);
void heavy_tank_barrel_step(GameObject& o);

// Script calls.
void heavy_tank_face_down(GameObject& o, ScriptPos pos);
void heavy_tank_face_up(GameObject& o, ScriptPos pos);
void heavy_tank_track(GameObject& o, ScriptPos pos);
void heavy_tank_wait_a(GameObject& o, ScriptPos pos);
void heavy_tank_wait_b(GameObject& o, ScriptPos pos);
void heavy_tank_arm(GameObject& o, ScriptPos pos);
void heavy_tank_blast_high(GameObject& o, ScriptPos pos);
void heavy_tank_blast_high_b(GameObject& o, ScriptPos pos);
void heavy_tank_blast_huge(GameObject& o, ScriptPos pos);
void heavy_tank_parts_hide(GameObject& o, ScriptPos pos);
void heavy_tank_parts_show(GameObject& o, ScriptPos pos);
void heavy_tank_turret_aim(GameObject& o, ScriptPos pos);
void heavy_tank_gun_aim(GameObject& o, ScriptPos pos);

}  // namespace mira2
