// GALVO's message block of the staff roll: the engine's 37 cells.
#include "games/galvo/engine/battle/ending/ending.h"

namespace galvo {

StaffRollMessage staff_roll_message() { return {staff_roll_header, size_t(kRollHeaderCells)}; }

}  // namespace galvo
