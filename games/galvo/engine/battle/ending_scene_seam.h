// What the ending calls of the battle engine's ending scene and staff roll
// while those are not in the tree, each with the name and arguments its part
// gives it, and minimal stand-ins (ending_scene_seam.cpp) that let the ending
// run and be watched. Goes when its owner lands.
#pragma once

namespace galvo {

// The closing picture (step 6 of the ending's phase 2). Here it is over at
// once: the flow's sub-step + 1 and the scene reset.
void ending_scene_step();
// One frame of the staff-roll text over the credits' fights. Here nothing.
void staff_roll_step();
// The staff roll's counters cleared and text entries 31-399 hidden.
void ending_text_reset();
// Palette set 19's credits colours. Here nothing.
void ending_credits_colours();
// The routines of effect types 13, 23, 24, 87, 88 and 114 that the ending's
// object runner calls. Here they do nothing.
void effect_type13();
void effect_type23();
void effect_type24();
void ending_effect87();
void ending_effect88();
void ending_effect114();

namespace pending {
extern int closing_pictures, staff_roll_frames;
}  // namespace pending

}  // namespace galvo
