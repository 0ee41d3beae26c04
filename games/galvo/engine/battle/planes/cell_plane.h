// The cell plane: one sprite of 8-pixel height per cell run of the stage
// block, placed every frame from the foreground's origin (the rows from a
// stage's threshold row down with layer 1's), and the four extra rectangles.
#pragma once
#include <cstdint>

namespace galvo {

// The runs' sprites of both buffers, linked into table A by page, the page
// primitives, then the extra rectangles' tiles.
void cell_plane_build();
// The four tiles of each buffer (colour 128, 128, 128) into its extra-sprite
// list.
void extra_rects_init();
// Every frame of the battle screen: the runs and the rectangles of the buffer
// being built.
void stage_cells_place();
// The row from which a stage's cells follow layer 1 (0: none).
int32_t stage_cell_threshold(int32_t stage);

}  // namespace galvo
