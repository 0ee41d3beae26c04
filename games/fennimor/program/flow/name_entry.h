// The high-score name entry: a box moves over a grid of 40 characters, CROSS
// picks the character under it into the name line, CIRCLE erases, against a
// 60-second timer.
//
//   name_grid_draw       Z80 0x524A  the "RANKING TIMER 60" and name lines, the grid
//   name_entry_start     Z80 0x5275  name at its first place, box on the end mark
//   name_entry_frame     Z80 0x528E  one frame: timer, moves, box, choice, pick
//   name_box_draw        Z80 0x52A5  the box's eight cells around the box position
//   name_pick            Z80 0x52EF  pick or erase (the port's buttons)
//   name_finish          Z80 0x533A  the name line into entered_name; done
//   name_box_up_down     Z80 0x535B  the up and down moves, with hold repeat
//   name_box_erase       Z80 0x544B  the box's cells blank, then the choice
//   name_show_choice     Z80 0x546F  the character under the box, blinking, at
//                                    the name position
//   name_timer_step      Z80 0x5483  the seconds; at their end, name_finish
//   name_box_left_right  Z80 0x53BC  the left and right moves, row to row
#pragma once

namespace fennimor {

void name_grid_draw();
void name_entry_start();
void name_entry_frame();
void name_box_draw();
void name_pick();
void name_finish();
void name_box_up_down();
void name_box_erase();
void name_show_choice();
void name_timer_step();
void name_box_left_right();

}  // namespace fennimor
