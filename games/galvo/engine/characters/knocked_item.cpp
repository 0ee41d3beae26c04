// Effect type 40: the item a hit knocks off character 11. It flies away from
// the fighter's facing, bounces on the ground line with half its speed and
// is freed after 256 frames.
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/draw_register.h"
#include "games/galvo/engine/anim/motion.h"
#include "games/galvo/engine/characters/projectile_data.h"
#include "games/galvo/engine/characters/projectiles.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/objects/pools.h"

namespace galvo {

namespace {

constexpr int16_t kFlySpeed = 0x380, kRiseSpeed = 0x400, kGravity = 0x40;
constexpr int16_t kLifetime = 256;
constexpr int16_t kGround = 40;

void knocked_item_start(EffectObject* o) {
    o->state = 1;
    o->vx = o->facing == 0 ? kFlySpeed : int16_t(-kFlySpeed);
    o->ax = 0;
    o->vy = kRiseSpeed;
    o->ay = kGravity;
    effect_fields(o).timer = kLifetime;
    const FighterRecord* owner = o->owner.get();
    o->palette = owner != nullptr && owner->side == 1 ? 16 : 1;
    obj_anim_set(knocked_item_anim(), o);
}

}  // namespace

void knocked_item_routine() {
    EffectObject* o = hot_state().current_effect.get();
    if (o->state == 0) {
        knocked_item_start(o);
        return;
    }
    if (--effect_fields(o).timer == 0) {
        obj_free(o);
        return;
    }
    obj_move_accel(o);
    if (o->y_px() < kGround) {
        o->vy = int16_t(-o->vy >> 1);
        o->set_y_px(kGround + 1);
    }
    obj_anim_step(o);
    obj_draw_register(o);
}

}  // namespace galvo
