// Stand-in for the right border's test until the border's word lands: it
// notes itself in the seam log and releases nothing.
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/seam_log.h"

namespace morevant {

void xr_obj_delete_if_past_right() { seam_note("xr_obj_delete_if_past_right"); }

}  // namespace morevant
