// Cells of the translated program that a checkpoint carries but whose
// routines (items, ground bonuses, stage scroll) are not written yet:
// checkpoint_cells_seam.cpp holds them until those blocks bring them into the
// machine's memory.
#pragma once
#include <cstdint>

namespace pellam {

extern uint8_t special_level;        // special items taken, counting 1, 2, 3, 0, ...
extern uint8_t ground_taken;         // tally bonuses collected in the current group of six
extern uint8_t ground_tally;         // sum of their tally values
extern uint8_t items_since_special;  // items since the last special item, 0..7
extern uint8_t release_count;        // 0..6
extern uint8_t kind10_level;         // 0..7
extern uint8_t stage_level;          // 0..28

}  // namespace pellam
