// GALVO's hold of the between-match screen: the engine's.
#include "games/galvo/engine/battle/selects/selects.h"

namespace galvo {

void result_screen_step() { between_match_hold(); }

}  // namespace galvo
