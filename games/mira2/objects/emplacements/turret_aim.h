// The aim-and-burst decision the game's gun turrets share: the armoured
// carrier's turret, the field gun, the armoured emplacement's turret, the gun
// emplacement's machine gun and the gun post. Each call of a turret's script
// makes one decision: between bursts a countdown runs, then a burst of shots
// starts at a freshly picked player; the turret turns two directions at a
// time toward its target and fires only when lined up and inside the screen
// box. The families differ only in the numbers of a TurretAimRule.
#pragma once
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/mira2/framework/state/object_head.h"
#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

// The aim fields, in order: the countdown between bursts, the last direction
// toward the target, the shots left in the burst, the fired mark (which
// enemy_bullet_fire sets to 84) and the target.
struct [[gnu::may_alias]] TurretAimWork {
    uint8_t reload;
    uint8_t aim;
    uint8_t shots_left;
    uint8_t fired;
    console::Ref32<const ObjectHead> target;
};
static_assert(sizeof(TurretAimWork) == 8);

// When the burst countdown is tested.
enum class ReloadOrder : uint8_t {
    kTestFirst,   // at 0 a burst starts, otherwise it counts down (the carrier's turrets)
    kCountFirst,  // a non-zero countdown counts down, and at 0 a burst starts
};
// When the turret counts as lined up.
enum class AlignRule : uint8_t {
    kByteDifference,  // the byte aim - direction is 0 or 1
    kCircular,        // the aim is within one direction either side
};
// What a shot is.
enum class ShotKind : uint8_t {
    kTurretBullet,  // enemy_bullet_fire (aim, range, turret); counted only when made
    kRifleBullet,   // rifle_bullet_fire (aim); always counted
};

struct TurretAimRule {
    uint8_t reload_after;  // the countdown a burst starts with
    uint8_t shots;         // shots a burst
    int16_t band_x;        // fires only while |x - 192| < band_x ...
    int16_t band_y;        // ... and |y - 128| < band_y
    int16_t range;         // the turret bullet's range
    ReloadOrder reload_order;
    AlignRule align;
    ShotKind shot;
    const OffsetPair* muzzle;  // 16 offsets, one per even direction
};

// The aim fields of a turret kept in its work area, and of one that keeps
// them in its work bytes (a turret that is also a rideable body).
TurretAimWork& turret_aim_area(GameObject& o);
TurretAimWork& turret_aim_bytes(GameObject& o);

// One decision: after it the caller plays the script of the turret's
// (possibly new) direction. Fires from the spawn point = the turret's
// position + the muzzle offset of its direction.
void turret_aim(GameObject& o, TurretAimWork& w, const TurretAimRule& rule);

// The offset of an even-direction table (16 entries) for `direction`.
const OffsetPair& offset_by_direction(const OffsetPair* table, uint8_t direction);

}  // namespace mira2
