// The benchmark's way into MIRA2's last stage: a root task for slot 0 that
// starts a real game with player 1 on the stage select screen (the switch on,
// the last stage reached before), and a watcher task that puts the scroll of
// each start of the last stage where the final carrier's event comes. The
// game flow, the frame routine, the object pass and the renderer do the rest:
// the stage's event list starts the carrier, its spawn list the deck.
#pragma once

namespace mira2_bench {

// Slot 0's task for the final stage's fight (the pad script picks the last
// stage on the select screen and plays).
[[noreturn]] void final_stage_root_task();

// The pad script's frames: the select screen's choice ("yes") and the stage
// number's START, then the play.
constexpr int kSelectChoiceFrame = 150, kSelectStageFrame = 190, kPlayFrom = 240;

}  // namespace mira2_bench
