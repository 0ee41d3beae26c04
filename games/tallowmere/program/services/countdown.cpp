// The shared countdown: a new value starts it (with the camera's Y kept) or
// shortens a running one; the kind is always taken.
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/services/object_services.h"

namespace tallowmere {

void countdown_set_min() {
    a5_ww(kCountdownKind, static_cast<uint32_t>(M68kRegs.D1));
    M68kRegs.C = 0;
    const uint16_t value = m68k_low_w(M68kRegs.D0);
    const uint16_t running = a5_rw(kCountdown);
    if (running == 0) {
        a5_ww(kCountdownCameraY, a5_rw(kCameraY));
        a5_ww(kCountdown, value);
        return;
    }
    m68k_cmp_w(value, running);
    if (m68k_le()) a5_ww(kCountdown, value);
    M68kRegs.C = 0;
}

void countdown_set_min_kind3() {
    M68kRegs.D1 = 3;
    countdown_set_min();
}

}  // namespace tallowmere
