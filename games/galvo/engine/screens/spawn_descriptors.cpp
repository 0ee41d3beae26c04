/*
 * Spawns one effect from a constant descriptor by patching a local copy, which leaves the shared
 * constant unchanged.
 */
#include "games/galvo/engine/screens/spawn_descriptors.h"

#include "games/galvo/engine/effects/effect_fields.h"

namespace galvo {

EffectObject* spawn_with(const Descriptor& d, uint8_t index, int32_t param) {
    Descriptor one = d;
    // Marks the copy as the list's end, because no further descriptor follows it.
    one[0] |= kSpawnLast;
    one[2] = index;
    if (param >= 0) one[4] = static_cast<uint8_t>(param);
    return effect_spawn_list(one.data());
}

EffectObject* spawn_variant(const Descriptor& d, uint8_t sub_type, int8_t variant) {
    Descriptor one = d;
    one[0] = static_cast<uint8_t>(kSpawnLast | (sub_type & 0x7F));
    EffectObject* o = effect_spawn_list(one.data());
    if (o != nullptr) effect_fields(o).variant = variant;
    return o;
}

}  // namespace galvo
