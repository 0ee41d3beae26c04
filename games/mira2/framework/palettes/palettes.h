// The palette banks and their loads, and the palette cycler. Four banks of 32
// palettes x 16 game colours (bank 0 sprites, 1 text, 2 plane A, 3 plane B),
// each with a changed flag that makes the renderer convert it again. The
// cycler animates palettes 28-31 of banks 2 and 3 from a cycle set: eight
// channel tables of six steps, each step a length in frames and 16 colours.
#pragma once
#include <cstdint>

namespace mira2 {

constexpr int kBankColours = 512;

extern uint16_t palette_memory[4][kBankColours];
extern uint8_t palette_changed[4];

// One step of a channel: shown for length + 1 frames (the low byte counts).
struct CycleStep {
    uint16_t length;
    uint16_t colours[16];
};
static_assert(sizeof(CycleStep) == 34);
struct CycleChannel {
    CycleStep steps[6];
};
// Channel k (0-3) drives palette 28 + k of bank 2, channel k (4-7) palette
// 24 + k of bank 3.
struct CycleSet {
    const CycleChannel* channels[8];
};

void stage_palettes_load();
void standard_palettes_load();
void ending_palettes_load();
void bank1_fixed_load();
void palette_cycle_step(const CycleSet& set);
void palette_cycle_stage();
void palette_cycle_task();
void palette_colours_put(const uint16_t* source, uint16_t* destination);

}  // namespace mira2
