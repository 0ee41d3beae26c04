// GALVO's forms of stage 13's two displays: a label in layer 3 with the
// label palette 28 (sub-type 4 with its own colours), and kill digits drawn
// on their side's frame parity until the round is settled.
#include "games/galvo/engine/battle/bonus/bonus.h"

namespace galvo {

void stage13_label_start(EffectObject* o) { stage13_label_start_with(o, 3, true); }

void stage13_digit_step(EffectObject* o) { stage13_digit_step_with(o, false); }

}  // namespace galvo
