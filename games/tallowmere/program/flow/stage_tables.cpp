// The stage set-up's tables step (stage_tables.h).
#include "games/tallowmere/program/flow/stage_tables.h"

namespace tallowmere {

void stage_tables_setup() {}

}  // namespace tallowmere
