// The rocket gunners: a soldier with a rocket launcher that walks in along
// its route script, chooses a target player, turns toward it within a
// leftward arc (facings 14-18), fires rockets with a launch flash, and walks
// off when a player comes close or its shots are spent. A shadow follows it.
// The wave controllers release them (waves.h); each gunner made for a
// controller writes its own address into its child word every frame.
#pragma once
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

constexpr int16_t kParamGunner = 800, kParamGunnerShadow = 801, kParamRocket = 802, kParamLaunchFlash = 803;
constexpr int kGunnerFirstFacing = 14, kGunnerFacings = 5;  // 14 down-left .. 18 up-left
constexpr uint8_t kNoFacing = 0xFF;
constexpr int16_t kShadowBehind = 22;
constexpr uint8_t kShadowExpiry = 10;
constexpr uint8_t kRocketFuseSteps = 13;

struct [[gnu::may_alias]] GunnerWork {
    console::Ref32<GameObject> shadow;
    console::Ref32<uint32_t> slot;  // the controller's child word, or none
    uint8_t wanted_facing, facing;
    uint8_t shots;
    uint8_t preset;        // the shot counter's start (255 in every variant)
    ScriptPos exit_script;
    int16_t distance;      // a player nearer than this to the gunner's left sends it off; 0 never
};

struct [[gnu::may_alias]] GunnerShadowWork {
    console::Ref32<GameObject> gunner;
    uint8_t gunner_alive;
    uint8_t stop_following;
    uint8_t expiry;
};

struct [[gnu::may_alias]] RocketWork {
    uint8_t fuse;
};

GunnerWork& gunner_work(GameObject& o);
GunnerShadowWork& gunner_shadow_work(GameObject& o);

extern const ObjectDescriptor gunner_kind, gunner_shadow_kind, rocket_kind, launch_flash_kind;

// The facing a direction (0-31) can be aimed with, or kNoFacing.
uint8_t gunner_facing_of(int direction);
// The target-choice table: 1 rightmost live player, 2 nearest in y, 3 random.
extern const uint8_t gunner_target_rules[8];

// Makes the gunner at spawn_x, spawn_y with its shadow; null when pool A or
// pool C is full (then nothing is made).
GameObject* gunner_spawn(uint32_t* slot);

// The spawner variants (wave routines; the stage's spawn list calls them
// with no slot).
void spawn_gunner_1(uint32_t* slot);
void spawn_gunner_2(uint32_t* slot);
void spawn_gunner_3(uint32_t* slot);
void spawn_gunner_4(uint32_t* slot);
void spawn_gunner_6(uint32_t* slot);
void spawn_gunner_7(uint32_t* slot);
void spawn_gunner_8(uint32_t* slot);
void spawn_gunner_9(uint32_t* slot);
void spawn_gunner_10(uint32_t* slot);
void spawn_gunner_11(uint32_t* slot);
void spawn_gunner_12(uint32_t* slot);
void spawn_gunner_13(uint32_t* slot);
void spawn_gunner_14(uint32_t* slot);
void spawn_gunner_15(uint32_t* slot);
void spawn_gunner_16(uint32_t* slot);
void spawn_gunner_17(uint32_t* slot);
void spawn_gunner_18(uint32_t* slot);
void spawn_gunner_19(uint32_t* slot);
// Variant v of the list above (0-17), for the tables.
void spawn_gunner_variant(int v, uint32_t* slot);
constexpr int kGunnerVariants = 18;

// Handlers.
void gunner_run(GameObject& o);
void gunner_hit(GameObject& o);
void gunner_shadow_run(GameObject& o);
void rocket_explode(GameObject& o);

// Script calls.
void gunner_begin_attack(GameObject& o, ScriptPos pos);
void gunner_choose_target(GameObject& o, ScriptPos pos);
void gunner_face(int facing, GameObject& o, ScriptPos pos);
void gunner_count_or_leave(GameObject& o, ScriptPos pos);
void gunner_branch_on_slot(GameObject& o, ScriptPos pos);
void gunner_speed_8(GameObject& o, ScriptPos pos);
void gunner_speed_12(GameObject& o, ScriptPos pos);
void gunner_show(GameObject& o, ScriptPos pos);
void gunner_show_shootable(GameObject& o, ScriptPos pos);
void gunner_shootable(GameObject& o, ScriptPos pos);
void gunner_layer_4(GameObject& o, ScriptPos pos);
void gunner_ground_check(GameObject& o, ScriptPos pos);
void gunner_splash_sound(GameObject& o, ScriptPos pos);
void rocket_fuse(GameObject& o, ScriptPos pos);
void gunner_dead(GameObject& o, ScriptPos pos);

// The rocket a gunner fires now at its facing, with its flash.
void gunner_fire(GameObject& o);

}  // namespace mira2
