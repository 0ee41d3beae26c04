// FENNIMOR keeps its options in its own settings area and its dip-switch
// words, so it gives the shell no option menu and no option category: the
// shell's screens go without them, and a checkpoint's option rows have no
// category to be checked against.
#include "shell/graphics/option_menu.h"

COptionMenu* game_option_menu_factory() { return nullptr; }
COptionMenu* game_option_menu_take() { return nullptr; }
OptionCategory* game_option_category_create() { return nullptr; }
