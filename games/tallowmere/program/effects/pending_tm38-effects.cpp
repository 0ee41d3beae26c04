// The stand-in of the list-F particle's spawner (pending_tm38-effects.h).
#include "games/tallowmere/program/effects/pending_tm38-effects.h"

#include "games/tallowmere/program/effects/effect_common.h"
#include "games/tallowmere/program/objects/pools.h"

namespace tallowmere {

void spawn_f_type4() {
    if (!effect_take_slot(obj_alloc_f, 4)) return;
    effect_place_d012(M68kRegs.A1);
    obj_set_b(M68kRegs.A1, obj::direction, m68k_low_b(M68kRegs.D3));
    obj_set_b(M68kRegs.A1, 54, m68k_low_b(M68kRegs.D4));
}

}  // namespace tallowmere
