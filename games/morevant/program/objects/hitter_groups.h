// The player's hitter groups: group A (slots 1-10, their own free list) and
// group B (slots 11-18 from $0707, counted free in $1447): group B reset,
// and the player's hitters cleared at a special move (the groups' slot
// taking is ../combat/group_slots.h's).
#pragma once
#include <cstdint>

#include "games/morevant/program/combat/group_slots.h"

namespace morevant {

constexpr uint32_t kGroupBFirst = 0x0707;
constexpr int kGroupBSlots = 8;

// $1447 = 8, $14E7 = 0, the eight group B slots cleared.
void xr_clear_group_b();
// Group B reset unless $14F7 is set (then $14F7 = 0); every occupied group A
// slot given back to the group A list.
void xr_clear_player_hitters();

}  // namespace morevant
