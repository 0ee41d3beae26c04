// The game's own in-game menus: the pause menu the pause task runs for the
// player who asked for it.
#pragma once

namespace vantrel {

// The pause screen for the requester (pause_state before the pause: 1 or 2);
// returns when the player goes back to the game.
void pause_menu(int requester);

}  // namespace vantrel
