// What the select, records and menu screens call of the battle engine's
// palettes and stage set-up besides the flow's services
// (flow_services_seam.h) while those are not in the tree: the calls are
// counted. (Layer 2's wrapping placements are planes/bg_planes.h's.) Goes
// when its owner lands.
#pragma once
#include <cstdint>

#include "games/galvo/engine/battle/flow_services_seam.h"

namespace galvo {

// 256 colours of the module's data into source palette set 7: the battle
// engine's `palette7_load`, the call counted.
void palette_set7_load();
// The match winner's colours into the records screen's portraits.
void winner_colours_copy();

// The stage's background and texture pages from its loaded stage data.
void stage_bg_setup(const uint8_t* stage_data);
void stage_tpages_load(const uint8_t* stage_data);

namespace pending {
extern int set7_loads, winner_copies, stage_setups;
void menu_layers_reset();
}  // namespace pending

}  // namespace galvo
