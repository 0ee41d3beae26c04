// Minimal stand-ins for what pending_g-boot.h declares.
#include "games/galvo/engine/pending_g-boot.h"

namespace galvo {

namespace pending {
int backup_boot_loads = 0;
uint8_t silent_at_boot_load = 0;
int bg_clears = 0;

void reset() {
    backup_boot_loads = 0;
    silent_at_boot_load = 0;
    bg_clears = 0;
}
}  // namespace pending

uint8_t backup_silent = 0;
void backup_boot_load() {
    ++pending::backup_boot_loads;
    pending::silent_at_boot_load = backup_silent;
}

uint16_t screen_layer_order = 0;
uint16_t screen_layer_mask = 0;
void bg_lists_clear() { ++pending::bg_clears; }

int16_t game_type = 0;

}  // namespace galvo
