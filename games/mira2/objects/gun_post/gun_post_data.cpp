// The gun post's kinds, aim rule and muzzle offsets.
#include "games/mira2/objects/gun_post/gun_post.h"
#include "games/mira2/objects/gun_post/gun_post_scripts.h"

namespace mira2 {

namespace {

constexpr ObjectDescriptor base() {
    ObjectDescriptor d{};
    d.state = kObjActive;
    d.anim_timer = 1;
    d.layer = 4;
    d.score_kind = 2;
    d.hp = 1;
    d.touch_w = d.touch_h = 10;
    d.touch_dx = -16;
    d.shot_w = 16;
    d.shot_h = 10;
    d.attack = 6;
    d.flags = 0x81;
    d.class_b = 1;
    d.handler_active = emplacements_id(kGpBaseStep);
    d.handler_other = emplacements_id(kGpBaseHit);
    d.script = gun_post_scripts.base;
    return d;
}

constexpr ObjectDescriptor turret() {
    ObjectDescriptor d{};
    d.state = kObjActive;
    d.anim_timer = 1;
    d.layer = 5;
    d.flags = 0x1D;
    d.class_b = 1;
    d.handler_active = d.handler_other = kHandlerAnimStep;
    d.script = gun_post_scripts.turret[8];
    return d;
}

}  // namespace

const OffsetPair gun_post_muzzle[16] = {
    {19, -3}, {17, 10},  {12, 11},  {8, 12},  {2, 11},  {-3, 10},  {-6, 5},   {-9, 2},
    {-9, 5},  {-9, -2},  {-6, -5},  {-3, -10}, {2, -11}, {8, -12},  {12, -11}, {17, -10},
};

const ObjectDescriptor gun_post_base_kind = base();
const ObjectDescriptor gun_post_turret_kind = turret();

const TurretAimRule gun_post_rule = {5, 4, 176, 112, 0, ReloadOrder::kTestFirst, AlignRule::kCircular,
                                     ShotKind::kRifleBullet, gun_post_muzzle};

}  // namespace mira2
