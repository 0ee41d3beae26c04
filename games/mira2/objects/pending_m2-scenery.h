// Routines the scenery families call that other parts of the game write;
// minimal stand-ins (pending_m2-scenery.cpp) until those parts are in.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

// A blinking weak-point marker at the spawn point (pool A); null when the
// pool is full.
GameObject* spawn_blink_marker();

// The gunner-wave column controllers, made in the slot their caller gives
// (params 813 and 814, at the spawn point + (44, -256) and + (44, 304)).
void wave_column_a(GameObject& slot);
void wave_column_b(GameObject& slot);
// Their work area's fields that the scroll gate changes: the mode byte
// (wave_active) and the distance word (wave_depth, 16 bits).
constexpr int kWaveActiveByte = 0;
constexpr int kWaveDepthOffset = 8;

// The boss-destroyed task (slot 5) and what it reads: the boss it bursts
// around and the spread of its bursts (the work block's words of the boss
// gauge's part).
void boss_destroyed_task();
struct PendingBossFocus {
    GameObject* boss_focus;
    uint8_t boss_spread_x, boss_spread_y;
};
extern PendingBossFocus pending_boss_focus;

}  // namespace mira2
