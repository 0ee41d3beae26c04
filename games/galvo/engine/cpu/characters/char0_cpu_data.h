// Character 0's computer play: its scripts, choice lists, chance masks and
// reach values in the block layout of the computer opponent (script_data.h),
// entered into a side's FighterTable words 21 to 32 by its computer-driven
// module.
#pragma once

namespace galvo {

struct FighterTable;

void char0_cpu_data_enter(FighterTable& table);

}  // namespace galvo
