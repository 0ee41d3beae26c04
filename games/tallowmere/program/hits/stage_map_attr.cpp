// The stage map's attribute under a position: scroll layer 2's map holds
// four pages of 64 columns of 16 cells (64 bytes a column, the bottom row
// first, page 0 highest); the top six bits of a cell's attribute word are
// the attribute the object code reads for floors, walls and holes.
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/machine/m68k_machine.h"

namespace tallowmere {

void stage_map_attr() {
    const auto x = static_cast<uint16_t>(M68kRegs.D0), depth = static_cast<uint16_t>(M68kRegs.D1);
    const uint32_t page = (depth >> 8) & 3, row = (depth >> 4) & 15, column = (x >> 4) & 63;
    m68k_set_low_w(M68kRegs.D3, page);
    m68k_set_low_w(M68kRegs.D4, row);
    const uint32_t offset = 0x3000 - page * 0x1000 + 0x3C - row * 4 + column * 64;
    M68kRegs.A1 = image_address(kImageScroll2Map) + offset;
    M68kRegs.D2 = (m68k_read_b(M68kRegs.A1 + 3) & 0xFC) >> 2;
}

}  // namespace tallowmere
