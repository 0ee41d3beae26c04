// A pirate in state 0 walks the deck towards the player, cell by cell,
// choosing at each cell centre where to go; it pauses and looks about, smashes
// the barrel before a player who waits, turns away while a thrown barrel
// flies, and moves at the speed the stage gives its kind. IX = the record,
// IY = its sprite.
//
//   pirate_walk              0x3889  state 0
//   pirate_pause             0x3A04  with a pause counter (+7) or a smash timer (+8)
//   pirate_choose_direction  0x3AE4  the direction at a cell centre, by the open count
//   pirate_line_check        0x3B51  the straight run at a player one column or
//                                    row across; true when it set the direction
//   pirate_move_step         0x3CA4  the sprite moves at the kind's speed and
//                                    snaps to the cell centre on its axis
//   pirate_towards_player    0x3E20  A = the direction towards the player
//   pirate_neighbours        0x3E70  C = blocked bits, B = open count, +12 = own
//                                    cell taken
//   pirate_walk_pose         0x3EAE  the walk animation
//
// Speeds (ROM 0x3D50): index n moves 0.75 + n / 16 pixels a frame, so a cell
// takes 21 frames at index 0, 16 at 4 and 11 at 12.
#pragma once

namespace fennimor {

void pirate_walk();
void pirate_pause();
void pirate_choose_direction();
bool pirate_line_check();
void pirate_move_step();
void pirate_towards_player();
void pirate_neighbours();
void pirate_walk_pose();

}  // namespace fennimor
