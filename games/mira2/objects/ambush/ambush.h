// Ambush soldiers: a soldier hidden on the map, out of reach of normal
// shots, until the foremost player comes within its trigger distance; then
// it jumps out aiming and firing short bursts, and at the end of its jump it
// becomes an ordinary foot soldier of its type. A hidden companion picture
// beside it shows once it jumps.
#pragma once
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/mira2/framework/state/object_head.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

constexpr int16_t kParamAmbushCompanion = 990;
constexpr int16_t kParamAmbusher = 991;
constexpr int16_t kParamAmbushBullet = 992;
constexpr uint8_t kAmbusherJumped = 136;
constexpr uint8_t kAmbusherRetarget = 80;
constexpr uint8_t kAmbushBulletLife = 20;
constexpr int kAmbushCompanionDx = -19, kAmbushCompanionDy = 2;
constexpr int kAmbushDirectionMin = 10, kAmbushDirectionMax = 22;

struct [[gnu::may_alias]] AmbusherWork {
    uint8_t trigger;        // 64, 96 or 128 pixels
    uint8_t type_letter;    // 'A', 'B', 'C'
    uint8_t retarget_delay;
    uint8_t shots_left;
    uint8_t jumped;         // 136 once out
    uint8_t unused[3];
    console::Ref32<GameObject> companion;
    console::Ref32<const ObjectHead> target;
};
struct [[gnu::may_alias]] AmbushCompanionWork {
    console::Ref32<GameObject> ambusher;
};
struct [[gnu::may_alias]] AmbushBulletWork {
    uint8_t life;
};

AmbusherWork& ambusher_work(GameObject& o);

extern const ObjectDescriptor ambusher_kind, ambush_companion_kind, ambush_bullet_kind;
struct AmbushOffset {
    int8_t x, y;
};
// The muzzle by direction / 2.
extern const AmbushOffset ambush_muzzle_offsets[16];

// Spawn-list routines and their set-up: the companion, or null (nothing made).
void ambusher_spawn_a(const uint8_t* record);
void ambusher_spawn_b(const uint8_t* record);
void ambusher_spawn_c(const uint8_t* record);
GameObject* ambusher_init(uint8_t trigger, uint8_t score_kind, uint8_t letter);

// The largest x among players in state 128 (0 for the others), and the
// target choice by the low four bits of the random word's high byte.
int16_t ambush_foremost_x();
const ObjectHead* ambusher_choose_target();

// Handlers.
void ambusher_wait(GameObject& o);
void ambusher_hit(GameObject& o);
void ambusher_bullet_end(GameObject& b);
void ambusher_companion_step(GameObject& c);
void ambusher_fire(GameObject& o, int direction);

// Script calls.
void ambusher_aim_call(GameObject& o, ScriptPos pos);
void ambusher_become_a(GameObject& o, ScriptPos pos);
void ambusher_become_b(GameObject& o, ScriptPos pos);
void ambusher_become_c(GameObject& o, ScriptPos pos);
void ambusher_bullet_life_call(GameObject& b, ScriptPos pos);

}  // namespace mira2
