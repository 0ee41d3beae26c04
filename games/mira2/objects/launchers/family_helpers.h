// Small steps the launchers' and the tanks' families share: placing an
// object at the spawn point or at an offset from another, the countdowns of
// their timers, and the horizontal nearness of a player.
#pragma once
#include <cstdint>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/objects/engine/fixed_pixels.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

// The object at the spawn point (spawn_x, spawn_y).
inline void place_at_spawn_point(GameObject& o) {
    o.head.x = fixed_pixels(static_cast<uint16_t>(game_state.world.spawn_x));
    o.head.y = fixed_pixels(static_cast<uint16_t>(game_state.world.spawn_y));
}

// The object at `base` + (dx, dy) pixels.
inline void place_at_offset(GameObject& o, const ObjectHead& base, int dx, int dy) {
    o.head.x = static_cast<int32_t>(static_cast<uint32_t>(base.x) + static_cast<uint32_t>(fixed_pixels(dx)));
    o.head.y = static_cast<int32_t>(static_cast<uint32_t>(base.y) + static_cast<uint32_t>(fixed_pixels(dy)));
}

// The spawn point at `base` + (dx, dy) pixels.
inline void spawn_point_at(const ObjectHead& base, int dx, int dy) {
    game_state.world.spawn_x = static_cast<int16_t>(whole_pixels(base.x) + dx);
    game_state.world.spawn_y = static_cast<int16_t>(whole_pixels(base.y) + dy);
}

// A timer's frame: one less unless it is 0 already; true when it is 0.
inline bool countdown(uint8_t& timer) {
    if (timer != 0) --timer;
    return timer == 0;
}

// |a - b| of two 16-bit whole-pixel values, as the families compare them.
inline uint16_t abs_diff16(int32_t a, int32_t b) {
    const int16_t d = static_cast<int16_t>(a - b);
    return static_cast<uint16_t>(d < 0 ? -d : d);
}

// The obj's slot is in use (not free).
inline bool slot_used(const GameObject* o) { return o && o->head.state != kObjFree; }

}  // namespace mira2
