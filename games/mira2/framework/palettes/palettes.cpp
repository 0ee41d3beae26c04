/*
 * Copies palette images into the four banks and animates some of their palettes. The loads replace
 * whole banks, while the cycler overwrites only the colour bits of its palettes in place, so a
 * later load of bank 2 or 3 undoes its work until each channel's next step. Both set the bank's
 * changed flag, without which the new colours would not be converted.
 */
#include "games/mira2/framework/palettes/palettes.h"

#include <cstring>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/palettes/palette_data.h"
#include "games/mira2/framework/tasks/waits.h"

namespace mira2 {

uint16_t palette_memory[4][kBankColours];
uint8_t palette_changed[4];

namespace {

// Copies the full 1024 bytes of a bank, so the image must hold 512 colours.
void bank_load(int bank, const uint16_t* image) {
    std::memcpy(palette_memory[bank], image, sizeof palette_memory[bank]);
    palette_changed[bank] = 1;
}

void banks_load(const uint16_t* bank0, const uint16_t* bank2, const uint16_t* bank3) {
    bank_load(0, bank0);
    bank_load(1, bank1_fixed_image);
    bank_load(2, bank2);
    bank_load(3, bank3);
    // A full load also puts brightness and tint back to 0; bank1_fixed_load leaves both alone.
    game_state.display.brightness = 0;
    game_state.display.tint = 0;
}

// The stage being played, 0-6: any other number loads and cycles stage 0's
// palettes.
int stage_index() {
    const int s = game_state.flow.stage_number;
    return s < kStages ? s : 0;
}

}  // namespace

void stage_palettes_load() {
    const int s = stage_index();
    banks_load(stage_palette_table[s], stage_palette_table[7 + s], stage_palette_table[14 + s]);
}

void standard_palettes_load() {
    banks_load(standard_palette_images[0], standard_palette_images[1], standard_palette_images[2]);
}

void ending_palettes_load() { banks_load(ending_palette_images[0], ending_palette_images[1], ending_palette_images[2]); }

void bank1_fixed_load() { bank_load(1, bank1_fixed_image); }

// The colours change, the brightness level stays: only the source's colour
// bits (0x0FFF) are taken, even from a source colour with brightness bits.
void palette_colours_put(const uint16_t* source, uint16_t* destination) {
    // Destination 0xE123 with source 0xF456 becomes 0xE456.
    for (int i = 0; i < 16; ++i)
        destination[i] = static_cast<uint16_t>((destination[i] & 0xF000) | (source[i] & 0x0FFF));
}

void palette_cycle_step(const CycleSet& set) {
    for (int k = 0; k < 8; ++k) {
        uint8_t* channel = game_state.display.cycle[k];
        // channel[0] counts the calls still to wait and channel[1] is the next step. A length of 5
        // is counted down by five calls, and the sixth puts the next step.
        if (channel[0] != 0) {
            --channel[0];
            continue;
        }
        // A step number out of range restarts at step 0 instead of reading past the six steps.
        const int s = channel[1] < 6 ? channel[1] : 0;
        const CycleStep& step = set.channels[k]->steps[s];
        channel[0] = static_cast<uint8_t>(step.length & 0xFF);
        const int bank = k < 4 ? 2 : 3;
        // Channel 2 drives palette 30 of bank 2, channel 6 palette 30 of bank 3.
        const int palette = k < 4 ? 28 + k : 24 + k;
        palette_changed[bank] = 1;
        palette_colours_put(step.colours, &palette_memory[bank][palette * 16]);
        channel[1] = static_cast<uint8_t>(s + 1 == 6 ? 0 : s + 1);
    }
}

void palette_cycle_stage() { palette_cycle_step(*stage_cycle_sets[stage_index()]); }

// Never returns; wait_frame ends each pass, so this must run as a task of its own.
void palette_cycle_task() {
    for (;;) {
        palette_cycle_step(opening_cycle_set);
        wait_frame();
    }
}

}  // namespace mira2
