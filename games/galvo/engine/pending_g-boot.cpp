// Minimal stand-ins for what pending_g-boot.h declares.
#include "games/galvo/engine/pending_g-boot.h"

namespace galvo {

namespace pending {
int bg_clears = 0;

void reset() {
    bg_clears = 0;
}
}  // namespace pending

uint16_t screen_layer_order = 0;
uint16_t screen_layer_mask = 0;
void bg_lists_clear() { ++pending::bg_clears; }

int16_t game_type = 0;

}  // namespace galvo
