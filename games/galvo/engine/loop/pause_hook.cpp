// The shell's pause menu has ended the play (its end of play, or its quit
// that keeps the play's results): the quit and soft-reset requests end the
// cycle at this frame's leave step through the shell's end-of-play update,
// which opens the save (and, after a quit, the results and the way out to the
// front end) that the menu asked for.
#include "games/galvo/engine/loop/engine_loop.h"
#include "shell/graphics/menus/pause_menu_scene.h"

void pause_menu_end_play_hook() {
    galvo::quit_request = 1;
    galvo::soft_reset_request = 1;
}
