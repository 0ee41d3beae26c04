// The stage set-up's tables step (stage_setup_all, between the stage flags'
// clear and the players' set-up).
#pragma once

namespace tallowmere {

// Sets nothing: the tables a stage reads are the module's constant data and
// the records its subjects set up themselves; the step keeps its place in the
// set-up's order.
void stage_tables_setup();

}  // namespace tallowmere
