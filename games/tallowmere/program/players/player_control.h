// The players' handlers while in control (mode 2): standing, walks and
// jumps. A0 = the player record.
#pragma once

namespace tallowmere {

void player_stand();  // sub-mode 0
void player_walk();   // sub-mode 4
void player_jump();   // sub-mode 8

// The walk animation of the class and weapon level, the second (backwards)
// one while +80 is 1; the jump animation of the jump's sub-state.
void player_walk_anim();
void player_jump_anim();

// The jump table's direction entry for an input byte: 0 none, 1 RIGHT,
// 2 LEFT; LEFT with RIGHT reads as RIGHT.
int jump_direction(unsigned input);

}  // namespace tallowmere
