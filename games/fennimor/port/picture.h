// The picture of a frame: the translated program's tile and sprite memory
// converted into the display records (display_records.h), the four border
// boxes, the port's text records, all sorted into the one Gs ordering table
// and drawn; the drawing runs the shell's scenes and presents the frame.
#pragma once
#include <cstdint>

#include "shell/platform/draw/gs.h"

namespace fennimor {

// Half of the 28 shown rows a frame (rows 0-13 on odd frame counts, 14-27 on
// even ones): each tile whose code or colour changed since it was last
// converted rewrites its cell.
void tile_layer_update();
// The 24 entries of the sprite table at 0xEEB0 into the sprite records.
void sprite_layer_update();
// Texts (priority 8), border boxes (9), sprites (10) and the tile map (12)
// sorted and drawn; the text-record count goes back to 0.
void build_display();
// The display set-up for the 256 x 240 picture with the graphics upload.
void display_mode_256();
// The seven sheets into video memory (the tile sheet completed with its
// mirrored forms) and the palettes into the palette rows 480-511.
void graphics_upload();
// The two ordering-table headers (16 entries each) and their packet areas.
void ordering_tables_init();
// The picture's records as the start-up sets them up: the ordering tables,
// the origin, the tile map, the sprite records.
void picture_start();

// The border boxes for the picture's origin: top, bottom, left, right.
void border_boxes(int16_t ox, int16_t oy, PsxGsBox boxes[4]);

extern int display_width;  // 256 once display_mode_256 has run, 0 after port_reset
extern PsxGsOt ordering_tables[2];

}  // namespace fennimor
