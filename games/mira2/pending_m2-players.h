// What the players, their entry, shadows, fades and prompts call of parts of
// the game written elsewhere, with stand-ins (pending_m2-players.cpp) so that
// this tree builds and its tests run. The owners' definitions take their
// place.
#pragma once
#include <cstdint>

#include "games/mira2/framework/player_state.h"
#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/objects/frame_chain.h"
#include "games/mira2/objects/shots/player_shot.h"

namespace mira2 {


// The game flow.
// The stage flow's end of a demonstration (a chain step).
ChainStep demo_end();

// The pad layer: non-zero once a joining player's pad may be taken; the hold
// that stick_enable_players counts down once a frame.
int32_t pad_layer_ready();
void stick_enable_hold(int32_t frames);
// An empty routine of the pad layer.
void pad_request_stub(int32_t value, int32_t pad);

}  // namespace mira2
