/*
 * Holds the shared `video` object with its reset, and the reads of the emulated machine's cells.
 * The stage flag and scene number are read from work RAM at each call, so they follow the program
 * at once.
 */
#include "games/morevant/port/video/video_state.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/video/frame/rotor_layer.h"

namespace morevant {

VideoState video;

void video_state_reset() {
    // This leaves `current` null until a compose takes a buffer; the two cells below lie outside
    // the struct and need their own reset.
    video = VideoState{};
    rotor_layer_phase = 0;
    layer_order_default = 1;
}

uint8_t wram7e_byte(uint32_t address) { return *wram7e(address); }
uint16_t wram7e_word(uint32_t address) {
    const uint8_t* p = emu_at(kWram7E + (address & 0xFFFF), 2);
    return p != nullptr ? rd16(p) : 0;
}
uint8_t ppu_byte(uint32_t reg) {
    const uint8_t* p = ppu_reg(reg);
    return p != nullptr ? *p : 0;
}
uint8_t direct_byte(uint32_t cell) {
    const uint8_t* p = direct_cell(cell);
    return p != nullptr ? *p : 0;
}
// Low byte first: cells holding 0x34 and 0x12 give 0x1234.
uint16_t direct_word(uint32_t cell) { return static_cast<uint16_t>(direct_byte(cell) | direct_byte(cell + 1) << 8); }
bool in_stage() { return wram7e_byte(kInStageFlag) != 0; }
uint8_t scene_number() { return wram7e_byte(kSceneNumber); }

}  // namespace morevant
