// The first edition's forms of stage 13's two displays: a label in layer 2
// with its own colours, and kill digits drawn every frame.
#include "games/galvo/engine/battle/bonus/bonus.h"

namespace galvo {

void stage13_label_start(EffectObject* o) { stage13_label_start_with(o, 2, false); }

void stage13_digit_step(EffectObject* o) { stage13_digit_step_with(o, true); }

}  // namespace galvo
