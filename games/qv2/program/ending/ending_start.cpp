// The first edition's entry into the ending from the all clear: the engine's
// entry (ending_start_with) with this edition's clear record: mark A (the
// ending seen) with events 0 and 5, mark B (seen without a continue) with
// event 1, mark C (without a continue and without a round lost to the
// computer).
#include "games/galvo/engine/ending/ending.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/qv2/program/startup/edition_start.h"
#include "shell/save/play_recorder.h"

namespace galvo {

namespace {

constexpr int32_t kEventCleared = 0, kEventEnding = 5, kEventNoContinue = 1;

ClearRecord qz3_clear() {
    PlayRecorderRef recorder;
    const bool no_continue = recorder->continues == 0;
    return {qv2::kQz3Edition, no_continue, no_continue && !match_state.round_lost, {kEventCleared, kEventEnding}, kEventNoContinue, -1};
}

}  // namespace

void ending_start() { ending_start_with(qz3_clear); }

}  // namespace galvo
