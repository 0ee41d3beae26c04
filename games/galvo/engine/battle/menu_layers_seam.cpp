#include "games/galvo/engine/battle/menu_layers_seam.h"

#include "games/galvo/engine/battle/selects/selects.h"

namespace galvo {

namespace pending {
int set7_loads = 0, winner_copies = 0, stage_setups = 0;
void menu_layers_reset() { set7_loads = winner_copies = stage_setups = 0; }
}  // namespace pending

// The battle engine's palette 7 (its name there): counted, then loaded.
void palette_set7_load() {
    ++pending::set7_loads;
    palette7_load();
}
void winner_colours_copy() { ++pending::winner_copies; }
void stage_bg_setup(const uint8_t*) { ++pending::stage_setups; }
void stage_tpages_load(const uint8_t*) {}

}  // namespace galvo
