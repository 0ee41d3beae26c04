// The twin-gun bunker: a fixed target in three consecutive pool-A slots (the
// bunker and its two gun turrets), each gun covering its own sector toward
// the left and firing bursts of up to three bullets whose range fits the
// distance to its target; and the two still decorations the spawn list
// places.
#pragma once
#include <cstdint>

#include "games/mira2/framework/state/object_head.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

constexpr int16_t kBunkerParam = 270;
constexpr int16_t kGun1Param = 271;
constexpr int16_t kGun2Param = 272;
constexpr int16_t kBurstParam = 273;
constexpr int16_t kDecorationParam = 280;

// A gun's work bytes, in order: aim, shots_left, retarget, fired (which
// enemy_bullet_fire sets), then the owner (the bunker; the bunker names
// itself) and the target, 32-bit references.
enum GunWorkByte : int { kGunAim, kGunShotsLeft, kGunRetarget, kGunFired };
GameObject* gun_owner(const GameObject& o);
void gun_owner_set(GameObject& o, GameObject* owner);
const ObjectHead* gun_target(const GameObject& o);
void gun_target_set(GameObject& o, const ObjectHead* target);

// Spawn-list routines: the bunker in its first or second picture; a still
// decoration.
void bunker_spawn_1(const uint8_t* record);
void bunker_spawn_2(const uint8_t* record);
void decoration_spawn_1(const uint8_t* record);
void decoration_spawn_2(const uint8_t* record);
// Places the bunker and its guns from `bunker` (the first of three free
// slots); gives gun 2's target.
const ObjectHead* bunker_init(GameObject* bunker, const ObjectDescriptor& d);
void decoration_init(GameObject& o, const ObjectDescriptor& d);

int bunker_step(GameObject& o);
int bunker_hit(GameObject& o);
// A burst of the destruction script at the bunker + (dx, dy); the script goes on.
void bunker_burst_at(GameObject& o, ScriptPos pos, int16_t dx, int16_t dy);
void bunker_burst_call_1(GameObject& o, ScriptPos pos);  // (32, 0)
void bunker_burst_call_2(GameObject& o, ScriptPos pos);  // (-40, -8)
void bunker_burst_call_3(GameObject& o, ScriptPos pos);  // (-8, -24)
void bunker_burst_call_4(GameObject& o, ScriptPos pos);  // (-8, 24)
// A pool-B explosion at the spawn point, with sound 56.
void burst_273_spawn();

int bunker_gun1_step(GameObject& o);
int bunker_gun2_step(GameObject& o);
void bunker_gun1_retarget(GameObject& o);
void bunker_gun2_retarget(GameObject& o);
void bunker_gun1_aim(GameObject& o, ScriptPos pos);
void bunker_gun2_aim(GameObject& o, ScriptPos pos);
void bunker_gun1_raise_call(GameObject& o, ScriptPos pos);
void bunker_gun2_raise_call(GameObject& o, ScriptPos pos);

// The range class 0-7 of the distance between a and b: 7 at |dx| >= 384 or
// |dy| >= 256, else table[(|dx| AND 0xFFF0) + |dy| / 16] (24 rows of 16).
int range_class16(const ObjectHead& a, const ObjectHead& b, const uint8_t* table);

// The gun's class table and the bullet range of each class.
extern const uint8_t* const bunker_class_table;  // 24 x 16
extern const uint8_t bunker_class_ranges[8];

}  // namespace mira2
