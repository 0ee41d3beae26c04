// The player runner: each frame of play every active player record is
// stepped by its mode and sub-mode; and the players' part of a stage's set-up.
#pragma once

namespace tallowmere {

// For each of the three records whose active byte is set: A0 = the record,
// D0 low byte = the player's input byte, D1 low byte = the frame before's,
// then `player_step`.
void players_run();
// A0 = the record, D0/D1 the input bytes: the flash bit, the side-held
// count +76, the special-attack wait +129, the blink of the protection time
// +52, then the handler of the mode (+4) and sub-mode (+5).
void player_step();
// The stage's set-up of the players: every active record enters the stage
// (mode 0, sub-mode 0) with no attack running or counted and no trap.
void players_setup();

}  // namespace tallowmere
