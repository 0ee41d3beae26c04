// Stand-in for the unpacking program until its file lands: it notes its name
// in the seam log and returns (its task ends).
#include "games/morevant/program/data/packed_data.h"
#include "games/morevant/program/seam_log.h"

namespace morevant {

void xr_task_unpack_stage_block() { seam_note("xr_task_unpack_stage_block"); }

}  // namespace morevant
