/*
 * Carries a projectile from a move's throw to the return of its record to the pool. The throw
 * copies the owner's position and facing into the record and links the two; the start then offsets
 * it and takes motion, boxes and animation by type. From there the type's flight callback runs on
 * each call until it changes the state. On the normal way out the owner's link is cleared one call
 * before the record is freed.
 */
#include "games/galvo/engine/characters/projectile_common.h"

#include "games/galvo/engine/characters/fighter_table.h"
#include "games/galvo/engine/characters/projectile_data.h"
#include "games/galvo/engine/characters/projectiles.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/vitality/projectile_runner.h"

namespace galvo {

namespace {

constexpr int kLowVariantDrop = 40;

// Colour by type: type 0 (and 5) flashes in palette 15 one throw in 127.
void projectile_colour(EffectObject* p, uint8_t type, const FighterRecord* owner) {
    const uint8_t side = owner != nullptr ? owner->side : 0;
    switch (type) {
    case 0:
    case 5: p->palette = random_byte() % 127 == 0 ? 15 : 14; break;
    case 1:
    case 2: p->palette = 15; break;
    case 3:
        p->own_palette = 1;
        p->palette = side == 0 ? 2 : 17;
        break;
    case 4:
        // With no owner, or with choice_flag set, the palette stays as the record came.
        if (owner != nullptr && owner->choice_flag == 0) {
            p->own_palette = 1;
            p->palette = side == 0 ? 3 : 18;
        }
        break;
    case 6:
        p->own_palette = 1;
        p->palette = 24;
        break;
    default: break;
    }
}

}  // namespace

EffectObject* current_projectile() { return hot_state().cur_projectile.get(); }

// Follows the side table word, the cell, the array and its list, testing each address for null
// before reading through it. Neither `array` nor `index` is range-checked, so both must fit the
// owner's data.
const AnimFrame8* projectile_anim(const EffectObject* p, uint8_t array, uint8_t index) {
    const FighterRecord* owner = p->owner.get();
    if (owner == nullptr) return nullptr;
    const uint32_t* cell = table_data<uint32_t>(owner->side, fighter_table_word::extra);
    if (cell == nullptr) return nullptr;
    const uint32_t* arrays = console::Ref32<const uint32_t>::from_raw(cell[0]).get();
    if (arrays == nullptr) return nullptr;
    const uint32_t* anims = console::Ref32<const uint32_t>::from_raw(arrays[array]).get();
    if (anims == nullptr) return nullptr;
    return console::Ref32<const AnimFrame8>::from_raw(anims[index]).get();
}

void projectile_start(EffectObject* p, uint8_t type) {
    const ProjectileKind& kind = projectile_kind(type);
    const FighterRecord* owner = p->owner.get();
    // Strengths are 0 to 2: the tables by strength have three entries.
    const uint8_t strength = p->sub_type > 2 ? 2 : p->sub_type;
    const bool low = type == 4 && effect_fields(p).variant != 0;
    p->state = kProjectileFlight;
    p->layer = 0;
    p->visible = 1;
    // The motion entry: 0 moves toward larger x.
    p->index = uint8_t(p->facing ^ 1);
    p->param = p->index;
    // The flights react once this turns negative; the straight types take -1 as a clash.
    p->vitality = 256;
    // Type 2 starts behind its owner: at x 200 with facing 1 it lands on 200 - 72 = 128.
    const int forward = type == 2 ? -kind.forward : kind.forward;
    p->set_x_px(p->x_px() + (p->facing == 1 ? forward : -forward));
    p->set_y_px(p->y_px() + kind.up - (low ? kLowVariantDrop : 0));
    p->motion = projectile_motion(type, strength);
    ProjectileFields& pf = projectile_fields(p);
    pf.hitbox_table = projectile_box_set(type, strength);
    for (int i = 0; i < 6; ++i) p->box_tables[i] = pf.hitbox_table->tables[i];
    pf.attack_data = projectile_attack_record(type);
    // Type 4's low variant takes animations 3 to 5, so strength 2 gives 5.
    const uint8_t index = uint8_t(type == 2 ? strength : low ? strength + 3 : strength);
    if (const AnimFrame8* anim = projectile_anim(p, kind.array, index)) obj_anim_set_table(p, anim);
    pf.hit_live = type == 2 ? 0 : 1;
    projectile_colour(p, type, owner);
}

void projectile_owner_release(EffectObject* p) {
    if (FighterRecord* owner = p->owner.get()) owner->own_projectile = nullptr;
}

// Runs one state a call. A flight that goes straight to release must clear the owner's link
// itself, because the last state only frees the record.
void projectile_states(uint8_t type, void (*flight)(EffectObject*)) {
    EffectObject* p = current_projectile();
    switch (p->state) {
    case kProjectileStart: projectile_start(p, type); break;
    case kProjectileFlight: flight(p); break;
    case kProjectileEnd:
        projectile_owner_release(p);
        p->state = kProjectileRelease;
        break;
    default: obj_free_pool8(p); break;
    }
}

// The state is not written here: the record must arrive in state 0, as a cleared one does, for the
// next run to start it.
void projectile_hand_over(EffectObject* p, FighterRecord& owner, uint8_t type, uint8_t strength) {
    p->in_use = 1;
    p->type = type;
    p->x = owner.x;
    p->y = owner.y;
    p->facing = owner.facing;
    p->owner = &owner;
    p->sub_type = strength;
    owner.own_projectile = p;
}

EffectObject* projectile_throw(FighterRecord& owner, uint8_t type, uint8_t strength) {
    EffectObject* p = obj_alloc_pool8();
    if (p != nullptr) projectile_hand_over(p, owner, type, strength);
    return p;
}

}  // namespace galvo
