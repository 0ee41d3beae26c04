// Turning one step toward a direction: the shorter way round the 32
// directions, a half turn counting as the negative way.
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/services/object_services.h"

namespace tallowmere {

void obj_turn_step() {
    const uint8_t target = m68k_low_b(M68kRegs.D0);
    const uint8_t direction = obj_b(M68kRegs.A0, obj::direction);
    m68k_set_low_b(M68kRegs.D2, direction);
    if (target == direction) {
        M68kRegs.D1 = 0;
        m68k_flags_logic_l(0);
        return;
    }
    const uint8_t difference = (target - direction) & 31;
    m68k_cmp_b(difference, 16);
    const bool positive = difference < 16;
    M68kRegs.D1 = positive ? 1 : -1;
    M68kRegs.C = positive ? -1 : 0;
}

}  // namespace tallowmere
