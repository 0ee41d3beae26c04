// The stage time limit: slot 1's task during play counts the stage's time
// (four decimal digits in the flow's stage_time, the last three shown in big
// digits) down a second every 60 frames while a player is in the game and no
// boss is dying; at 0 every player in the game dies and the time-up sign
// stands in the middle of the screen.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/framework/text/text_planes.h"

namespace mira2 {

[[noreturn]] void time_limit_task();
// Kills the player at once (a protecting vehicle is left first).
void time_up_kill(int32_t player);

// The time-up sign: pool A, param 350, at (192, 128).
extern const ObjectDescriptor time_up_descriptor;
constexpr int16_t kTimeUpParam = 350;
// Where each text plane shows the hundreds digit (tens and units follow).
TextCursor stage_clock_cell(int32_t plane);

}  // namespace mira2
