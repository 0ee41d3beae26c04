// Seam of the translated program's copy of a key assignment into the game's
// button cells, until the program lands: the game's cells belong to the
// program, so the seam copies nothing.
#include "games/morevant/port/menus/menu_links.h"

namespace morevant {

void apply_key_assignment(uint8_t) {}

}  // namespace morevant
