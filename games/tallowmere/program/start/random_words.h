// The program's random generator: eight 16-bit words at A5+0x8F16 to
// A5+0x8F24 stepped once a frame by the credit task (and by the class select
// and the route map). Eight words of 0 restart it at the seed 0x2472, so two
// consoles that clear them on the same frame draw the same numbers. Also the
// clear of the stage flags of the common stage set-up.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/machine/work_ram_cells.h"

namespace tallowmere {

constexpr uint16_t kRandomWords = 0x8F16;  // word k at A5+0x8F16 + 2k
constexpr int kRandomWordCount = 8;
constexpr uint16_t kRandomSeed = 0x2472;

void random_step();
// The eight words set to 0.
void random_words_clear();
// Clears the word A5+0x8F36, the byte A5+0x8F39 and the words A5+0x8F3A to
// A5+0x8F44 (A5+0x8F38 is kept).
void stage_flags_clear();

}  // namespace tallowmere
