/*
 * Holds the one writable set of options, which starts from kDefaultGameOptions.
 */
#include "games/tallowmere/port/game_options.h"

namespace tallowmere {

GameOptions game_options = kDefaultGameOptions;

}  // namespace tallowmere
