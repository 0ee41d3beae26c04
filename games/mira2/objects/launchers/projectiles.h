// The four-part projectile, a chain of four bullets that waits at a weapon's
// muzzle and leaves it one part after the other, and the back-blast puff a
// firing script blows out behind its object.
#pragma once
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

constexpr int16_t kParamProjectilePart = 520;  // 520-523, one a part
constexpr int16_t kParamBackblast = 525;
constexpr int kProjectileMuzzleReach = 16;  // pixels from the owner along the direction
constexpr int kBackblastReach = 16;         // pixels behind the object

struct [[gnu::may_alias]] ProjectilePartWork {
    console::Ref32<GameObject> owner;
};

extern const ObjectDescriptor projectile_part_kinds[4];
extern const ObjectDescriptor backblast_kind;

// The whole-pixel offset `reach` pixels along a direction 0-31.
void direction_offset(int direction, int reach, int& dx, int& dy);

// Four consecutive free pool-B slots, or null.
GameObject* pool_b_free4();
// The four parts at the owner's muzzle; nothing without four free slots.
void gun_turret4_spawn(int direction, GameObject& owner);
void projectile_part_follow(GameObject& o);
void projectile_release_call(GameObject& o, ScriptPos pos);

void backblast_call(GameObject& o, ScriptPos pos);
// A puff behind `object` heading away from `direction` (pool B, else A); the
// puff or null.
GameObject* backblast_spawn(int direction, const GameObject& object);
GameObject* backblast_spawn_a(int direction, const GameObject& object);
void backblast_init(GameObject& puff, int direction, const GameObject& object);

}  // namespace mira2
