/*
 * Fills and reads the shared routine table. A character's start copies in the routines of its own
 * types, and a reader gets null for a type until that has happened.
 */
#include "games/galvo/engine/characters/projectile_table.h"

#include "games/galvo/engine/characters/projectiles.h"

namespace galvo {

ProjectileRoutine projectile_routine_table[kProjectileTypes];

namespace {

constexpr uint8_t kOwners[kProjectileTypes] = {0, 7, 7, 3, 9, 4, 5};

constexpr ProjectileRoutine kRoutines[kProjectileTypes] = {
    projectile0_routine, projectile1_routine, projectile2_routine, projectile3_routine,
    projectile4_routine, projectile5_routine, projectile6_routine,
};

}  // namespace

uint8_t projectile_type_owner(uint8_t type) { return type < kProjectileTypes ? kOwners[type] : 0xFF; }

// A character that owns nothing matches no entry and changes nothing, and a second start of the
// same character rewrites the same routines.
void character_projectiles_enter(uint8_t character) {
    for (int type = 0; type < kProjectileTypes; ++type)
        if (kOwners[type] == character) projectile_routine_table[type] = kRoutines[type];
}

ProjectileRoutine projectile_routine(uint8_t type) {
    return type < kProjectileTypes ? projectile_routine_table[type] : nullptr;
}

}  // namespace galvo
