// What the select, records and menu screens call of the battle engine's
// background layers and palettes besides the flow's services
// (flow_services_seam.h) while those are not in the tree: the wrapping
// placements keep the scroll words in their ranges, and the calls are
// counted. Goes when its owner lands.
#pragma once
#include <cstdint>

#include "games/galvo/engine/battle/flow_services_seam.h"

namespace galvo {

// Layer 2 (bg_layers[2]) with its vertical scroll kept in 0-95 (and a second
// copy of the grid 256 lines up), and with x wrapping at 512 and y at 256.
void bg2_scroll_update_wrap();
void bg2_place_wrap();

// 256 colours of the module's data into source palette set 7.
void palette_set7_load();
// The match winner's colours into the records screen's portraits.
void winner_colours_copy();

// The stage's background and texture pages from its loaded stage data.
void stage_bg_setup(const uint8_t* stage_data);
void stage_tpages_load(const uint8_t* stage_data);

namespace pending {
extern int bg2_wraps, bg2_places, set7_loads, winner_copies, stage_setups;
void menu_layers_reset();
}  // namespace pending

}  // namespace galvo
