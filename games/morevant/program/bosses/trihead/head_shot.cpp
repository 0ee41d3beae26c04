// The head shot (type 56): it winds up 36 frames at the open head, aims at
// the player once and flies straight on until it leaves the view.
#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/bosses/trihead/trihead.h"
#include "games/morevant/program/bosses/trihead/trihead_steps.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/motion/direction_steps.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/rules/aiming.h"

namespace morevant {

namespace {

using namespace trihead;

constexpr uint32_t kWindUp = 0x31;

}  // namespace

void xr_head_shot_task() {
    set_params(0x21, 0xB8);
    obj::f(obj::kDrawFlags) |= cell(kShotDisplay);
    obj::f(obj::kRunFlags) |= 0x80;
    sound_command(0x26);
    for (obj::f(kWindUp) = 0x24; obj::f(kWindUp) != 0; --obj::f(kWindUp)) {
        next_frame();
        xr_obj_tick_timer();
    }
    set_params(0x21, 0xBA);
    obj::f(obj::kDirection) = static_cast<uint8_t>(xr_obj_direction_to_player(0));
    for (;;) {
        next_frame();
        if ((obj::f(obj::kRunFlags) & 0x40) == 0) xr_obj_delete_and_exit();
        *reg_a.w = kShotSteps;
        xr_obj_step_by_table();
    }
}

void xr_head_shot_frame() {
    xr_obj_update_and_collide();
    *reg_x.w = 0x14;
    xr_obj_contact_companion();
    *reg_x.w = 1;
    xr_obj_touch_player();
    xr_obj_tick_timer();
}

void xr_head_shot_end() {
    *reg_a.w = 0;
    xr_obj_explode_and_delete();
}

}  // namespace morevant
