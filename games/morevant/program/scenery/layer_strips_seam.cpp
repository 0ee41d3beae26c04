// Stand-ins for the layer record's strip routines until their file lands:
// each notes its name in the seam log.
#include "games/morevant/program/scenery/layer_strips.h"
#include "games/morevant/program/seam_log.h"

namespace morevant {

void xr_layer_record_setup() { seam_note("xr_layer_record_setup"); }
void xr_layer_strip_draw() { seam_note("xr_layer_strip_draw"); }
void xr_layer_strip_advance() { seam_note("xr_layer_strip_advance"); }

}  // namespace morevant
