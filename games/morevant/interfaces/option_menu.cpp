// MOREVANT keeps its options in the earlier edition's option screen
// (port/menus/) and the game area of the settings store, so it gives the
// shell no option menu and no option category: the shell's screens go
// without them.
#include "shell/graphics/option_menu.h"

COptionMenu* game_option_menu_factory() { return nullptr; }
COptionMenu* game_option_menu_take() { return nullptr; }
OptionCategory* game_option_category_create() { return nullptr; }
