/*
 * Gives effect types 13, 23 and 24 empty routines that change nothing.
 */
#include "games/galvo/engine/battle/ending_scene_seam.h"

namespace galvo {

void effect_type13() {}
void effect_type23() {}
void effect_type24() {}

}  // namespace galvo
