// The screen clears between screens: the sprite lists, the text planes (all,
// or the play area between the players' panels) and the two scroll-plane maps.
#pragma once

namespace mira2 {

void sprite_lists_clear();
void text_planes_clear();
void text_play_area_clear();
void scroll_map_a_clear();
void scroll_map_b_clear();

}  // namespace mira2
