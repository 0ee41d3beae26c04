// The end of a boss: the boss-destroyed task of slot 5 explodes debris around
// the boss, waits for a living player and for a mega crash under way to end,
// hands the stage end to the stage flow (stage_clear in slot 0) and goes on
// exploding until the stage flow kills it.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

constexpr int16_t kParamBossDebris = 840;
constexpr int kBossDebrisBursts = 20;
constexpr int16_t kBossDestroyedSlot = 5;

extern const ObjectDescriptor boss_debris_kind;

// The boss's death: boss_focus and its spread set, the task started.
void boss_destroyed_start(GameObject& focus, uint8_t spread_x, uint8_t spread_y);

void boss_destroyed_task();
// One explosion at a random point of the box around boss_focus.
void boss_debris();
// Slot 0's task that runs the stage clear and the stages after it.
void boss_stage_clear_task();

}  // namespace mira2
