/*
 * Runs each guard in two halves that share its fields. The task moves through appearing, orbiting
 * and leaving, and changes only the angle, the pulse and the radius; the per-frame handler turns
 * these into a position around the player and ticks the timer that the task waits on.
 */
#include "games/morevant/program/attacks/guards.h"

#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/program/attacks/attack_common.h"
#include "games/morevant/program/combat/player_shots.h"
#include "games/morevant/program/motion/direction_steps.h"
#include "games/morevant/program/objects/common_routines.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/sprites/anim_scripts.h"

namespace morevant {

namespace {

constexpr uint32_t kForm = 0x14BA;
constexpr uint8_t kDamage = 3, kFirstPulse = 4, kFirstRadius = 32;
constexpr uint8_t kAppeared = 0x70, kLeft = 0x7A;
constexpr uint8_t kScriptHigh = 0x21;

void script(uint8_t low) {
    *reg_x.w = kScriptHigh;
    *reg_y.w = low;
    xr_obj_set_params();
}
void wait_for_timer(uint8_t value) {
    do object_task_wait(0, 0);
    while (obj::f(obj::kTimer) != value);
}

}  // namespace

void xr_guard_entry() {
    xr_guard_init();
    wait_for_timer(kAppeared);
    script(0x48);
    // The step decrements before the test, so 0 wraps to 255 and the loop runs 256 times: four
    // full turns of 64 angles.
    obj::f(kGuardOrbit) = 0;
    do {
        object_task_wait(0, 0);
        xr_guard_orbit_step();
    } while (*reg_a.b != 0);
    script(0x4E);
    wait_for_timer(kLeft);
    cells::b(kContactMode) = 0;
    cells::b(kAttackRunning) = 0;
    xr_obj_free_counted_and_exit();
}

void xr_guard_init() {
    obj::f(obj::kHitPoints) = kDamage;
    obj::f(obj::kDirection) = cells::rom_b(0, kGuardFirstAngles + obj::f(obj::kParameter));
    obj::f(obj::kRunFlags) |= 0x8A;
    obj::f(kLastHit) = 0;
    obj::f(kGuardPulse) = kFirstPulse;
    obj::f(kGuardRadius) = kFirstRadius;
    script(0x46);
    request_feedback(kGuardFeedback);
}

void xr_guard_orbit_step() {
    obj::f(obj::kDirection) = (obj::f(obj::kDirection) + 1) & 0x3F;
    // Sixteen pulse steps of four frames make 64 frames, as long as one turn.
    if ((cells::b(kAttackFrameCounter) & 3) == 0) {
        obj::f(kGuardPulse) = (obj::f(kGuardPulse) + 1) & 0x0F;
        obj::f(kGuardRadius) = cells::rom_b(0, kGuardRadii + obj::f(kGuardPulse));
    }
    *reg_a.w = --obj::f(kGuardOrbit);
}

void xr_guard_frame() {
    // The handler returns right after the release, so it no longer writes to a slot that has been
    // given up.
    if (cells::b(kForm) != kGuardForm) {
        cells::b(kContactMode) = 0;
        cells::b(kAttackRunning) = 0;
        xr_obj_free_counted();
        return;
    }
    xr_obj_apply_display_set();
    xr_obj_tick_timer();
    // Four bytes from 0x045A take in the player's X word at 0x045B. Starting from the player's
    // place each frame keeps the offset added below from piling up.
    for (uint32_t i = 0; i < 4; ++i) obj::f(obj::kPosX + i) = cells::b(0x045A + i);
    obj::set_w(obj::kY, cells::w(kAttackPlayerY) - 4u);
    *reg_a.w = obj::f(kGuardRadius);
    *reg_x.w = kGuardStepSet;
    xr_obj_move_by_table();
    // Changing the stored last hit stops it matching that object, which can then be hit again.
    if ((cells::b(kAttackFrameCounter) & 0x0F) == 0) ++obj::f(kLastHit);
}

}  // namespace morevant
