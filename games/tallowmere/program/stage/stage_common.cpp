/*
 * Wraps emulated-register calls so that stage code can pass plain arguments, putting back the
 * register that carries each argument, A4 or D0, once the call returns.
 */
#include "games/tallowmere/program/stage/stage_common.h"

#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "games/tallowmere/program/sound/sound_rings.h"

namespace tallowmere {

uint32_t text_cell_address(uint32_t a5_displacement) { return image_address(kA5Bias + a5_displacement); }

void record_draw(const uint16_t* record, void (*writer)()) {
    const uint32_t a4 = M68kRegs.A4;
    M68kRegs.A4 = m68k_address(record);
    writer();
    M68kRegs.A4 = a4;
}

void sound_queue(uint16_t code) {
    const int32_t d0 = M68kRegs.D0;
    // Only the low word is replaced for the call; the whole of D0 is restored afterwards.
    m68k_set_low_w(M68kRegs.D0, code);
    sound_command_push();
    M68kRegs.D0 = d0;
}

bool players_any_active() {
    for (int n = 0; n < kPlayerCount; ++n)
        if (a5_b(player_record(n)) != 0) return true;
    return false;
}

}  // namespace tallowmere
