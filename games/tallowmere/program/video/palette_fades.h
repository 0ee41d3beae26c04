// Palette brightness fades: the fade block at A5+0x9180 names the banks that
// take part (mask), the steps left and the frames between steps; a fade runs
// in the calling task, which sleeps between steps, or as a task of its own.
// One step adds or takes 0x1000 (one brightness level) from every colour word
// of a bank. Translated routines on M68kRegs; A1, A4, D0 and D6 are scratch.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/machine/work_ram_cells.h"

namespace tallowmere {

constexpr uint16_t kFadeBlock = 0x9180;  // A5+: +0 mask, +1 steps, +2 frames, +4..+16 bank addresses
constexpr uint32_t kFadeBrighter = 0x1000, kFadeDarker = 0xFFFFF000u;

void palette_fade();     // D0.b = steps, D1 = +0x1000 or -0x1000
void palette_fade_in();  // D0.b = steps
void palette_fade_out();
void palette_fade_in16();
void palette_fade_out16();
void palette_fade_task();     // D1; steps at +1; ends its task
void palette_fade_in_task();  // task entries: 16 steps
void palette_fade_out_task();
void palette_fade_in_task_n();  // task entries: steps already at +1
void palette_fade_out_task_n();
void palette_bright_full();
void palette_bright_zero();
void palette_bright_set();       // D0.w
void palette_bank_bright();      // A1 = bank, D0.w
void palette_fade_banks_step();  // A4 = the fade block, D1
void palette_bank_step();        // A1 = bank, D1

}  // namespace tallowmere
