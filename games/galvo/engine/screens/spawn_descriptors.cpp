#include "games/galvo/engine/screens/spawn_descriptors.h"

namespace galvo {

EffectObject* spawn_with(const Descriptor& d, uint8_t index, int32_t param) {
    Descriptor one = d;
    one[0] |= kSpawnLast;
    one[2] = index;
    if (param >= 0) one[4] = static_cast<uint8_t>(param);
    return effect_spawn_list(one.data());
}

}  // namespace galvo
