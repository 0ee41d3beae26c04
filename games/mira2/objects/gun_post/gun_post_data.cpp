// The gun post's kinds, aim rule and muzzle offsets.
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/gun_post/gun_post.h"
#include "games/mira2/objects/gun_post/gun_post_scripts.h"

namespace mira2 {

namespace {

// The touch box is shifted by -16, the same distance as kGunPostTurretDx, so it lies where the
// turret stands; change the two together.
constexpr ObjectDescriptor base() {
    return ObjectKind(4, 0x81, emplacements_id(kGpBaseStep), emplacements_id(kGpBaseHit), gun_post_scripts.base)
        .attack(6).score(2).hp(1).touch(10, 10).shot(16, 10).touch_at(-16, 0).class_b(1);
}

// No hit points or boxes are set for the turret: damage goes through the base, whose hit routine
// removes it.
constexpr ObjectDescriptor turret() {
    return ObjectKind(5, 0x1D, kHandlerAnimStep, kHandlerAnimStep, gun_post_scripts.turret[8]).class_b(1);
}

}  // namespace

const OffsetPair gun_post_muzzle[16] = {
    {19, -3}, {17, 10},  {12, 11},  {8, 12},  {2, 11},  {-3, 10},  {-6, 5},   {-9, 2},
    {-9, 5},  {-9, -2},  {-6, -5},  {-3, -10}, {2, -11}, {8, -12},  {12, -11}, {17, -10},
};

const ObjectDescriptor gun_post_base_kind = base();
const ObjectDescriptor gun_post_turret_kind = turret();

// The muzzle table is part of the rule, so gun_post_aim needs to pass only the turret, its work
// area and this.
const TurretAimRule gun_post_rule = {5, 4, 176, 112, 0, ReloadOrder::kTestFirst, AlignRule::kCircular,
                                     ShotKind::kRifleBullet, gun_post_muzzle};

}  // namespace mira2
