// Ground shadows: small companion objects of pool C that draw the shadow
// under things that leave one: a foot soldier's, a flying grenade's ground
// mark, and the shadow of an enemy thrown into the air when a mega crash or
// a ramming kills it (killer 1). Each keeps a pointer to its owner and ends
// on its own when the owner is gone.
#pragma once
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

constexpr int16_t kParamSoldierShadow = 940;
constexpr int16_t kParamThrownShadow = 950;
constexpr int16_t kParamGrenadeMark = 910;

constexpr uint8_t kPoseSmall = 'S';
constexpr uint8_t kPoseLarge = 'L';
constexpr uint8_t kShadowLayer = 5;
constexpr uint8_t kShadowHidden = 255;

// A shadow's work: the owner's throw and burst bits seen last frame and the
// pose (soldier shadows), and the owner.
struct [[gnu::may_alias]] ShadowWork {
    uint8_t owner_stance;
    uint8_t unused[3];
    console::Ref32<GameObject> owner;
    uint8_t pose;
};

extern const ObjectDescriptor soldier_shadow_kind, thrown_shadow_kind, grenade_mark_kind;

// The small-shadow offsets from the soldier by heading / 2.
struct ShadowOffset {
    int8_t x, y;
};
extern const ShadowOffset small_shadow_offsets[16];

// A soldier's shadow: 1, or 0 when pool C is full.
int obj_attach_marker(GameObject& soldier);
// The hidden shadow that shows when the object is thrown up; null when pool C is full.
GameObject* obj_attach_shadow(GameObject& object);
// A grenade's ground mark at the spawn point, moving in the grenade's
// direction at its speed; null when pool C is full.
GameObject* obj_attach_guard(GameObject& grenade);

// Handlers.
void soldier_shadow_step(GameObject& shadow);
void soldier_shadow_thrown_step(GameObject& shadow);
void thrown_shadow_step(GameObject& shadow);
void thrown_shadow_fall_step(GameObject& shadow);
void grenade_mark_step(GameObject& mark);

void soldier_shadow_place(GameObject& shadow, GameObject& soldier);
void soldier_shadow_thrown(GameObject& shadow, GameObject& soldier);
void thrown_shadow_start(GameObject& shadow, GameObject& owner);
void shadow_end(GameObject& shadow);

}  // namespace mira2
