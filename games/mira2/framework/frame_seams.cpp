#include "games/mira2/framework/frame_seams.h"

#include "games/mira2/framework/game_state.h"

namespace mira2 {

int32_t net_frame_step() { return 0; }

}  // namespace mira2
