#include "games/tallowmere/program/records/bcd_long.h"

#include "games/tallowmere/program/machine/m68k_helpers.h"
#include "games/tallowmere/program/machine/m68k_machine.h"

namespace tallowmere {
namespace {

// Both run the byte helper over the four pairs, low pair first; `saturated`
// is what a carry or borrow out of the top pair leaves.
void bcd_long_op(void (*op)(const uint8_t*, uint8_t*), uint32_t saturated) {
    const uint8_t* src = m68k_host(M68kRegs.A3);
    uint8_t* dst = m68k_host(M68kRegs.A4);
    M68kRegs.X = 0;
    for (int i = 0; i < 4; ++i) op(src + i, dst + i);
    if (M68kRegs.X != 0) m68k_write_l(M68kRegs.A4, saturated);
    M68kRegs.A3 += 4;
    M68kRegs.A4 += 4;
}

}  // namespace

void bcd_add_long() { bcd_long_op(m68k_abcd, kBcdMax); }

void bcd_sub_long() { bcd_long_op(m68k_sbcd, 0); }

}  // namespace tallowmere
