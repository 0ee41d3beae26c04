// The per-stage tile attribute table at $F000: its patch lists. Their file
// lands with the stage tables' subject; tile_attributes_seam.cpp holds a
// checked stand-in until then.
#pragma once

namespace morevant {

// X = a patch list: its (index, value) pairs applied to $F000.
void xr_stage_tile_attributes_patch();

}  // namespace morevant
