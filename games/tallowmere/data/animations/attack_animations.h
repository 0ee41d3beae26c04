// The player attacks' animation tables: our own small set, in the form of
// player_animations.h (8-byte records, sequence n starting at record n, a
// sequence running on to its end code).
#pragma once
#include <cstdint>

namespace tallowmere {

enum AttackAnim : int {
    kAnimForwardShot,  // sequences 0, 4, 8 (the weapon kinds 0-2, 3-4, 5-7)
    kAnimShotFlight,   // 0-7 by weapon kind, one frame each
    kAnimShotVanish,   // 0
    kAnimShotBounce,   // 0
    kAnimWeapon,       // blades 0, 6, 12, 17; swing 33; hits 48 (class 0), 54 (class 1), volley hits 59-89
    kAnimVolleyShot,   // flights and hits: every sequence a multiple of 5 up to 90
    kAnimBolt,         // 0 fall and landing, 1 a hit (from its second frame)
    kAnimFountain,     // 0
    kAnimRock,         // 0-2 falling by variant, 3 and 13 landing
    kAttackAnims
};

// The host address of a table.
uint32_t attack_anim_table(AttackAnim which);

// The hit-box word of every frame of a table (an offset of the hit-box table).
uint16_t attack_anim_hitbox(AttackAnim which);

}  // namespace tallowmere
