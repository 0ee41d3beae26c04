// Layer shakers and moving offset rows, run once a frame of play. Their file
// lands with the events subject; layer_shakers_seam.cpp holds plain
// stand-ins until then.
#pragma once

namespace morevant {

void xr_run_layer_shakers();
// X = 0 or 3: the row by its kind.
void xr_run_offset_row();

}  // namespace morevant
