// Minimal stand-ins for the engine parts that pending_g-backup.h declares:
// plain state with no behaviour beyond what the callers here need.
#include "games/galvo/engine/pending_g-backup.h"

namespace galvo {

namespace pending {
int game_mode_restores = 0;
int frames_waited = 0;
void (*on_wait)() = nullptr;
const uint8_t* spawn_list = nullptr;
}  // namespace pending

void game_mode_restore() { ++pending::game_mode_restores; }
uint8_t backup_state = 0;
void backup_wait(int32_t frames) {
    pending::frames_waited += frames;
    if (pending::on_wait) pending::on_wait();
}
EffectObject* effect_spawn_list_pools(const uint8_t* list) {
    pending::spawn_list = list;
    return nullptr;
}

}  // namespace galvo
