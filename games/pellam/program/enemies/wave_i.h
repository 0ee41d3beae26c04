// Wave I, the ground-linked gunners: each enters at a fixed place of the
// view, walks to its ground object and from there fires horizontal large
// shots at a craft level with it.
#pragma once

namespace pellam {

// The six wave_i records: each live one's action, then the clear check.
void tr_wave_i_frame();
// The low byte of the screen X at 248 or more: action 3, step 2.
void tr_wave_i_view_check();
// When the heading is non-zero: its walk script.
void tr_wave_i_heading_anim();
// One motion step by the heading and one animation step.
void tr_wave_i_move();

}  // namespace pellam
