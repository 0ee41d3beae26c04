// The wall gun: a heavy gun on a mount of the map that swings within the
// left half of the compass (directions 8 to 24) toward a player and now and
// then fires a slow missile that bursts after 32 frames. The breach variant
// also breaks a wall of the map when destroyed. The still decoration 440
// comes from the same stretch of stage data.
#pragma once
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/mira2/framework/state/object_head.h"
#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/objects/streaming/map_stamps.h"

namespace mira2 {

constexpr int16_t kParamWallGun = 450, kParamWallMissile = 451, kParamWallDecoration = 440;
constexpr uint8_t kWallGunPlain = 0, kWallGunBreach = 136;
constexpr uint8_t kWallGunReady = 136;
constexpr uint8_t kWallGunReload = 30;
constexpr uint8_t kWallMissileAge = 32;
constexpr int kWallGunFirst = 8, kWallGunLast = 24;
constexpr int16_t kBreachMapX = 1856, kBreachMapY = 112;

struct [[gnu::may_alias]] WallGunWork {
    console::Ref32<const ObjectHead> target;
    uint8_t shot_count;
    uint8_t reload;
    uint8_t ready;
    uint8_t variant;
    int16_t pivot_x, pivot_y;
};
WallGunWork& wall_gun_work(GameObject& gun);
// The missile's age in frames.
inline uint8_t& wall_missile_age(GameObject& m) { return m.area[0]; }

extern const ObjectDescriptor wall_gun_kind, wall_missile_kind, wall_decoration_kind;
extern const OffsetPair wall_gun_offset[9], wall_missile_offset[9];
extern const MapStampBlock wall_breach_stamp;

void wall_gun_spawn(const uint8_t* record);
void wall_gun_spawn_breach(const uint8_t* record);
void decoration_440_spawn(const uint8_t* record);
GameObject* wall_gun_init(uint8_t variant);

void wall_gun_retarget(GameObject& gun);
int wall_gun_step(GameObject& gun);
void wall_gun_turn_call(GameObject& gun, ScriptPos pos);
int wall_gun_hit(GameObject& gun);
int wall_missile_step(GameObject& missile);
int wall_missile_burst(GameObject& missile);

}  // namespace mira2
