// The hit tests of an object in play: against the players' shots and the
// mega crash's records (damage, brief immunity, destruction and the score
// award), then against the players themselves (pick-up, or damage to the
// shield, the ridden vehicle or the player's health). obj_post_move runs them
// on the object's test frame.
#pragma once
#include <cstdint>

#include "games/mira2/framework/state/player_state.h"
#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/objects/shots/player_shot.h"

namespace mira2 {

// The award tag of a player index (bits 6-7 of a score award).
constexpr uint8_t shot_tag_of(int player_index) {
    return static_cast<uint8_t>(player_index == 0 ? 0 : player_index == 1 ? 64 : 128);
}

// The shot tests (only in state 128) and then obj_touch_players: 1
// while the object stays in play (it has been entered in its draw list), 0
// when a shot destroyed it or a contact removed it.
int obj_shot_tests(GameObject& o);
// 1 go on testing, 0 the object was destroyed.
int obj_shot_test(GameObject& o, PlayerShot& shot, uint8_t tag);
int obj_shot_hit(GameObject& o, PlayerShot& shot, uint8_t tag);
// The contact test with the three players, then the draw-list entry; 0 when
// a contact removed the object (it is not drawn), else 1.
int obj_touch_players(GameObject& o);
// Player n (1-3) touched by the object: 1 go on, 0 the object was removed.
int obj_player_hit(int n, GameObject& o, PlayerState& player);

// The award of a destroyed object: its score kind (counted twice, as kind +
// 27, while cheat 0 is on in a real game) with the shooter's tag.
uint8_t kill_award(const GameObject& o, uint8_t tag);

}  // namespace mira2
