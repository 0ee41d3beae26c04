// The fields of the type routines in an effect record's battle area: the
// general timer and count, the spawn variant, a step word and the 32-byte
// work area, which each type lays out for itself (the structs below). Spawners
// and routines reach them through these views; obj_free leaves them as they
// were, so a routine's start sets what it reads.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

struct EffectFields {
    int16_t timer;
    uint8_t count;
    int8_t variant;
    int16_t step;
    uint8_t spare[2];
    uint8_t work[32];
};
static_assert(sizeof(EffectFields) <= sizeof(EffectObject::battle));

inline EffectFields& effect_fields(EffectObject* obj) { return *reinterpret_cast<EffectFields*>(obj->battle); }

// The work area of one type, laid over `work`.
template <class Work>
Work& effect_work(EffectObject* obj) {
    static_assert(sizeof(Work) <= sizeof(EffectFields::work));
    return *reinterpret_cast<Work*>(effect_fields(obj).work);
}

}  // namespace galvo
