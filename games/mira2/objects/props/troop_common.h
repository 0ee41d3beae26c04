// Small steps the troops group's families share: placing an object at whole
// pixels or at the spawn point, the 16.16 form of whole pixels, and a call
// routine's way on to the command behind it.
#pragma once
#include <cstdint>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/objects/engine/fixed_pixels.h"
#include "games/mira2/objects/engine/scripts.h"

namespace mira2 {


inline void troop_place(GameObject& o, int x, int y) {
    o.head.x = fixed_pixels(x);
    o.head.y = fixed_pixels(y);
}
inline void troop_place_at_spawn(GameObject& o) { troop_place(o, game_state.world.spawn_x, game_state.world.spawn_y); }
inline void troop_spawn_point_set(int x, int y) {
    game_state.world.spawn_x = static_cast<int16_t>(x);
    game_state.world.spawn_y = static_cast<int16_t>(y);
}

// The object a work area names, while its slot still holds that kind of
// object (a slot freed and taken by another object is not it any more).
inline GameObject* troop_live(GameObject* o, int16_t param) {
    return o && o->head.state != kObjFree && o->head.param == param ? o : nullptr;
}
inline GameObject* troop_live(GameObject* o, int16_t param_a, int16_t param_b) {
    GameObject* a = troop_live(o, param_a);
    return a ? a : troop_live(o, param_b);
}

// players_in_game as an index 0-2 of the tables by players (0 players read as 1).
inline int troop_players_index() {
    const int n = game_state.flow.players_in_game;
    return n < 1 ? 0 : n > 3 ? 2 : n - 1;
}
// The stage index 0-5 of the tables by stage (stage 6 reads stage 5's entry).
inline int troop_stage_index() {
    const int s = game_state.flow.stage_number;
    return s > 5 ? 5 : s;
}

}  // namespace mira2
