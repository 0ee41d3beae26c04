// Stand-in for the start of a scripted segment of the ending until the pads'
// and demo input's file lands: notes its name in the seam log, marks the
// segment ($0292), takes its stage, section and duration from the segment
// table (a duration of 0 plays one frame) and goes to the stage set-up mode.
#include "games/morevant/program/flow/flow_routines.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/seam_log.h"

namespace morevant {

void xr_new_game_segment() {
    seam_note("xr_new_game_segment");
    const uint8_t segment = cells::b(0x1FC7);
    cells::b(0x0292) = segment == 10 ? 0xFF : 1;
    const uint32_t entry = 0xB4FE + 4u * segment;
    cells::b(0x028D) = cells::rom_b(0, entry);
    cells::b(0x028F) = cells::rom_b(0, entry + 1);
    const uint16_t duration = cells::rom_w(0, entry + 2);
    cells::set_w(0x1FD4, duration == 0 ? 1 : duration);
    cells::set_w(0x1FD6, 0);
    cells::b(0x0278) = 3;
    cells::b(0x0279) = 0;
}

}  // namespace morevant
