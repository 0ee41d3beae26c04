// The 16-slot pool's runner and type table, and its type 10: a breakable
// object that its owner's attack breaks into debris (the roll call's
// companion of the actor: the even kind gives the vignette's caption too).
#include <initializer_list>

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/draw_register.h"
#include "games/galvo/engine/anim/motion.h"
#include "games/galvo/engine/battle/screen/screen_anims.h"
#include "games/galvo/engine/battle/props/props.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/battle/screen/screen_objects.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/hits/hit_resolution.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/sound/sound.h"

namespace galvo {

namespace {

int32_t source_of(const ObjectHead* o) { return int32_t(console::Ref32<const ObjectHead>(o).raw()); }

void pool16_none() {}

constexpr uint8_t kStageBank = 2;
constexpr uint8_t kBlowHold = 14;
constexpr uint8_t kSparkType = 32, kDebrisType = 192;

// The breakable's fields in its work area.
struct BreakableWork {
    uint8_t hitbox;  // 0: it can no longer be hit
    uint8_t motion;  // the motion entry it moves by
};

// Each kind's hit box (x, y, half width, half height), its motions (our
// data: standing still, a slow sway either way; the broken one falls) and
// its 16 colours (a wood ramp).
constexpr int8_t kHitBox[4] = {0, 24, 16, 24};
constexpr MotionStep kMotions[4] = {{0, 0}, {16, 0}, {-16, 0}, {0, -384}};
constexpr int kBrokenMotion = 3;
constexpr uint8_t kMotionPicks[16] = {0, 1, 0, 0, 1, 1, 0, 1, 1, 0, 2, 1, 0, 2, 1, 0};
constexpr uint8_t kPieceKinds[16] = {0, 4, 2, 3, 0, 1, 3, 2, 1, 4, 3, 2, 0, 1, 4, 2};
constexpr int kOddDebris = 20;
constexpr int kPaletteAt = 7 * kPaletteSetColours + 224;

bool odd(const EffectObject* o) { return (o->sub_type & 1) != 0; }

EffectObject* debris_spawn(const EffectObject* from, uint8_t sub_type, int32_t x, int32_t y) {
    EffectObject* d = obj_alloc();
    if (d == nullptr) return nullptr;
    d->in_use = 1;
    d->type = kDebrisType;
    d->sub_type = sub_type;
    d->step2 = 2;  // state 4: the breakable's own palette
    d->set_x_px(x);
    d->set_y_px(y);
    d->owner = from->owner;
    return d;
}

void breakable_start(EffectObject* o) {
    BreakableWork& w = effect_work<BreakableWork>(o);
    o->bank = kStageBank;
    w.hitbox = 1;
    o->set_x_px(288);
    o->set_y_px(40);
    o->facing = 1;
    o->vitality = 0;
    obj_anim_set(screen_anim(uint16_t(kBreakableImages + 16 * (o->sub_type & 1)), 1, 1, true), o);
    for (int i = 1; i < 16; ++i)
        source_palettes[kPaletteAt + i] = uint16_t(0x8000 | (2 * i & 31) | (3 * i / 2 & 31) << 5 | (i / 2) << 10);
    if (odd(o)) {
        w.motion = 0;
        o->layer = 0;
    } else {
        w.motion = kMotionPicks[random_byte() & 15];
    }
    o->state = 1;
    o->sub_state = 0;
}

void breakable_break(EffectObject* o) {
    BreakableWork& w = effect_work<BreakableWork>(o);
    const int32_t x = o->x_px(), y = o->y_px();
    if (!odd(o)) {
        // The three pieces of the caption (the roll call's caption type,
        // sub-types 0 to 2), then the two large pieces.
        for (uint8_t s = 0; s < 3; ++s)
            effect_spawn_at(kBreakablePieceType, s, x - 16, y + 24, o->owner.get());
        sound_play(source_of(o), 51, 0);
        for (uint8_t s : {uint8_t(5), uint8_t(6)}) {
            if (EffectObject* d = debris_spawn(o, s, x - 16, s == 5 ? y + 40 : y)) d->index = uint8_t(o->index ^ 1);
        }
        o->state = 2;
        return;
    }
    sound_play(source_of(o), 50, 0);
    for (int i = 0; i < kOddDebris; ++i)
        if (debris_spawn(o, kPieceKinds[random_byte() & 15], x, y + 45) == nullptr) break;
    w.hitbox = 0;
    w.motion = kBrokenMotion;
    o->sub_state = 2;
}

}  // namespace

// Types 0, 1, 3 and 7 the stages' static sprite and breakables, 4 and 5 the
// crate stage's items and crates, 6 the target, 9 the creatures; 8 and 11
// (the crate stage's reserved records) run nothing.
const Pool16Routine pool16_types[kPool16Types] = {
    pool16_static,      pool16_breakable_pair, pool16_none,      pool16_breakable_group, crate_item_run,
    crate_run,          special_target_run,    pool16_breakable_cluster, pool16_empty,   creature_run,
    pool16_breakable,   pool16_empty,          pool16_none,
};

void pool16_run() {
    for (EffectObject& o : screen_pool) {
        if (!o.in_use) continue;
        hot_state().current_effect = &o;
        o.edition = effects_rules();
        if (o.type < kPool16Types) pool16_types[o.type]();
    }
}

void obj16_run() { pool16_run(); }

bool breakable_hit_test(EffectObject* o) {
    auto* owner = reinterpret_cast<EffectObject*>(o->owner.get());
    if (owner == nullptr) return false;
    const uint8_t* attack = attack_box_of(owner);
    if (attack == nullptr) return false;
    const auto* a = reinterpret_cast<const int8_t*>(attack);
    const int32_t ax = owner->x_px() + (owner->facing == 1 ? -a[0] : a[0]);
    const int32_t hx = o->x_px() + (o->facing == 1 ? -kHitBox[0] : kHitBox[0]);
    const int32_t ay = owner->y_px() + a[1], hy = o->y_px() + kHitBox[1];
    const int32_t dx = ax - hx, dy = ay - hy;
    if ((dx < 0 ? -dx : dx) > a[2] + kHitBox[2] || (dy < 0 ? -dy : dy) > a[3] + kHitBox[3]) return false;
    if (effect_fields(owner).variant == 0) {
        box_a_centre = BoxPoint{int16_t(ax), int16_t(ay)};
        box_b_centre = BoxPoint{int16_t(hx), int16_t(hy)};
        if (EffectObject* spark = spark_at_contact(attack[kAttackStrength], o->owner.get(), owner->facing, owner->layer))
            spark->type = kSparkType;
    }
    sound_play(source_of(owner), attack[kAttackSound], 0);
    o->vitality = -1;
    if (effect_fields(owner).variant != 0) owner->vitality = -1;
    o->index = owner->index;
    o->hit_stop = kBlowHold;
    owner->hit_stop = kBlowHold;
    return true;
}

void pool16_breakable() {
    EffectObject* o = current_effect();
    BreakableWork& w = effect_work<BreakableWork>(o);
    switch (o->state) {
    case 0: breakable_start(o); return;
    case 1:
        if (o->sub_state == 0) {
            if (w.hitbox != 0 && breakable_hit_test(o)) o->sub_state = 1;
        } else if (o->sub_state == 1) {
            if (o->hit_stop > 0) {
                --o->hit_stop;
            } else {
                breakable_break(o);
                if (o->state != 1) return;
            }
        }
        obj_move_table_apply(o, kMotions, int8_t(w.motion < 4 ? w.motion : 0));
        if (o->sub_state == 2 && o->y_px() < -64) {
            obj_free16(o);
            return;
        }
        obj_draw_register(o);
        return;
    default: obj_free16(o); return;
    }
}

}  // namespace galvo
