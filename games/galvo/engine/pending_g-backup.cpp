// Minimal stand-ins for the engine parts that pending_g-backup.h declares:
// plain state with no behaviour beyond what the callers here need.
#include "games/galvo/engine/pending_g-backup.h"

namespace galvo {

namespace pending {
int game_mode_restores = 0;
const uint8_t* spawn_list = nullptr;
}  // namespace pending

void game_mode_restore() { ++pending::game_mode_restores; }
EffectObject* effect_spawn_list_pools(const uint8_t* list) {
    pending::spawn_list = list;
    return nullptr;
}

}  // namespace galvo
