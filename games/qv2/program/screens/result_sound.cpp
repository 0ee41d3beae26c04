// The first edition's round-start jingles: outside versus the final round is
// the tenth, the one after nine played.
#include "games/galvo/engine/battle/flow_objects/flow_objects.h"
#include "games/qv2/program/flow/run_flow.h"

namespace galvo {

void result_sound_step(EffectObject* banner, int32_t form) { result_sound_with(banner, form, kQz3FinalAfter); }

}  // namespace galvo
