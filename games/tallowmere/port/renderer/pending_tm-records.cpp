// Do-nothing stand-in for the input ports' frame step (pending_tm-records.h).
#include "games/tallowmere/port/renderer/pending_tm-records.h"

namespace tallowmere {

void input_ports_update() {}

}  // namespace tallowmere
