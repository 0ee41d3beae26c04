// GALVO's opponent of a stage: stage n is character n's. At a game's start
// the side that is not played takes the current stage's character (both when
// both are played), unless in the demonstration, on a special stage or in
// two-player play; the final character raises the final-stage flag.
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/run/stage_order.h"

namespace galvo {
namespace {
constexpr uint8_t kFinalCharacter = 8;
}  // namespace

void opponent_assign() {
    RunState& r = run_state;
    // A stage past the twelve (a special stage restored without its flag)
    // names no opponent.
    if (demo_flag || r.special_stage || players_byte == 3 || r.stage >= kCharacters) return;
    const uint8_t character = uint8_t(r.stage);
    if (players_byte & 1) fighters[1].character = character;
    if (players_byte & 2) fighters[0].character = character;
    if ((players_byte & 3) && character == kFinalCharacter) r.stage8_reached = 1;
}

}  // namespace galvo
