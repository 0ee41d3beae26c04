// GALVO's credits after a run without a round lost: the roll call.
#include "games/galvo/engine/ending/roll_call.h"

namespace galvo {

void credits_roll_frame() { roll_call_frame(); }

}  // namespace galvo
