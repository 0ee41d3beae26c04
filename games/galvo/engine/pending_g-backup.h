// What the backup records, the random numbers and the small engine helpers
// call of engine parts that are not in the tree yet: each name and signature
// as its owner gives it, with a minimal stand-in in pending_g-backup.cpp that
// goes when the owner lands.
#pragma once
#include <cstdint>

#include "games/galvo/engine/interface/engine_blocks.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/screens/title_screens.h"  // high_score_display

namespace galvo {

// Game modes: the game-mode word back from its copy.
void game_mode_restore();


// The table the high-score display shows is the title screens'.

// Memory-card backup: the screen's state and its frame wait are
// engine/backup/backup_screen.h's.


// What the stand-ins were asked, for the tests of their callers.
namespace pending {
extern int game_mode_restores;
}  // namespace pending

}  // namespace galvo
