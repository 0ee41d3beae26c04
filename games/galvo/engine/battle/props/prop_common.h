// What the stage objects' routines share: the stage sprites' bank, the spawn
// list's parameter byte, a record's sound source, the fighter of a side, a
// pick from a 16- or 8-entry table by a random draw, and the spawns and
// frees of the effect pool and the 16-slot pool.
#pragma once
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/galvo/engine/anim/anim_frames.h"
#include "games/galvo/engine/anim/tile_patch.h"
#include "games/galvo/engine/battle/screen/screen_anims.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/objects/pools.h"

namespace galvo {

constexpr uint8_t kStageSpriteBank = 2;

// The spawn lists' parameter byte (the record's `index`).
inline uint8_t& prop_param(ObjectHead* o) { return o->index; }
inline int8_t& prop_variant(EffectObject* o) { return effect_fields(o).variant; }

inline int32_t sound_source(const ObjectHead* o) { return int32_t(console::Ref32<const ObjectHead>(o).raw()); }

// An entry of a table of 2^k entries by `random_byte` AND the mask.
template <class T, int N>
const T& random_pick(const T (&table)[N]) {
    static_assert((N & (N - 1)) == 0, "a table of a power of two");
    return table[random_byte() & (N - 1)];
}

// A record of the effect pool (or the 16-slot pool), in use, with its type
// and sub-type at the pixel position, the stage sprites' bank; null when the
// pool is full.
EffectObject* prop_spawn(uint8_t type, uint8_t sub_type, int32_t x, int32_t y);
EffectObject* prop_spawn16(uint8_t type, uint8_t sub_type, int32_t x, int32_t y);

// A tile-patch animation of our stage data: `frames` frames of `duration`
// ticks, looping, the odd frames flagged (attribute 1), without patch data
// (the stages' pictures stand still). `key` names it; the same key gives the
// same frames. Past the kept room it gives a one-frame loop.
const TilePatchFrame* prop_patch(uint16_t key, int frames = 2, uint16_t duration = 8);

// A run of linked frames of consecutive images with the given attributes
// (the last loops back to the first), kept by its first image.
const AnimFrameLinked* prop_anim_flags(uint16_t first, const int16_t* attributes, int frames, uint16_t duration);

// The end states (2 and 3) free the effect record: true when it was freed.
inline bool prop_ended(EffectObject* o) {
    if (o->state < 2) return false;
    obj_free(o);
    return true;
}

// A still or a run of frames of the stage sprites (screen_anim's).
inline const AnimFrameLinked* prop_anim(uint16_t first, int frames = 1, uint16_t duration = 8, bool loop = true) {
    return screen_anim(first, frames, duration, loop);
}

// A sprite that stands and is drawn every frame: its start (state 1, the
// stage sprites' bank, its layer unless negative, its animation), then its
// registration; the end states free it to `pool16` or the effect pool.
void prop_still_sprite(EffectObject* o, int layer, const AnimFrameLinked* anim, bool pool16 = false);

}  // namespace galvo
