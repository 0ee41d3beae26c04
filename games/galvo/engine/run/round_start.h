// The set-ups of a run, a game and a round: the run state cleared, the
// players and the opponents from the stage, the fighters' levels, vitality,
// palettes and start positions.
#pragma once
#include <cstdint>

namespace galvo {

constexpr int16_t kFullVitality = 144;

// Clears the run state (but the difficulty counter, which outlives runs),
// the run's and the round's work blocks, then cpu_level_run_start.
void run_start_clear();
// Players byte, opponents from the stage, mirror-match colours, the run
// work block.
void game_start_setup();
// Level words, vitality 144, palettes 1 and 16, the round work block, the
// difficulty recomputed and the stage's starting scroll.
void round_start_setup();
// Both fighters at their start positions on the floor layer's scroll,
// facing each other, with their edge half width.
void round_start_positions();

}  // namespace galvo
