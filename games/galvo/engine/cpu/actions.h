// The computer's actions (wait, walk, walk relative to the opponent, crouch,
// jump, attack in two forms, guard): each runs by steps over the frames after
// its fetch and leaves request bytes for the fighter's own action routines.
#pragma once

namespace galvo {

// Step `ai_step` of action `ai_action`.
void ai_run_action();
// Ends the action: back to fetching, the requests dropped, no walking, and
// the next command fetched in the same frame.
void ai_action_done();
// The end of a wait or walk step: done, or on (at level 0 a pending timed
// sub-script trigger starts the sub-script again from its first command).
void ai_wait_result(bool go_on);
// The sub-script's trigger taken: the enables saved, level 1 from position 1
// (the main script keeps its position), the action done.
void ai_sub_trigger_enter();

}  // namespace galvo
