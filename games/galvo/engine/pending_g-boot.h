// What the editions, the boot task and the asset loaders call of parts that
// are not in the tree yet, each with the name and arguments its part
// gives it and a minimal stand-in (pending_g-boot.cpp) that records the call.
// Each goes when its part lands.
#pragma once
#include <cstdint>

#include "games/galvo/engine/modes/game_task.h"  // screen_layers_reset

#include "games/galvo/engine/backup/backup_screen.h"

namespace galvo {

// The screen layers' reset is the game modes' (modes/game_task.h).

// Memory-card backup: the boot's quiet load of the card and the flag that
// keeps its messages back are engine/backup/backup_screen.h's.


// Game modes: the engine's game-type word.
extern int16_t game_type;

// What the stand-ins were asked, for the tests of their callers.
namespace pending {
void reset();  // every count and value above back to its start
}  // namespace pending

}  // namespace galvo
