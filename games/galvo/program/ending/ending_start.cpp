// GALVO's entry into the ending from the all clear: the engine's entry
// (ending_start_with) with GALVO's clear record: mark 0 with events 0 and 7,
// mark 1 in a run with a player, mark 2 with event 1 when no computer
// opponent won a round either.
#include "games/galvo/engine/ending/ending.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/judge/match_state.h"

namespace galvo {

namespace {

constexpr int32_t kEventCleared = 0, kEventNoLoss = 1, kEventEnding = 7;

ClearRecord galvo_clear() {
    const bool player = !no_player;
    return {0, player, player && !match_state.round_lost, {kEventCleared, kEventEnding}, -1, kEventNoLoss};
}

}  // namespace

void ending_start() { ending_start_with(galvo_clear); }

}  // namespace galvo
