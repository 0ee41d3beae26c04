// Plain stand-ins until the routines' own file lands: each notes its name in
// the seam log.
#include "games/morevant/program/scenery/rotating_playfield.h"

#include "games/morevant/program/seam_log.h"

namespace morevant {

void xr_rotating_stage_frame() { seam_note("xr_rotating_stage_frame"); }

}  // namespace morevant
