// The three player records as the object code looks them up: a record
// pointer an object keeps, read safely, and the number of active players.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/objects/game_object.h"

namespace tallowmere {

// The claim byte of a player record: set to 1 by an enemy that takes the
// player as its target in the current frame; the players' frame clears it
// for every active player.
constexpr uint32_t kPlayerClaim = 95;

// A record pointer kept in an object, as a player record: one that names no
// player (never set, or damaged) reads as player 1's, and one inside a record
// as that record, so that no read leaves the three records.
uint32_t player_record_checked(uint32_t record);
// The sum of the three players' active bytes.
int active_players();
// The class (low bits of byte +54) as the five-entry tables index it: a
// class past 4 (never written by the game) reads as class 0.
inline int player_class_index(uint32_t record) {
    const int c = m68k_read_b(record + 54) & 7;
    return c < 5 ? c : 0;
}

}  // namespace tallowmere
