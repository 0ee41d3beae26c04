#include "games/galvo/engine/battle/menu_layers_seam.h"

#include "games/galvo/engine/pending_g-objects.h"

namespace galvo {

namespace pending {
int bg2_wraps = 0, bg2_places = 0, set7_loads = 0, winner_copies = 0, stage_setups = 0;
void menu_layers_reset() { bg2_wraps = bg2_places = set7_loads = winner_copies = stage_setups = 0; }
}  // namespace pending

namespace {
constexpr int16_t kWrapRows = 96;
}  // namespace

void bg2_scroll_update_wrap() {
    int16_t& y = bg_layers[2].scroll_y;
    while (y >= kWrapRows) y = int16_t(y - kWrapRows);
    while (y < 0) y = int16_t(y + kWrapRows);
    ++pending::bg2_wraps;
}

void bg2_place_wrap() {
    bg_layers[2].scroll_x = int16_t(bg_layers[2].scroll_x & 511);
    bg_layers[2].scroll_y = int16_t(bg_layers[2].scroll_y & 255);
    ++pending::bg2_places;
}

void palette_set7_load() { ++pending::set7_loads; }
void winner_colours_copy() { ++pending::winner_copies; }
void stage_bg_setup(const uint8_t*) { ++pending::stage_setups; }
void stage_tpages_load(const uint8_t*) {}

}  // namespace galvo
