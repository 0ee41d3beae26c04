// The gun post: a small base, destroyed by one hit, with a turret that swings
// toward a player and fires bursts of four aimed rifle bullets while it
// stands near the middle of the screen. Its soldier climbs out when the base
// is destroyed.
#pragma once
#include <cstdint>

#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/emplacements/turret_aim.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

constexpr int16_t kParamGunPostBase = 390, kParamGunPostTurret = 391;
constexpr int16_t kGunPostTurretDx = -16;

extern const ObjectDescriptor gun_post_base_kind, gun_post_turret_kind;
extern const TurretAimRule gun_post_rule;
extern const OffsetPair gun_post_muzzle[16];

// The base's turret, or null.
GameObject* gun_post_turret(const GameObject& base);

// The spawn-list routine: the turret, or null when nothing was placed.
GameObject* gun_post_place();
void gun_post_spawn(const uint8_t* record);
int gun_post_base_step(GameObject& base);
int gun_post_base_hit(GameObject& base);
void gun_post_aim(GameObject& turret, ScriptPos pos);

}  // namespace mira2
