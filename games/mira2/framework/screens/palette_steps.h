// Small steps on the palette banks the screens take one at a time: a block
// of colours' brightness raised or lowered by one level, or set, keeping the
// colour bits.
#pragma once
#include <cstdint>

namespace mira2 {

// The 16 colours of palette p of a bank.
uint16_t* bank_palette(int32_t bank, int32_t palette);
// count colours one level brighter (by 1) or darker (by -1).
void colours_step(uint16_t* colours, int32_t count, int32_t by);
// count colours at brightness level (0-15).
void colours_level(uint16_t* colours, int32_t count, int32_t level);
// Every colour of the banks named by the bits of `banks` one level darker,
// their changed flags set.
void banks_step_down(uint32_t banks);

}  // namespace mira2
