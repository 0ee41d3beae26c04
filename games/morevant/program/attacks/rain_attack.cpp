/*
 * Runs the rain from the player's task and its objects from their own, with one type for both
 * kinds and the number telling bolts from shots. The bolts come first; the shots follow only if
 * all the bolts were made and the pool has since emptied. Afterwards the player's task polls the
 * running flag and goes to the common end. Results pass through A, which the spawn and step
 * routines set for their callers.
 */
#include "games/morevant/program/attacks/rain_attack.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/program/attacks/attack_common.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/common_routines.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/sprites/anim_scripts.h"

namespace morevant {

namespace {

constexpr uint8_t kScriptHigh = 0x21, kBoltScriptLow = 0x40, kShotScriptLow = 0x42;
constexpr uint8_t kDamage = 2, kSpeed = 8;
constexpr uint16_t kTileBase = 0x0050;
constexpr uint8_t kFirstLeftShot = 8, kLastShot = 11;

bool is_bolt(uint8_t number) { return number < kRainBolts || number >= kRainEnd; }

}  // namespace

void xr_special_rain() {
    xr_rain_spawn_bolts();
    // A missing slot skips the shots, but the end below still runs.
    if (*reg_a.b == 0) {
        request_feedback(kRainBoltFeedback);
        // The bolts have to give their slots back first, because the eight shots need the whole
        // pool.
        do attack_wait_probing();
        while (cells::b(kAttackPoolFree) != 8);
        xr_rain_spawn_shots();
    }
    cells::b(kAttackRunning) = 0;
    request_feedback(kRainShotFeedback);
    do attack_wait_probing();
    while (cells::b(kAttackRunning) != 0);
    attack_finish();
}

void xr_rain_spawn_bolts() {
    cells::b(kAttackCleared) = 0;
    sound_command(kAttackStartSound);
    for (uint8_t n = 0; n < kRainBolts; ++n) {
        const uint32_t slot = take_attack_slot();
        // Bolts already made stay and fall; only the screen effect is skipped.
        if (slot == 0) {
            *reg_a.w = 1;
            return;
        }
        new_attack_object(slot, kRainType);
        obj::at(slot, obj::kParameter) = n;
        obj::set_at_w(slot, obj::kY, cells::w(kAttackScrollY));
        obj::set_at_w(slot, obj::kX, cells::w(kAttackPlayerX));
    }
    start_screen_effect();
    *reg_a.w = 0;
}

void xr_rain_spawn_shots() {
    for (uint8_t n = kRainBolts; n < kRainEnd; ++n) {
        const uint32_t slot = take_attack_slot();
        if (slot == 0) return;
        new_attack_object(slot, kRainType);
        obj::at(slot, obj::kParameter) = n;
        obj::set_at_w(slot, obj::kY, cells::w(kAttackPlayerY));
        const uint16_t x = cells::w(kAttackPlayerX);
        // Bit 3 splits the numbers: 4 to 7 start on the right, 8 to 11 on the left.
        obj::set_at_w(slot, obj::kX, (n & 8) == 0 ? x + kRainShotSide : x - kRainShotSide);
    }
}

void xr_rain_bolt_run() {
    switch (*reg_a.b) {
        case 2: xr_obj_tick_timer(); return;
        // This call doesn't return, so the case can't run on into the start below.
        case 1: xr_obj_free_counted_and_exit();
        default: break;
    }
    // The low two bits give waits of 1, 5, 9 and 13 frames, so shots 4 and 8 start together, as do
    // 7 and 11.
    object_task_wait(1, (obj::f(obj::kParameter) & 3) * 4u + 1);
    xr_rain_bolt_init();
    // The step leaves A at 1 whenever it returns, so the object ends inside the step and not by
    // this test.
    do {
        object_task_wait(0, 0);
        xr_rain_bolt_step();
    } while (*reg_a.w != 0);
    xr_obj_free_counted_and_exit();
}

void xr_rain_bolt_init() {
    const uint8_t number = obj::f(obj::kParameter);
    if (number == kLastShot) cells::b(kAttackRunning) = 0;
    *reg_x.w = kScriptHigh;
    *reg_y.w = number < kRainBolts ? kBoltScriptLow : kShotScriptLow;
    xr_obj_set_params();
    obj::f(obj::kHitPoints) = kDamage;
    obj::f(obj::kDrawFlags) |= 0x10;
    obj::f(obj::kRunFlags) |= 0x88;
    obj::set_w(obj::kVelX + 1, kSpeed);
    obj::set_w(obj::kVelY + 1, kSpeed);
    obj::set_w(obj::kTileSlot, kTileBase);
    obj::f(obj::kVelX) = 0;
    obj::f(obj::kVelY) = 0;
    // These increments turn a shot to the left only if both fields start at 0.
    if (number >= kFirstLeftShot) {
        ++obj::f(obj::kDirection);
        ++obj::f(obj::kFacing);
    }
}

void xr_rain_bolt_step() {
    *reg_a.w = 1;
    if (!is_bolt(obj::f(obj::kParameter))) {
        xr_obj_move_x_signed();
        if ((obj::f(obj::kRunFlags) & 0x40) == 0) xr_obj_free_counted_and_exit();
        *reg_a.w = 1;
        return;
    }
    xr_obj_move_y();
    // X is taken from the player each frame, so a falling bolt follows sideways movement.
    obj::set_w(obj::kX, cells::w(kAttackPlayerX));
    // With the player at Y 200 a bolt ends once its own Y reaches 168.
    if (static_cast<uint16_t>(obj::w(obj::kY) + kRainBoltReach) >= cells::w(kAttackPlayerY)) xr_obj_free_counted_and_exit();
    *reg_a.w = 1;
}

}  // namespace morevant
