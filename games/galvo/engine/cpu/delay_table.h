// The computer's delay table, one for all characters (FighterTable word 32):
// 8 rows of base delays by `cpu_level` and 8 rows of random adders by draw
// AND 31; row i and row 8 + i make delay slot i.
#pragma once
#include <array>
#include <cstdint>

namespace galvo {

using CpuDelayTable = std::array<std::array<int8_t, 32>, 16>;
static_assert(sizeof(CpuDelayTable) == 16 * 32);

extern const CpuDelayTable cpu_delay_table;

}  // namespace galvo
