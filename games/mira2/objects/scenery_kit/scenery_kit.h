// What the scenery families share: placing an object at the spawn point,
// running its active handler at once, the collapse test of the stage switch,
// the map position a spawn record holds, and a count of consecutive free
// pool-A slots.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

// A stamp's offset pair: x in the upper 16 bits, y in the lower.
constexpr uint32_t stamp_offsets(int x, int y) {
    return static_cast<uint32_t>(x) << 16 | static_cast<uint16_t>(y);
}

// The object at the spawn point plus (dx, dy).
void scenery_place(GameObject& o, int dx = 0, int dy = 0);
// The handler of the object's active state, run now (a hit that goes on
// with the frame); 1.
int scenery_run_active(GameObject& o);
// The stage switch is set and the object stands right of `line` (or on it,
// with `inclusive`): it is put into the destroyed state (state 32, hp 0).
bool scenery_collapse_due(GameObject& o, int line, bool inclusive);
// The map position of a spawn record (its first two 16-bit words); the
// object's home. Without a record, the spawn point.
void scenery_home_from_record(GameObject& o, const uint8_t* record);
// The first of `k` consecutive free pool-A slots, null if none.
GameObject* scenery_free_run(int k);
// Slot `i` of pool A counted from `o` (negative: before it); null outside
// the pool.
GameObject* scenery_neighbour(GameObject& o, int i);

}  // namespace mira2
