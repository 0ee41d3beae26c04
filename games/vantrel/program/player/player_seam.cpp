// Placeholders of the player's ship, shots and escorts until they are built.
#include "games/vantrel/program/player/player.h"
#include "games/vantrel/program/player/shots.h"

namespace vantrel {

uint8_t player_x = 0;
uint8_t player_y = 0;
uint8_t player_dying = 0;
uint8_t end_state = 0;
uint8_t mix_byte = 0;
uint8_t loops_left = 0;
PlayerShot player_shots[kPlayerShots] = {};
Escort escort_left = {};
Escort escort_right = {};
uint8_t escort_pending = 0;
uint8_t powerup_taken = 0;
uint8_t powered_shot = 0;

void draw_loop_marks() {}

}  // namespace vantrel
