// Placeholders of the player's ship, shots and escorts until they are built.
#include "games/vantrel/program/player/player.h"
#include "games/vantrel/program/player/shots.h"

namespace vantrel {

uint8_t player_dying = 0;
Escort escort_left = {};
Escort escort_right = {};
uint8_t powerup_taken = 0;

void draw_loop_marks() {}

}  // namespace vantrel
