// What the flow's screens (title, attract, selects, the screens between
// fights) call of the battle engine while its parts are not in the tree,
// each with the name and arguments its part gives it. Goes when its owner
// lands.
#pragma once
#include <cstdint>

namespace galvo {

// Background layers 1 and 2: their set-up from the cell header, the
// per-frame placement from their scroll words, layer 2's list clear. Here
// they draw nothing.
void bg1_setup();
void bg2_setup();
void bg1_scroll_update();
void bg2_scroll_update();
void bg2_lists_clear();

// Uploads every image of a 16-byte-entry image list. Here nothing is
// uploaded (our screens' lists are empty).
void vram_image_list_load(const uint8_t* list, int32_t flag);

// psx_frame_swap_enable: 0 while a screen is prepared behind a black
// display, 1 to show frames.
void display_enable(int32_t flag);

// The nine source palette sets 0-8 into the working palettes (callers raise
// the dirty count).
void palette_upload_all();

// The title letters: their 64 colours and the 17 letter objects. Here none
// are spawned and their entry is over at once: the title's step flag rises.
void title_letters_spawn();

// The title marks the battle engine reads: the title sequence raises the
// first at its start and the two others when layer 2 has risen 144 lines.
extern uint8_t title_mark;
extern uint8_t title_marks[2];

// The routines of effect types 18 and 47 on the current effect object.
// Here they do nothing.
void effect_type18();
void effect_type47();

// The five routines of the winner screen after a match end in screen style
// 0, by the flow's detail word: the set-up (skipped to the fade for a special
// stage), the winner's quote held 300 frames, the fade-out, and round step 0.
void winner_screen_steps();

// The character select of screen style 1: here the arcade select.
void select_style1_step();

// What the stand-ins were asked, for the tests of their callers.
namespace pending {
extern int bg_setups, image_lists, letters_spawned;
}  // namespace pending

}  // namespace galvo
