// Character 4's computer play: its scripts, choice lists, chance masks and
// reach values (cpu_block.h), entered into a side's FighterTable words 21 to
// 32 by its computer-driven module, checked.
#pragma once

namespace galvo {

struct FighterTable;

void char4_cpu_data_enter(FighterTable& table);

}  // namespace galvo
