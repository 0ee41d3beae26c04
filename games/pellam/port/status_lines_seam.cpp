// Placeholder for the player status lines: nothing is drawn.
#include "games/pellam/port/status_lines_seam.h"

namespace pellam {

void status_cells_reset() {}
void player_status_draw(int32_t) {}
void status_wireless_counter_clear() {}
void status_counter_step() {}

}  // namespace pellam
