// The values a computer fighter takes afresh every frame: its aggression from
// vitality and round clock, and its eight delays from the side's delay table.
#pragma once
#include <cstdint>

#include "games/galvo/engine/characters/fighter_table.h"

namespace galvo {

// 0 to 7 by vitality: 0 for 0-2 and below, 7 for 122 and above.
uint8_t vitality_class(int16_t vitality);
// On the current fighter: `cpu_aggression` (7 in a scripted scene).
void cpu_aggression_update();
// On the current fighter: `cpu_delays` from FighterTable word 32 (16 rows of
// 32 signed bytes: rows 0-7 a base by level, rows 8-15 random adders), at
// least 1 each; one draw per delay.
void cpu_delays_roll();

constexpr int kCpuDelaysWord = fighter_table_word::cpu_delays;

}  // namespace galvo
