/*
 * Starts projectile types 3 and 4 by running the engine's common start and then overriding palette
 * or animation, an order that lets the later values stand. The init functions put the routines
 * into the engine's table, which is indexed by type alone, so both sides share a slot. From there
 * a routine takes the start state itself and passes every other state to the engine.
 */
#include "games/qv2/program/characters/projectile_starts.h"

#include "games/qv2/program/characters/hum3_pad.h"

#include "games/galvo/engine/characters/char3/char3.h"
#include "games/galvo/engine/characters/char9/char9.h"
#include "games/galvo/engine/characters/projectile_common.h"
#include "games/galvo/engine/characters/projectile_data.h"
#include "games/galvo/engine/characters/projectile_table.h"
#include "games/galvo/engine/characters/projectiles.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/vitality/projectile_runner.h"

namespace qv2 {
namespace {

constexpr uint8_t kType3 = 3, kType4 = 4;

uint8_t owner_side(const galvo::EffectObject* p) {
    const galvo::FighterRecord* owner = p->owner.get();
    return owner != nullptr ? owner->side : 0;
}

}  // namespace

void projectile3_start(galvo::EffectObject* p) {
    galvo::projectile_start(p, kType3);
    p->own_palette = 1;
    p->palette = owner_side(p) == 0 ? 1 : 16;
}

void projectile4_start(galvo::EffectObject* p) {
    // Read before projectile_start runs, so the choice rests on the variant set at launch.
    const bool kick = galvo::effect_fields(p).variant != 0;
    galvo::projectile_start(p, kType4);
    if (kick) {
        // The punch's entry of the same strength (the engine's start took
        // the kick set, three entries further on).
        const uint8_t strength = p->sub_type > 2 ? 2 : p->sub_type;
        // With no entry found, the animation set by the engine's start stays.
        if (const galvo::AnimFrame8* anim = galvo::projectile_anim(p, galvo::projectile_kind(kType4).array, strength))
            galvo::obj_anim_set_table(p, anim);
    }
    const galvo::FighterRecord* owner = p->owner.get();
    // Without an owner the palette is left alone, unlike type 3, which falls back to side 0.
    if (owner != nullptr && owner->choice_flag == 0) {
        p->own_palette = 1;
        p->palette = owner->side == 0 ? 2 : 17;
    }
}

void projectile3_routine() {
    galvo::EffectObject* p = galvo::current_projectile();
    if (p->state == galvo::kProjectileStart) {
        projectile3_start(p);
    } else {
        galvo::projectile3_routine();
    }
}

void projectile4_routine() {
    galvo::EffectObject* p = galvo::current_projectile();
    if (p->state == galvo::kProjectileStart) {
        projectile4_start(p);
    } else {
        galvo::projectile4_routine();
    }
}

void char3_pad_init() {
    hum3_install();
    galvo::character_projectiles_enter(3);
    galvo::projectile_routine_table[kType3] = projectile3_routine;
}

void char3_cpu_init() {
    // The galvo qualifier matters: a plain call would find this function itself and recurse
    // without end.
    galvo::char3_cpu_init();
    galvo::projectile_routine_table[kType3] = projectile3_routine;
}

void char9_cpu_init() {
    galvo::char9_cpu_init();
    galvo::projectile_routine_table[kType4] = projectile4_routine;
}

}  // namespace qv2
