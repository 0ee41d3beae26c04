// The enemy tank: four pool-A slots used together (the hull, a crew figure
// riding in it, the rear section and an invisible hatch marker). The hull
// drives toward a player, turns toward it and fires pairs of homing missiles;
// the boardable variant leaves a wreck a player can board. Also the three
// exhaust-rate calls of the grenadier's step lists.
#pragma once
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/mira2/framework/state/object_head.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

constexpr int16_t kParamTankHull = 860;
constexpr int16_t kParamTankCrew = 861;
constexpr int16_t kParamTankRear = 862;
constexpr int16_t kParamTankHatch = 863;
constexpr int16_t kParamTankSmoke = 864;
constexpr int16_t kParamTankMissile = 850;
constexpr int16_t kParamTankTrail = 851;

constexpr uint16_t kTankEntryHp = 10000;
constexpr uint16_t kTankHp = 16;
constexpr uint8_t kTankBoardable = 80;
constexpr uint8_t kTankCrewOut = 68;
constexpr uint8_t kTankWrecked = 83;
constexpr uint8_t kTankRetarget = 60, kTankHeadingGap = 16, kTankDriveGap = 10;
constexpr uint8_t kTankFireGap = 12, kTankFireReload = 120;
constexpr uint8_t kTankProbeGap = 3, kTankProbeAfterTurn = 30;
constexpr int kTankHoldFireRange = 48;  // a target nearer on x or on y is not fired at
constexpr int kTankMissileLimit = 2;    // no tank fires while more are alive
constexpr int16_t kTankBox = 18;
constexpr uint8_t kTankBoardKind = 18;  // contact kind: boarding vehicle C
constexpr int kSoundTankHit = 47;
constexpr int kSoundTankMissile = 42;

// The work of every tank part; the hull uses all of it, the other parts only
// `owner`.
struct [[gnu::may_alias]] TankWork {
    uint8_t retarget_timer;
    uint8_t heading_timer;
    uint8_t drive_timer;
    uint8_t fire_timer;
    uint8_t probe_timer;
    uint8_t crew_mark;
    uint8_t boardable;
    uint8_t heading;
    uint8_t wrecked_mark;
    uint8_t unused[3];
    console::Ref32<const ObjectHead> target;
    console::Ref32<GameObject> owner;  // the hull
};

struct [[gnu::may_alias]] TankMissileWork {
    uint8_t delay;
    uint8_t corrections;
    uint8_t unused[2];
    console::Ref32<const ObjectHead> target;
};

constexpr uint8_t kMissileDelay = 24, kMissileCorrections = 6, kMissileCorrectionGap = 10;

extern const ObjectDescriptor tank_hull_kinds[3];  // A boardable, A plain, B
extern const ObjectDescriptor tank_crew_kind, tank_rear_kind, tank_hatch_kind, tank_smoke_kind;
extern const ObjectDescriptor tank_missile_kind, tank_trail_kind;

TankWork& tank_work(GameObject& o);
TankMissileWork& tank_missile_work(GameObject& o);
GameObject* tank_owner(GameObject& o);

// Tables by heading / 2.
struct TankOffset {
    int16_t dx, dy;
};
extern const TankOffset tank_probe_offsets[16];
extern const TankOffset tank_crew_offsets[16];
// The two launch points beside the hull for a heading.
void tank_launch_offsets(int heading, TankOffset out[2]);
TankOffset tank_rear_offset(int heading);

// Spawners.
void tank_spawn_a(const uint8_t* record);
void tank_spawn_b(const uint8_t* record);
void tank_spawn_a_guarded(const uint8_t* record);
void tank_spawn_b_guarded(const uint8_t* record);
GameObject* tank_spawn_free4();
void tank_build(GameObject* slots, const ObjectDescriptor& hull_kind);

// The hull.
void tank_hull_step(GameObject& o);
void tank_hull_damage(GameObject& o);
void tank_wreck_step(GameObject& o);
void tank_smoke();
void tank_aim(GameObject& o, ScriptPos pos);
void tank_go(GameObject& o, ScriptPos pos);
void tank_leave(GameObject& o, ScriptPos pos);
// The parts.
void tank_crew_step(GameObject& o, ScriptPos pos);
void crew_ground_check(GameObject& o, ScriptPos pos);
void tank_rear_step(GameObject& o);
void tank_hatch_step(GameObject& o);
void tank_hatch_open(GameObject& o);

// The homing missiles (tank_missiles.cpp).
GameObject* missile_launch(int direction);
void missile_step(GameObject& o);
void tank_missile_hit(GameObject& o);
void missile_explode(GameObject& o);
void missile_trail(GameObject& o, ScriptPos pos);
GameObject* trail_spawn(const GameObject& missile);
GameObject* trail_spawn_pool_a(const GameObject& missile);
void trail_init(GameObject& puff, const GameObject& missile);

// The grenadier's exhaust rates: its smoke mask 0, 3 or 7.
void exhaust_rate_off(GameObject& o, ScriptPos pos);
void exhaust_rate_4(GameObject& o, ScriptPos pos);
void exhaust_rate_8(GameObject& o, ScriptPos pos);

}  // namespace mira2
