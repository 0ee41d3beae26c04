// Effect type 79: character 1's extra arms. It follows its owner and shows
// the arms while the owner's frame carries the rapid punches' bits 0x7000:
// still arms, or arms drifting forward or back (with a puff of dust every
// 16 frames) by the owner's drift this frame.
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/draw_register.h"
#include "games/galvo/engine/characters/char1/char1.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/vitality/effect_spawners.h"

namespace galvo {

namespace {

constexpr int16_t kArmsBits = 0x7000;
constexpr int16_t kDustEvery = 16;
constexpr uint8_t kArmsBank = 0x85;  // the owner's side's sprite set

void arms_start(EffectObject* o, const FighterRecord& owner) {
    EffectFields& fx = effect_fields(o);
    o->state = 1;
    fx.step = 0;
    fx.timer = kDustEvery;
    o->bank = uint8_t(kArmsBank + (owner.side & 1));
    if (fx.variant != 0) {
        o->layer = 1;
    } else {
        o->own_palette = 1;
        o->layer = owner.side == 1 ? 5 : 4;
        o->palette = owner.side == 1 ? 16 : 1;
    }
}

// 0 nothing, 1 arms, 2 drifting toward the side the owner faces, 3 away.
uint8_t arms_kind(const FighterRecord& owner) {
    if ((owner.frame_flags() & kArmsBits) != kArmsBits) return 0;
    if (owner.drift_dir == 0) return 1;
    const bool to_larger_x = owner.drift_dir == 1;
    return to_larger_x == (owner.facing == 1) ? 2 : 3;
}

}  // namespace

void char1_arms_routine() {
    EffectObject* o = hot_state().current_effect.get();
    FighterRecord* owner = o->owner.get();
    if (owner == nullptr) return;
    if (o->state == 0) arms_start(o, *owner);
    if (!owner->active()) return;
    EffectFields& fx = effect_fields(o);
    o->x = owner->x;
    o->y = owner->y;
    o->facing = owner->facing;
    o->new_image = 1;
    const uint8_t kind = arms_kind(*owner);
    if (kind != o->sub_state) {
        o->sub_state = kind;
        fx.step = 0;
    }
    if (kind == 0) return;
    if (fx.step == 0) {
        fx.step = 1;
        fx.timer = kDustEvery;
        obj_anim_set(char1_arms_anim(kind - 1), o);
    }
    if (kind == 1) {
        obj_anim_step(o);
    } else {
        if (--fx.timer <= 0) {
            fx.timer = kDustEvery;
            effect77_spawn(owner, o);
        }
        if (owner->hit_stop == 0) obj_anim_step(o);
    }
    obj_draw_register(o);
}

}  // namespace galvo
