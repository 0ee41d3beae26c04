// The benchmark's way into MIRA2's last stage at full load: a root task for
// slot 0 that starts a real game with all three players on the stage select
// screen (the switch on, the last stage reached before), and a watcher task
// that puts the scroll of each start of the last stage where the final
// carrier's event comes and, while the carrier fights, keeps the load full.
// The game flow, the frame routine, the object pass and the renderer do the
// rest: the stage's event list starts the carrier, its spawn list the deck.
//
// Full load, each frame of a fight (the watcher runs after the stage's frame):
// - players 2 and 3, who have no pad of their own on one console, act
//   through the pad layer's extra-button words (the shell's stick flags of
//   their pads, which the game reads as it builds their control words): they
//   fire every other frame and walk across and along the stage;
// - the three players' energy is kept full, so that all three stay in play;
// - the carrier's hit points are raised again before a hull could fall, so
//   that its nine parts stay alive for the whole fight;
// - pool A is filled with the stage's own soldiers (each with its shadow in
//   pool C, which then holds the carrier and the shadows) and still
//   decorations, and pool B with turret bullets aimed at the players, up to
//   a few slots left free, so that the stage's own cannons, mortar shells and
//   bursts still find room.
#pragma once
#include <cstdint>

namespace mira2_bench {

// Slot 0's task for the final stage's fight (the pad script picks the last
// stage on the select screen and plays player 1).
[[noreturn]] void final_stage_root_task();

// The pad script's frames: the select screen's choice ("yes") and the stage
// number's START, then the play.
constexpr int kSelectChoiceFrame = 150, kSelectStageFrame = 190, kPlayFrom = 240;

// The extra-button words the watcher gives players 2 and 3 (fire, then the
// moves toward +y, -y and +x of the game's coordinates); the benchmark puts
// the table back after its runs.
constexpr int32_t kHelperExtraWords[4] = {0x10, 0x01, 0x02, 0x08};

}  // namespace mira2_bench
