// Cells of the translated program that the port and the sound commands read
// and clear but whose routines (stage scroll, play sequence) are not written
// yet: program_cells_seam.cpp holds them until those blocks bring them into
// the machine's memory.
#pragma once
#include <cstdint>

namespace pellam {

extern uint8_t stage_number;  // current section, 0..25
extern uint8_t loop_count;    // passes completed through all sections

}  // namespace pellam
