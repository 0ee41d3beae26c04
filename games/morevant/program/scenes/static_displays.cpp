/*
 * Runs four kinds of mostly stationary objects. Each start routine sets up position, flags and
 * animation, then stays in its own loop of frame waits, so it does not return to its caller. The
 * still target alone also has a frame hook, which handles damage, contact and removal while its
 * start task just waits.
 */
#include "games/morevant/program/scenes/static_displays.h"

#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/port/video/frame/rumble.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/sprites/anim_scripts.h"

namespace morevant {

namespace {

constexpr uint32_t kScrollX = 0x15DD;

void next_frame() { object_task_wait(0, 0); }
[[noreturn]] void wait_forever() {
    for (;;) next_frame();
}
void script(uint8_t high, uint8_t low) {
    *reg_x.w = high;
    *reg_y.w = low;
    xr_obj_set_params();
}

}  // namespace

void xr_obj_timed_display_start() {
    const uint8_t parameter = obj::f(obj::kParameter);
    // Only the low byte of x is written; parameters 8 apart share a column, so 3 and 11 use the
    // same entry.
    obj::f(obj::kX) = cells::rom_b(0, kDisplayX + (parameter & 7));
    obj::f(obj::kY) = kDisplayRow;
    if (parameter < 8) {
        object_task_wait(1, cells::rom_b(0, kDisplayOneShotDelay + parameter));
        script(0x20, 0x00);
        do {
            next_frame();
            xr_obj_tick_timer();
        } while (obj::f(obj::kTimer) != 0x70);
        // This has to end the task, or a one-shot display would run on into the fixed one below.
        xr_obj_delete_and_exit();
    }
    object_task_wait(1, cells::rom_b(0, kDisplayFixedDelay + parameter));
    // Parameter 8 reads the word at 0xD2F9 and 15 the one at 0xD307, the last before the x table
    // at 0xD309.
    const uint16_t sequence = cells::rom_w(0, kDisplayFixedAnimation + 2u * parameter);
    script(static_cast<uint8_t>(sequence >> 8), static_cast<uint8_t>(sequence));
    wait_forever();
}

void xr_obj_still_target_start() {
    obj::f(obj::kRunFlags) = 0x80;
    script(0x22, 0x04);
    obj::f(obj::kHitPoints) = 5;
    wait_forever();
}

void xr_obj_still_target_hook() {
    xr_obj_hit_test_take_damage();
    *reg_x.w = 1;
    xr_obj_touch_player();
    xr_obj_collide_and_die();
    xr_obj_release_if_scrolled_past();
}

void xr_obj_level_follower_start() {
    script(0x21, 0xCE);
    rumble_request(0x1A);
    for (;;) {
        next_frame();
        // The subtraction wraps in a byte and so equals adding 0x24: a level of 0x20 gives y 0x44.
        obj::f(obj::kY) = static_cast<uint8_t>(cells::b(kFollowedLevel) - 0xDC);
        xr_obj_tick_timer();
    }
}

void xr_obj_marker_start() {
    obj::set_w(obj::kX, obj::w(obj::kX) + 0x10u);
    obj::f(obj::kBoxClass) = 0x38;
    obj::f(obj::kDrawFlags) = 7;
    obj::f(obj::kRunFlags) = 0x30;
    *reg_a.w = static_cast<uint8_t>(obj::f(obj::kParameter) * 2);
    *reg_x.w = 0x21;
    *reg_y.w = 0xFE;
    xr_obj_set_params3();
    xr_obj_idle_until_behind();
}

void xr_obj_idle_until_behind() {
    for (;;) {
        next_frame();
        xr_obj_exit_if_left_of_limit();
    }
}

void xr_obj_release_if_scrolled_past() {
    // An unsigned test that includes equality: the object goes as soon as the scroll word equals
    // its x, unless run flag 0x40 keeps it.
    if ((obj::f(obj::kRunFlags) & 0x40) == 0 && cells::w(kScrollX) >= obj::w(obj::kX)) xr_obj_release();
}

void xr_obj_exit_if_left_of_limit() {
    // At equality the object stays; it ends one unit later than a test with <= would have it.
    if (obj::w(obj::kX) < cells::w(kLeftEdgeLimit)) xr_obj_delete_and_exit();
}

TranslatedRoutine static_display_routine(int type, TypeRole role) {
    if (role == kRoleStart) {
        switch (type) {
            case kTimedDisplayType: return xr_obj_timed_display_start;
            case kStillTargetType: return xr_obj_still_target_start;
            case kLevelFollowerType: return xr_obj_level_follower_start;
            case kMarkerType: return xr_obj_marker_start;
            default: return nullptr;
        }
    }
    if (type == kStillTargetType && role == kRoleFrame) return xr_obj_still_target_hook;
    return nullptr;
}

}  // namespace morevant
