// The attract's three scripted scenes that teach the moves (steps 4 to 6).
// Each runs once a frame on its own sub-steps in scene_step and sets it to
// 0xFF when it has ended.
//
//   z80_scene_one    Z80 0x205B  the player lifts the barrel and throws it
//                                past two pirates
//   z80_scene_two    Z80 0x2119  the same with the roamer about
//   z80_scene_three  Z80 0x22D5  the player walks up a column of objects,
//                                lifting and throwing each
#pragma once

namespace fennimor {

void z80_scene_one();
void z80_scene_two();
void z80_scene_three();

}  // namespace fennimor
