// Stand-ins for the game hooks main and the frame use until the hooks land
// (interfaces/README.md): the option record's progress word, and the pause
// menu's end of play, which asks main for a new run (quit_request). The
// hooks' own Part replaces this file.
#include "games/morevant/port/machine/morevant_main.h"
#include "games/morevant/port/machine/port_calls.h"
#include "shell/graphics/menus/pause_menu_scene.h"

namespace morevant {

namespace {
int16_t g_progress_word = 0;
}

int16_t option_progress_word() { return g_progress_word; }
void option_progress_word_set(int16_t value) { g_progress_word = value; }

}  // namespace morevant

void pause_menu_end_play_hook() { morevant::quit_request = 1; }
