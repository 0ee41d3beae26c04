// The game's own way out of the module: the game's platform use shut down,
// then the front end started with the hand-over block.
#pragma once

namespace pellam {

// Does not return: when the console refuses the front end's start the game
// ends through the console, since graphics and sound are shut down already.
[[noreturn]] void exit_to_loader();

}  // namespace pellam
