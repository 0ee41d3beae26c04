// The shell's pause menu has ended the play: the game's quit request, which
// main turns into a new run of the game from its reset.
#include "games/morevant/port/machine/morevant_main.h"
#include "shell/graphics/menus/pause_menu_scene.h"

void pause_menu_end_play_hook() { morevant::quit_request = 1; }
