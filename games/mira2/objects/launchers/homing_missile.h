// The homing missile that the launchers of other families fire from the
// spawn point: it flies left for 16 frames, then turns one direction step
// toward its target six times, 5 frames apart, and bursts after 120 frames
// or when shot.
#pragma once
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/mira2/framework/state/object_head.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

constexpr int16_t kParamHomingMissile = 524;
constexpr uint8_t kHomingMissileLife = 120;
constexpr uint8_t kHomingMissileStraight = 16;  // frames before the first turn
constexpr uint8_t kHomingMissileTurnGap = 4;    // the delay reloaded after a turn
constexpr uint8_t kHomingMissileTurns = 6;

struct [[gnu::may_alias]] HomingMissileWork {
    uint8_t life;
    uint8_t turn_delay;
    uint8_t turns_left;
    uint8_t unused;
    console::Ref32<const ObjectHead> target;
};

extern const ObjectDescriptor homing_missile_kind;
HomingMissileWork& homing_missile_work(GameObject& o);

// A missile at the spawn point (pool A; none when it is full), sound 42;
// null when none was made.
GameObject* homing_missile_spawn();
void homing_missile_spawn_record(const uint8_t* record);

void homing_missile_step(GameObject& o);
void homing_missile_hit(GameObject& o);
void homing_missile_burst(GameObject& o);

}  // namespace mira2
