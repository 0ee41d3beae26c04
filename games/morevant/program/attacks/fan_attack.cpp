/*
 * Runs the fan from the player's task and both kinds of its objects from their own. The player's
 * task makes the flash, waits, spawns the shots in one go and then only polls the running flag,
 * which a shot clears when it leaves the view. The spawn borrows the player's own facing and spawn
 * point to place the shots, so its caller has to put both back from the scratch cells.
 */
#include "games/morevant/program/attacks/fan_attack.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/program/attacks/attack_common.h"
#include "games/morevant/program/motion/direction_steps.h"
#include "games/morevant/program/objects/common_routines.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/player/player_object.h"
#include "games/morevant/program/player/player_sequences.h"
#include "games/morevant/program/sprites/anim_scripts.h"

namespace morevant {

namespace {

// The fan's cells while it runs (scratch): the shots' +7, the next
// direction, 1, the player's saved +0x1D, shots left, the player's saved
// +0x12, the frame counter shifted once a shot.
constexpr uint32_t kShotKind = 0x20, kNextDirection = 0x21, kOne = 0x22, kSavedSpawnPoint = 0x23,
                   kShotsLeft = 0x24, kSavedFacing = 0x25, kStepBits = 0x26;
constexpr uint8_t kFlashFrames = 7, kEffectFrames = 8;
constexpr uint8_t kScriptHigh = 0x21, kFlashScriptLow = 0x78, kShotScriptLow = 0x82;
constexpr uint8_t kFlashHalf = 6, kDamage = 2;

uint8_t& cell(uint32_t c) { return cells::scratch_b(c); }

}  // namespace

void xr_special_fan() {
    player_wait();
    const uint32_t flash = take_attack_slot();
    if (flash == 0) {
        cells::b(kAttackRunning) = 0;
        attack_finish();
    }
    new_attack_object(flash, kFanType);
    obj::at(flash, obj::kParameter) = 0;
    obj::set_at_w(flash, obj::kX, cells::w(kAttackPlayerX));
    obj::set_at_w(flash, obj::kY, cells::w(kAttackPlayerY));
    // The two countdowns, 7 and 8, add up to more than the flash's 6 + 6, so its slot can be back
    // in the pool when eight shots want all eight slots.
    player_count_down(kFlashFrames);
    start_screen_effect();
    player_count_down(kEffectFrames);
    xr_fan_spawn();
    // Restored here and not in the spawn, which can return early when slots run out. No frame wait
    // lies between the saving and this, so the player runs no frame with the borrowed values.
    obj::f(obj::kFacing) = cell(kSavedFacing);
    obj::f(obj::kSpawnPoint) = cell(kSavedSpawnPoint);
    do attack_wait_probing();
    while (cells::b(kAttackRunning) != 0);
    attack_finish();
}

void xr_fan_spawn() {
    cell(kShotKind) = 1;
    cell(kNextDirection) = 1;
    cell(kOne) = 1;
    cell(kSavedSpawnPoint) = obj::f(obj::kSpawnPoint);
    cell(kShotsLeft) = kFanShots;
    cell(kSavedFacing) = obj::f(obj::kFacing);
    cell(kStepBits) = cells::b(kAttackFrameCounter);
    obj::f(obj::kSpawnPoint) = kFanFirstSpawnPoint;
    while (cell(kShotsLeft) != 0) {
        const uint32_t slot = take_attack_slot();
        if (slot == 0) return;
        new_attack_object(slot, kFanType);
        obj::at(slot, obj::kParameter) = cell(kShotKind);
        obj::at(slot, obj::kDirection) = cell(kNextDirection);
        // Shots left doubles as the shot's own number, 8 for the first down to 1.
        obj::at(slot, obj::kHitCode) = cell(kShotsLeft);
        obj::f(obj::kFacing) = 1;
        *reg_x.w = static_cast<uint16_t>(slot);
        xr_place_at_parent();
        obj::at(slot, obj::kFacing) = 1;
        // The top bit picks the step set and the shift brings up the next. A counter of 0xA0 (1010
        // 0000) gives the first and third shots 0x4A and the others 0x4C.
        const bool bit = (cell(kStepBits) & 0x80) != 0;
        cell(kStepBits) = static_cast<uint8_t>(cell(kStepBits) << 1);
        obj::at(slot, obj::kFallSpeed) = bit ? kFanStepSetSet : kFanStepSetClear;
        obj::f(obj::kSpawnPoint) = static_cast<uint8_t>(obj::f(obj::kSpawnPoint) - 2);
        cell(kNextDirection) = static_cast<uint8_t>(cell(kNextDirection) + 2);
        --cell(kShotsLeft);
    }
}

void xr_fan_shot_entry() {
    if (obj::f(obj::kParameter) == 0) {
        *reg_x.w = kScriptHigh;
        *reg_y.w = kFlashScriptLow;
        xr_obj_set_params();
        obj::f(obj::kRunFlags) |= 0x80;
        object_task_wait(1, kFlashHalf);
        sound_command(kFanFlashSound);
        object_task_wait(1, kFlashHalf);
        xr_obj_free_counted_and_exit();
    }
    obj::f(obj::kHitPoints) = kDamage;
    *reg_a.w = static_cast<uint8_t>(obj::f(obj::kHitCode) * 2 - 2);
    *reg_x.w = kScriptHigh;
    *reg_y.w = kShotScriptLow;
    // A is twice the shot's number less 2: 14 for the first shot made, 0 for the last.
    xr_obj_set_params3();
    do {
        object_task_wait(0, 0);
        xr_obj_tick_timer();
        *reg_a.w = obj::f(obj::kFallSpeed);
        xr_obj_step_by_table();
        // Asked for again only when the last pattern has run out, so the flying shots don't
        // restart it every frame.
        if (feedback_idle()) request_feedback(kFanShotFeedback);
    } while ((obj::f(obj::kRunFlags) & 0x40) != 0);
    cells::b(kAttackRunning) = 0;
    xr_obj_free_counted_and_exit();
}

// Keeps the object on the player. The flash sets run flag 0x80 and leaves its timer to this
// handler; the shots don't set that bit and tick the timer in their own loop.
void xr_fan_shot_frame() {
    xr_obj_tick_timer();
    obj::set_w(obj::kX, cells::w(kAttackPlayerX));
    obj::set_w(obj::kY, cells::w(kAttackPlayerY));
}

}  // namespace morevant
