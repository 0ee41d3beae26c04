#include "games/galvo/engine/battle/menu_layers_seam.h"

#include "games/galvo/engine/ot/ot.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/pending_g-objects.h"

namespace galvo {

namespace pending {
int bg2_setups = 0, bg2_updates = 0, bg2_wraps = 0, bg2_places = 0, image_lists = 0, set7_loads = 0,
    winner_copies = 0, stage_setups = 0;
void menu_layers_reset() {
    bg2_setups = bg2_updates = bg2_wraps = bg2_places = image_lists = set7_loads = winner_copies = stage_setups = 0;
}
}  // namespace pending

namespace {
constexpr int16_t kWrapRows = 96;
}  // namespace

void bg2_setup() { ++pending::bg2_setups; }
void bg2_scroll_update() { ++pending::bg2_updates; }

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

void display_enable(int32_t flag) { frame_swap_enable(flag); }

void vram_image_list_load(const uint8_t*, int32_t) { ++pending::image_lists; }

void palette_upload_all() {
    for (int i = 0; i < 9 * kPaletteSetColours; ++i) working_palettes[i] = source_palettes[i];
}

void palette_set7_load() { ++pending::set7_loads; }
void winner_colours_copy() { ++pending::winner_copies; }
void stage_bg_setup(const uint8_t*) { ++pending::stage_setups; }
void stage_tpages_load(const uint8_t*) {}

}  // namespace galvo
