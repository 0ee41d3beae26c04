// Stand-in for the tile attribute patches until their file lands: notes its
// name in the seam log.
#include "games/morevant/program/seam_log.h"
#include "games/morevant/program/video/tile_attributes.h"

namespace morevant {

void xr_stage_tile_attributes_patch() { seam_note("xr_stage_tile_attributes_patch"); }

}  // namespace morevant
