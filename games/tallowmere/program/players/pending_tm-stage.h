// Routines of the stage timer that another branch builds; until it is merged
// these are the least stand-ins (pending_tm-stage.cpp).
#pragma once

namespace tallowmere {

// The time count (StageTimer +2) back to the value to fall back to (+8), +1 = 0.
void stage_timer_restore();
// D0 byte: when it is above the count (signed), count = +8 = D0 and +1 = 0.
void stage_timer_raise();

}  // namespace tallowmere
