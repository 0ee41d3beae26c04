// The script steps almost every object routine calls, on the record in x:
// the animation script (3-byte frames, or 5-byte frames of two sprites), the
// opening figures' path script and the velocity step through a motion table.
#pragma once

namespace pellam {

// Animation frame {code, attributes, duration}; a duration with bit 7 set
// holds the duration in its low 7 bits and is followed by a back offset: the
// next frame starts at (duration byte + 1 - back offset). A frame stays for
// duration + 1 calls.
void tr_anim_step();
// The same with frames {code a, attr a, code b, attr b, duration} into +30..+33.
void tr_anim_step4();
// Opening figures: path entries {direction, duration}; a direction with bit 7
// set is followed by a back offset, and reading goes on at (that byte - back
// offset).
void tr_figure_path_step();
// Adds row `heading` of the motion table to x and y.
void tr_velocity_step();

}  // namespace pellam
