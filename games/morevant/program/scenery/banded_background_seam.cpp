// Plain stand-ins until the routines' own file lands: each notes its name in
// the seam log.
#include "games/morevant/program/scenery/banded_background.h"

#include "games/morevant/program/seam_log.h"

namespace morevant {

void xr_build_banded_bg() { seam_note("xr_build_banded_bg"); }
void xr_queue_tile_upload() { seam_note("xr_queue_tile_upload"); }

}  // namespace morevant
