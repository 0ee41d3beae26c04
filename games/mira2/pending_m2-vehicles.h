// What the vehicles, items and emitters call of parts other groups write,
// with minimal stand-ins (pending_m2-vehicles.cpp) so that this tree builds
// and its tests run; the owners' definitions take their place.
#pragma once
#include <cstdint>

#include "games/mira2/framework/object_head.h"
#include "games/mira2/framework/player_state.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

// Object motion and the collision map (the probe point: position plus
// probe_dx, probe_dy). Non-zero when solid in either bank.
int8_t map_solid_at(const GameObject& a);
// 0x88 solid in bank 0 (out 0); 0 with out 0x88 solid in bank 1; 0 with out
// 0 open.
uint8_t map_block_at(const GameObject& a, uint8_t& out);
uint8_t map_block_at(const PlayerState& a, uint8_t& out);
// As map_block_at with shapes 25-31 open.
uint8_t map_block_at_low(const GameObject& a, uint8_t& out);
// a's blocking box against the players' contact boxes (1, out = the player)
// and the other pool-A objects' blocking boxes (a's state, out = the
// object); 0 when nothing is touched.
uint8_t box_find_contact(GameObject& a, ObjectHead*& out);

// The player shots' records and the weapons (the shots' group).
struct PlayerShot;
void player_weapon_step(PlayerState& player, PlayerShot* shots);
void mega_crash_check(PlayerState& player);

// The entry point where a player enters when nobody else is in the game
// (the players' entry; whole pixels).
void player_entry_point_set(int16_t x, int16_t y);

}  // namespace mira2
