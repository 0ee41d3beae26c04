// The hero (record 0xE100, sprite 2 at 0xEEB8): his step of a play frame with
// the dying sequence, the choice of his move from the input with the corner
// rule, his pose, the action that picks up the barrel ahead or throws the one
// held, and the test that catches him.
//
//   hero_step         0x2638  one step (twice in a row while cheat 9 is on)
//   hero_choose_move  0x26D8  input to move code; A = 0xFF when he stays put
//   hero_pose         0x28AE  code and attribute of his sprite
//   barrel_pickup     0x2C5F  the action: pick up the barrel ahead, or throw
//   barrel_open       0x2CEE  A = the map byte: what the barrel held (IX = record)
//   barrel_launch     0x2DF8  IX record, IY sprite: the held barrel flies
//   hero_caught_test  0x4D5D  D, E = his sprite's Y and X: the pirates and the
//                             roamer against him
//
// The hero moves one pixel (on each axis in a corner move) on nine frames of
// ten. Input bits 0-3 name the directions 0, 2, 3, 1; the first set in that
// order wins. Near a crossing, asking to turn starts a corner move (4-7: the
// diagonal steps) when the diagonal cell is free.
#pragma once
#include <cstdint>

namespace fennimor {

void hero_step();
uint8_t hero_choose_move();
void hero_pose();
void barrel_pickup();
void barrel_open();
void barrel_launch();
void hero_caught_test();

}  // namespace fennimor
