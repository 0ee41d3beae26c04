/*
 * The two attract routines each pass their own name to seam_note; attract_first_time starts at 0.
 */
#include "games/tallowmere/program/start/pending_tm-start.h"

#include "games/tallowmere/program/flow/later_seam.h"

namespace tallowmere {

void attract_leave() { seam_note("attract_leave"); }
void attract_leave_cleanup() { seam_note("attract_leave_cleanup"); }
int32_t attract_first_time = 0;

}  // namespace tallowmere
