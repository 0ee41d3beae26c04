// The calls on one object (object_handle.h).
#include "games/tallowmere/program/objects/object_handle.h"

#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/animation.h"
#include "games/tallowmere/program/sound/sound_rings.h"

namespace tallowmere {

// Only A0 is put back after the call. The other registers and the condition codes stay as the
// routine left them, which is how anim_step can read its carry result afterwards.
void on_object(uint32_t o, M68kRoutine routine) {
    M68kRegs.A0 = o;
    routine();
    M68kRegs.A0 = o;
}

void anim_start(uint32_t o, uint32_t table, int seq) {
    M68kRegs.A4 = table;
    m68k_set_low_b(M68kRegs.D0, static_cast<uint32_t>(seq));
    on_object(o, obj_anim_set);
}

bool anim_step(uint32_t o) {
    on_object(o, obj_anim_step);
    return m68k_cs();
}

void object_sound(uint32_t o, uint16_t code) {
    m68k_set_low_w(M68kRegs.D0, code);
    on_object(o, sound_command_push);
}

void owner_count_lower_at(uint32_t owner, uint32_t field) {
    // Zero is tested first because the count is an unsigned word: lowering 0 would store 65535.
    const uint16_t n = obj_w(owner, field);
    if (n != 0) obj_set_w(owner, field, n - 1u);
}

}  // namespace tallowmere
