// The score table's initials check: when the middle initials of the five
// best entries spell the game's hidden sequence, those entries' initials are
// blanked and a message shows for two seconds between a fade-in and a
// fade-out. A built-in way to clear the table's names; any other initials,
// even four of the five, leave the table as it is. Runs only while the mode
// byte A5+0x8F26 is 20, in the calling task (about 152 frames when it
// fires). Translated routine on `M68kRegs`.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/machine/work_ram_cells.h"

namespace tallowmere {

constexpr uint8_t kInitialsModeScores = 20;
constexpr uint16_t kScoreInitials = 0x1FC4;  // entry k's three initials at + 8k
constexpr uint8_t kBlankedInitial = 29;

void score_initials_check();

}  // namespace tallowmere
