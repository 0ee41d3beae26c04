// The bosses' words of the work block (GameState::bosses): the bastion's
// nineteen slots, and what the boss-destroyed task explodes around. 0 at the
// start of a cycle of play.
#pragma once
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

constexpr int kBastionSlots = 19;

struct BossWords {
    // 0 the core, 1-11 plating, 12 the armour zone, 13-17 turrets 0-4, 18 the
    // contact part.
    console::Ref32<GameObject> bastion_slots[kBastionSlots];
    console::Ref32<GameObject> boss_focus;  // the boss-destroyed task's centre
    uint8_t boss_spread_x, boss_spread_y;  // half the sides of its box, powers of 2
};

}  // namespace mira2
