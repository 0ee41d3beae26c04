/*
 * Steps the one-byte frame counter; after 255 it returns to 0.
 */
#include "games/mira2/framework/frame_seams.h"

#include "games/mira2/framework/game_state.h"

namespace mira2 {

void frame_tick() { game_state.frame_counter = static_cast<uint8_t>(game_state.frame_counter + 1); }

}  // namespace mira2
