// Placeholders of the shell's option-menu factories until the game's own
// options screens are built: no option menu and no option category (the
// shell goes without).
#include "shell/graphics/option_menu.h"

COptionMenu* game_option_menu_factory() { return nullptr; }
COptionMenu* game_option_menu_take() { return nullptr; }
OptionCategory* game_option_category_create() { return nullptr; }
