// What the game flow, the stage select screen, the stage clock and the score
// task call of parts being written alongside them: the screens, the players
// and their entry, the world frame and the stage lists, the planes, the
// object task. Minimal stand-ins in pending_m2-flow.cpp let the flow build and
// run until the owners' definitions take their place.
#pragma once
#include <cstdint>

#include "games/mira2/objects/frame_chain.h"
#include "games/mira2/framework/player_state.h"
#include "games/mira2/framework/text_planes.h"

namespace mira2 {

// The screens (title, high scores, opening, ending, mission texts).
void title_screen();
void high_score_screen();
void opening_sequence();
[[noreturn]] void ending_sequence();
void opening_demo_run();
void backdrop_offsets_reset(int32_t title_flag);
void mission_text_task();

// The riding: whether the player's vehicle takes a time-up's hit itself
// (non-zero), and the vehicle left behind.
uint8_t player_vehicle_hit(const PlayerState& player);
void player_vehicle_release(PlayerState& player);

}  // namespace mira2
