// The bonus item hidden in one barrel of some stages: it shows up only when
// that barrel is the first one the hero picks up in the stage.
//
//   item_setup        0x4664  stage start: the item's cell and kind (ROM 0x468E)
//   item_reveal       0x45A8  after each pick-up; IX = the thrown-barrel record
//                             (+7 the cell the barrel came from)
//   item_step         0x4612  per frame: blink and pick-up
//   item_blink        0x45F1  kind 2: the player's picture on odd frames
//   item_player_code  0x45FD  A = 0xEF for player 1, 0xFD for player 2
//
// Kinds 0-2 score 10000, 20000 and 50000 (indices 18-20); kind 3 is a life.
#pragma once

namespace fennimor {

void item_setup();
void item_reveal();
void item_step();
void item_blink();
void item_player_code();

}  // namespace fennimor
