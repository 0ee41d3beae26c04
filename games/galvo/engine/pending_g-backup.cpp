// Minimal stand-ins for the engine parts that pending_g-backup.h declares:
// plain state with no behaviour beyond what the callers here need.
#include "games/galvo/engine/pending_g-backup.h"

namespace galvo {

namespace pending {
int game_mode_restores = 0;
}  // namespace pending

void game_mode_restore() { ++pending::game_mode_restores; }

}  // namespace galvo
