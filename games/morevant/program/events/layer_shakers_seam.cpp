// Plain stand-ins until the routines' own file lands: each notes its name in
// the seam log.
#include "games/morevant/program/events/layer_shakers.h"

#include "games/morevant/program/seam_log.h"

namespace morevant {

void xr_run_layer_shakers() { seam_note("xr_run_layer_shakers"); }
void xr_run_offset_row() { seam_note("xr_run_offset_row"); }

}  // namespace morevant
