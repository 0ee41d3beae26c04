/*
 * The entry routine runs one life straight through: set up, wait, rise, dive, remove. Each stage
 * is a loop that gives up the frame through next_frame, and the stages pass values on in the
 * object's fields. The per-frame routine keeps the child in place and handles hits and contact,
 * whatever the stage.
 */
#include "games/morevant/program/enemies/flyers/popup_diver.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/motion/direction_steps.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/rules/aiming.h"
#include "games/morevant/program/rules/random_picks.h"

namespace morevant {

namespace {

using enemy::next_frame;
using enemy::set_params;

constexpr uint32_t kTrigger = 0x2F, kRiseLeft = 0x31;

}  // namespace

void xr_diver_init() {
    xr_obj_spawn_linked_child();
    obj::f(obj::kRunFlags) = 0x80;
    set_params(0x21, 0xB0);
    // The distance is one byte but is later read as a word, so its high byte must be cleared.
    obj::f(kTrigger + 1) = 0;
    xr_obj_init_hit_points();
    xr_obj_side_of_target();
    obj::f(obj::kDirection) = obj::f(obj::kFacing) = *reg_a.b;
    obj::f(kTrigger) = enemy::list_pick(kDiverDistanceList);
    obj::f(kRiseLeft) = enemy::list_pick(kDiverRiseList);
}

void xr_diver_entry() {
    xr_diver_init();
    // With the player at 0x100 and a distance of 0x40, a diver at 0x150 waits; at player x 0x110
    // both sides are equal and it rises.
    do {
        next_frame();
        xr_obj_delete_if_behind_scroll();
    } while (static_cast<uint16_t>(cells::w(kPlayerX) + obj::w(kTrigger)) < obj::w(obj::kX));
    // The count is lowered before it is tested, so a pick of 0 would rise for 256 frames.
    do {
        next_frame();
        xr_obj_delete_if_behind_scroll();
        obj::set_w(obj::kY, obj::w(obj::kY) - 1);
    } while (--obj::f(kRiseLeft) != 0);
    obj::f(obj::kDirection) = static_cast<uint8_t>(xr_obj_direction_to_player(0));
    obj::f(obj::kFacing) = 1;
    set_params(0x21, 0xB2);
    do {
        next_frame();
        *reg_a.w = kDiverStepSelector;
        xr_obj_step_by_table();
    } while ((obj::f(obj::kRunFlags) & 0x40) != 0);
    xr_diver_remove();
}

void xr_diver_remove() {
    // The child goes first, because the second call does not return.
    xr_obj_delete_child();
    xr_obj_delete_and_exit();
}

void xr_diver_frame() {
    *reg_a.w = kDiverChildOffset;
    xr_obj_place_child();
    xr_obj_tick_timer();
    xr_obj_hit_by_type();
    xr_obj_collide_and_die();
    *reg_x.w = 1;
    xr_obj_touch_player();
}

void xr_diver_end() {
    sound_command(0x3B);
    xr_obj_notify_parent();
    xr_obj_award_score();
}

}  // namespace morevant
