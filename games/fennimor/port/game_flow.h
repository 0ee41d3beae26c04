// What carries the game from one play to the next around the translated
// program: the brightness of everything the port draws and the fades on it,
// the copy of the high-score table that outlives the program's reset, and the
// tile layer kept aside around the attract's title step. The save record's
// exchange is ../interfaces/save_record.h; the music tempo step music.h.
#pragma once

namespace fennimor {

// fade_level into the colour of the tile map, the 24 sprites and all 512
// text records.
void apply_brightness();
// Colour 128 into the tile map and the 24 sprites (the texts keep theirs).
void full_brightness();
// The picture faded to black, one displayed frame a step of 4; ends at 0.
void fade_out();
// One step of the attract's fade-in: +16, at most 128 (nothing while a
// restart is due).
void fade_in_step();
// build_display keeping the frame's text records for the next frame too.
void redraw_frame();

// top_score (Z80 0xEE97) = the score of the first high-score entry.
void derive_top_score();
// Z80 0xEE00-0xEE81 into high_score_copy, and back (with the top score).
void high_scores_keep();
void high_scores_put_back();

// Z80 0xD000-0xD7FF to 0x8000-0x87FF, and back with the score lines drawn
// and the tile layer converted again.
void save_tile_layer();
void restore_tile_layer();

}  // namespace fennimor
