/*
 * Turns a text index into a byte offset for the stage's text drawer, so index 3 draws from offset
 * 21, and passes VRAM block indexes straight on.
 */
#include "games/morevant/program/scenes/screen_services.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/stage/stage_services.h"
#include "games/morevant/program/video/vram_transfers.h"

namespace morevant {

void xr_text_setup() {
    const uint8_t index = *reg_y.b;
    cells::scratch_b(0x20) = index;
    *reg_y.w = static_cast<uint16_t>(7 * index);
    xr_text_draw();
}

void xr_vram_block_setup() { xr_vram_upload_by_index(); }

}  // namespace morevant
