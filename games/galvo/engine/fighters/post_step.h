// The fighter loop's post-step: which fighter is drawn in front, how far each
// moved this frame, the push that keeps the two bodies apart, and the
// distances the computer opponent reads.
#pragma once

namespace galvo {

void front_fighter_update();
void fighter_frame_deltas();
void fighters_push_apart();
void fighter_gaps_update();

}  // namespace galvo
