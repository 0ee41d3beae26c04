// Placeholder for program cells of blocks not written yet.
#include "games/pellam/port/program_cells_seam.h"

namespace pellam {

uint8_t stage_number = 0;
uint8_t loop_count = 0;

}  // namespace pellam
