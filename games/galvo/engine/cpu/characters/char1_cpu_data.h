// Character 1's computer play (our own data): its scripts with the rapid
// punches, the dive and the rising kick, over the shared ones
// (common_scripts.h), entered into a side's FighterTable words 21 to 32 by
// its computer-driven module.
#pragma once

namespace galvo {

struct FighterTable;

void char1_cpu_data_enter(FighterTable& table);

}  // namespace galvo
