// The work areas of the special stages' objects that more than one file of
// this folder reads: a stage-13 creature's and a stage-14 crate's.
#pragma once
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// A creature: its distance to each side's fighter, the knock-out mark, its
// 16.16 motion (upward positive) and whether the releaser sent it out (the
// record's `step2`, kept apart from the hop's phase in `step`).
struct CreatureWork {
    int16_t gap[2];
    uint8_t kill_counted;
    uint8_t released;
    uint8_t spare[2];
    int32_t vy32, ay32;
    int32_t vx32;  // its pixel half is the walking step
};

inline CreatureWork& creature_work(EffectObject* c) { return effect_work<CreatureWork>(c); }
inline const CreatureWork& creature_work(const EffectObject* c) {
    return effect_work<CreatureWork>(const_cast<EffectObject*>(c));
}
inline int16_t creature_walk_step(const EffectObject* c) { return int16_t(uint32_t(creature_work(c).vx32) >> 16); }
inline void creature_set_walk_step(EffectObject* c, int32_t step) {
    CreatureWork& w = creature_work(c);
    w.vx32 = int32_t((uint32_t(step) << 16) | (uint32_t(w.vx32) & 0xFFFFu));
}

// A crate: its supports, its item, the bounces left, whether it is in play,
// whether it carries an item, the push codes of this frame for each side.
struct CrateWork {
    console::Ref32<EffectObject> support_a, support_b, item;
    int8_t bounces;
    uint8_t crate_active;
    uint8_t has_item;
    uint8_t contact[2];
    uint8_t seq_index;  // an item's step in its appearance
};

inline CrateWork& crate_work(EffectObject* c) { return effect_work<CrateWork>(c); }

}  // namespace galvo
