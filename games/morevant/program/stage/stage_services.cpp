/*
 * Writes the blank tile into the first 1024 VRAM words, marking each dirty so the change is
 * noticed.
 */
#include "games/morevant/program/stage/stage_services.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/video/vram/data_port.h"

namespace morevant {

void xr_clear_vram_map_0() {
    *ppu_reg(0x2115) = 0x80;
    for (uint32_t word = 0; word < 1024; ++word) {
        vram_put_word(word, kBlankTile);
        vram_mark_dirty(word);
    }
}

}  // namespace morevant
