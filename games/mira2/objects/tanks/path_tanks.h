// The path tank: five consecutive pool-A objects. An invisible hull drives a
// fixed route of its script and carries the hit points, a second invisible
// object gives it a second hit box, and the hull picture, a turning turret
// and a top part follow it. The turret turns toward a player chosen at random
// two direction units at a time and fires volleys of four bullets; the
// destroyed tank throws out two dead crewmen.
#pragma once
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/objects/tanks/tank_parts.h"

namespace mira2 {

constexpr int16_t kParamPathHull = 620;  // then 621 second box, 622 picture, 623 turret, 624 top
constexpr int kSoundPathTank = 46;
constexpr int kPathTankRange = 76;
constexpr uint8_t kPathTankVolley = 4, kPathTankAimWait = 6;

// Every part keeps `hull`; the turret's own bytes come first (its `fired`
// byte is the fourth, where enemy_bullet_fire marks it), the top part's
// `top_anim` last.
struct [[gnu::may_alias]] PathTankWork {
    uint8_t aim_wait;
    uint8_t aim_dir;
    uint8_t volley_left;
    uint8_t fired;
    console::Ref32<const ObjectHead> gun_target;
    console::Ref32<GameObject> hull;
    uint32_t top_anim;  // 0 at start
};

extern const ObjectDescriptor path_hull_kinds[5];  // by route
extern const ObjectDescriptor path_box_kind, path_picture_kind, path_turret_kind, path_top_kind;
extern const BoxPair path_hull_box_offsets[16];
extern const BoxPair path_box_sizes[8];
extern const BoxPair path_muzzle_offsets[16];
// The hit points by players_in_game (1-3) and stage_number (0-5).
extern const uint16_t path_tank_hp[3][6];
uint16_t path_tank_hit_points();

PathTankWork& path_tank_work(GameObject& o);

// The first pool-A slot i (0-35) with slots i to i + 4 free, or null.
GameObject* five_free_slots();
void tank_route_1(const uint8_t* record);
void tank_route_2(const uint8_t* record);
void tank_route_3(const uint8_t* record);
void tank_route_4(const uint8_t* record);
void tank_route_5(const uint8_t* record);
void tank_init(GameObject* slots, const ObjectDescriptor& hull_kind);

void tank_hull_run(GameObject& o);
void tank_box_follow(GameObject& o);
void tank_boxes(GameObject& o, bool second);
void tank_hull_hit(GameObject& o);
void tank_picture_follow(GameObject& o);
void tank_top_follow(GameObject& o);
void tank_turret_follow(GameObject& turret, ScriptPos pos);
void tank_turret_aim(GameObject& turret, ScriptPos pos);

}  // namespace mira2
