// The background-layer record's strip routines that the marker show uses to
// redraw layer 1 row by row: the record's edge placed, one row drawn into
// the tile map at once, one edge moved a tile down. They are the map
// streaming's own routines (../scroll/map_layers.h, ../scroll/block_map.h)
// and the strips' upload (../video/upload_requests.h), with the registers
// the marker show passes.
#pragma once

namespace morevant {

// D = the record; A = x, X = edge offset, Y = y: the edge placed at the
// pixel (xr_map_edge_set_position_far).
void xr_layer_record_setup();
// D = the record; A = direction: the row of the direction's edge fetched
// (xr_map_fetch_row_far with Y = A) and sent to the tile map at once
// (xr_layer_strips_upload), not at the next frame.
void xr_layer_strip_draw();
// D = the record; A = edge offset: the edge one tile down (xr_map_edge_down
// with X = A).
void xr_layer_strip_advance();

}  // namespace morevant
