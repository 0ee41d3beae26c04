/*
 * A shot first waits at whatever position its carrier writes, then aims once and flies on a fixed
 * course. The two halves meet in kThrowFlag, which the shot clears at its start and the carrier
 * changes later, so a carrier must not raise it before the shot has started.
 */
#include "games/morevant/program/enemies/stationary/thrown_shot.h"

#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/motion/direction_steps.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/rules/aiming.h"

namespace morevant {

void xr_obj_thrown_shot_start() {
    const bool stage3 = cells::b(enemy::kStageNumber) == 3;
    enemy::set_params(stage3 ? 0x21 : 0x22, stage3 ? 0xBA : 0x90);
    obj::f(kThrowFlag) = 0;
    for (;;) {
        enemy::next_frame();
        xr_obj_tick_timer();
        // A cancel value such as 0xFF is also nonzero, so bit 7 has to be tested before the throw.
        if ((obj::f(kThrowFlag) & 0x80) != 0) xr_obj_delete_and_exit();
        if (obj::f(kThrowFlag) != 0) break;
    }
    enemy::set_params(stage3 ? 0x21 : 0x22, stage3 ? 0xC0 : 0x96);
    obj::f(obj::kDrawFlags) &= 0xF8;
    obj::f(obj::kRunFlags) = static_cast<uint8_t>((obj::f(obj::kRunFlags) & 0x0F) | 0xC0);
    // The direction is taken once, so the shot does not home in. The loop below has no exit; the
    // hook's last call ends the flight.
    obj::f(obj::kDirection) = static_cast<uint8_t>(xr_obj_direction_to_player(0));
    for (;;) {
        enemy::next_frame();
        *reg_a.w = 0x0A;
        xr_obj_step_by_table();
        xr_obj_tick_timer();
    }
}

void xr_obj_thrown_shot_hook() {
    *reg_a.w = *reg_x.w = 0;
    xr_obj_contact_companion();
    xr_obj_update_and_collide();
    *reg_x.w = 1;
    xr_obj_touch_player();
    xr_obj_delete_unless_flag();
}

}  // namespace morevant
