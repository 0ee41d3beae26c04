// What the menu, select and records screens call of the battle engine's
// background layers, image lists and palettes while those are not in the
// tree: the scroll words move as the callers ask and the calls are counted;
// the display switch and the palette copy do what they are named for. Goes
// when its owner lands.
#pragma once
#include <cstdint>

namespace galvo {

// Layer 2 (bg_layers[2]): its set-up from the cell header, its placement
// from its scroll words, the wrapping forms (vertical scroll kept in 0-95
// with a second copy 256 lines up; x wrapping at 512 and y at 256).
void bg2_setup();
void bg2_scroll_update();
void bg2_scroll_update_wrap();
void bg2_place_wrap();

// frame_swap_enable: 0 while a screen is prepared behind a black display.
void display_enable(int32_t flag);

// Uploads every image of a list (16-byte entries, bit 7 of the flag word
// ends it) into the emulated video memory.
void vram_image_list_load(const uint8_t* list, int32_t flag);

// The nine source palette sets 0-8 into the working palettes (callers then
// raise the dirty count).
void palette_upload_all();
// 256 colours of the module's data into source palette set 7.
void palette_set7_load();
// The match winner's colours into the records screen's portraits.
void winner_colours_copy();

// The stage's background and texture pages from its loaded stage data.
void stage_bg_setup(const uint8_t* stage_data);
void stage_tpages_load(const uint8_t* stage_data);

namespace pending {
extern int bg2_setups, bg2_updates, bg2_wraps, bg2_places, image_lists, set7_loads, winner_copies, stage_setups;
void menu_layers_reset();
}  // namespace pending

}  // namespace galvo
