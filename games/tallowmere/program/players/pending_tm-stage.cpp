// Stand-ins of the stage timer's restore and raise (pending_tm-stage.h): they
// change nothing and note their call in the seam log.
#include "games/tallowmere/program/players/pending_tm-stage.h"

#include "games/tallowmere/program/flow/later_seam.h"

namespace tallowmere {

void stage_timer_restore() { seam_note("stage_timer_restore"); }
void stage_timer_raise() { seam_note("stage_timer_raise"); }

}  // namespace tallowmere
