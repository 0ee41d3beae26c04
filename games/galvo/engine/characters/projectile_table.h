// The projectile routine table: one routine per projectile type, shared by
// both sides. Only the inits of the character that owns a type write its
// entry, so an entry holds once that character has started on either side;
// entries are never cleared.
#pragma once
#include <cstdint>

#include "games/galvo/engine/characters/fighter_table.h"

namespace galvo {

constexpr int kProjectileTypes = 7;

// Null while no owner of the type has started.
using ProjectileRoutine = void (*)();
extern ProjectileRoutine projectile_routine_table[kProjectileTypes];

// The character that owns a projectile type (0 to 6; 255 outside the
// table). Character 7 owns types 1 and 2; characters 1, 2, 6, 8, 10 and 11
// own none.
uint8_t projectile_type_owner(uint8_t type);

// An init's third step: enters the routines of the types `character` owns.
void character_projectiles_enter(uint8_t character);

// The routine of a type, or null when its entry is empty or the type is
// outside the table.
ProjectileRoutine projectile_routine(uint8_t type);

}  // namespace galvo
