/*
 * Starts the seven checkpoint counters at zero; any code including the header shares them.
 */
#include "games/pellam/interfaces/checkpoint_cells_seam.h"

namespace pellam {

uint8_t special_level = 0;
uint8_t ground_taken = 0;
uint8_t ground_tally = 0;
uint8_t items_since_special = 0;
uint8_t release_count = 0;
uint8_t kind10_level = 0;
uint8_t stage_level = 0;

}  // namespace pellam
