// Plain stand-ins until the routines' own file lands: each notes its name in
// the seam log.
#include "games/morevant/program/events/palette_flash.h"

#include "games/morevant/program/seam_log.h"

namespace morevant {

void xr_palette_flash_step() { seam_note("xr_palette_flash_step"); }

}  // namespace morevant
