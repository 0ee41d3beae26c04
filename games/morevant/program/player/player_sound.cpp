// The sounds the player commands, in a unit apart from the player's routines
// so that a link may wrap the routine for every caller (the test programs
// listen to the player's sounds that way, tests/support/).
#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/player/player_object.h"

namespace morevant {

void player_sound(int32_t command) { sound_command(command); }

}  // namespace morevant
