// GALVO's round-start jingles: the final round is the fourth outside versus.
#include "games/galvo/engine/battle/flow_objects/flow_objects.h"

namespace galvo {

void result_sound_step(EffectObject* banner, int32_t form) { result_sound_with(banner, form, 3); }

}  // namespace galvo
