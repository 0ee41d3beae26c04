// Character 6's computer play (our own data): its scripts with the two
// spins, the command throw and the table attack, over the shared ones
// (common_scripts.h), entered into a side's FighterTable words 21 to 32 by
// its computer-driven module.
#pragma once

namespace galvo {

struct FighterTable;

void char6_cpu_data_enter(FighterTable& table);

}  // namespace galvo
