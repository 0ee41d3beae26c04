// A projectile's own fields in the battle area of its record, after the
// fields every effect type shares: its box set, its attack record and whether
// it can hit. The pool hands out cleared records and its release leaves these
// as they were, so the start sets all of them.
#pragma once
#include <cstddef>
#include <cstdint>

#include "games/galvo/engine/effects/effect_fields.h"

namespace galvo {

// Six box-table addresses, laid out as a fighter's body-box set.
struct BoxSet {
    uint32_t tables[6];
};

struct ProjectileFields {
    console::Ref32<const BoxSet> hitbox_table;
    console::Ref32<const uint8_t> attack_data;  // read by the hit resolution
    uint8_t hit_live;                           // 1: it can hit, and the computer reacts to it
};
constexpr size_t kProjectileFieldsAt = sizeof(EffectFields);
static_assert(kProjectileFieldsAt % 4 == 0);
static_assert(kProjectileFieldsAt + sizeof(ProjectileFields) <= sizeof(EffectObject::battle));

inline ProjectileFields& projectile_fields(EffectObject* obj) {
    return *reinterpret_cast<ProjectileFields*>(obj->battle + kProjectileFieldsAt);
}
inline const ProjectileFields& projectile_fields(const EffectObject* obj) {
    return *reinterpret_cast<const ProjectileFields*>(obj->battle + kProjectileFieldsAt);
}

}  // namespace galvo
