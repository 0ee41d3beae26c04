/*
 * Runs three tasks: the item an enemy carries, the bonus pickup it can turn into, and the stage
 * exit. The item waits on two bytes that are set from outside its task, falls where the stage
 * allows it, shows itself and changes type in place. The pickup waits for slot 0's touch, pays its
 * reward and goes, and the exit waits for a touch and then sets the game mode and next stage.
 */
#include "games/morevant/program/prizes/dropped_items.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/prizes/prize_cells.h"
#include "games/morevant/program/rules/map_probes.h"
#include "games/morevant/program/rules/score.h"
#include "games/morevant/program/sprites/anim_scripts.h"

namespace morevant {

namespace {

using cells::b;

constexpr uint32_t kPlaced = 0x39, kLetGo = 0x3A, kShowCount = 0x2D;

bool falls() {
    const uint8_t stage = b(kStageIndex);
    return stage != 4 && !(stage == 1 && b(kStagePart) != 0);
}

// Shared end of the three rewards: the script stays up for the whole wait, and the live count
// drops just before the slot is given up.
[[noreturn]] void reward(uint8_t script) {
    prize_script(0x20, script);
    object_task_wait(1, kBonusShowFrames);
    --b(kLiveBonusPickups);
    xr_obj_delete_and_exit();
}

}  // namespace

void xr_obj_item_drop_start() {
    while (obj::f(kPlaced) == 0) object_task_wait(0, 0);
    obj::f(obj::kDrawFlags) = 2;
    prize_script(0x20, 0x36);
    while (obj::f(kLetGo) == 0) object_task_wait(0, 0);
    if (falls()) {
        // The probe table and entry have to be set before the loop, which moves the item first and
        // then probes the map at its new place. Z clear ends the fall.
        obj::set_w(obj::kProbeTable, kItemProbeTable);
        obj::f(obj::kProbeEntry) = 0;
        *reg_a.w = kItemFallMotion;
        xr_obj_set_motion_from_table();
        do {
            object_task_wait(0, 0);
            xr_obj_delete_if_flag_clear();
            xr_obj_accel_y_and_move();
            xr_obj_map_probe();
        } while (cells::flag(kFlagZ));
    }
    obj::f(kShowCount) = kItemShowFrames;
    prize_script(0x20, 0x5C);
    do {
        object_task_wait(0, 0);
        xr_obj_tick_timer();
    } while (--obj::f(kShowCount) != 0);
    obj::f(obj::kSpawnPoint) = 4;
    uint8_t type = kBonusPickupType;
    // Bit 7 chooses the prize and the byte is lowered by one on the way: 0x82 is left as 0x81. A
    // value of 0x02 stays as it is and gives the bonus pickup.
    if ((obj::f(obj::kParameter) & 0x80) != 0) {
        --obj::f(obj::kParameter);
        type = kPrizeType;
    }
    become_type(type);
}

void xr_obj_bonus_item_init() {
    // This increment is matched by one decrement on each way out of the pickup's task: the left
    // border, the three rewards and the default case.
    ++b(kLiveBonusPickups);
    *reg_a.w = cells::rom_b(0, kBonusScripts + obj::f(obj::kParameter));
    *reg_x.w = 0x20;
    *reg_y.w = 0x00;
    xr_obj_set_params3();
    obj::f(obj::kDrawFlags) |= 0x20;
    // Bit 5 is kept, bit 4 is set and the rest is cleared: 0xB4 becomes 0x30, and 0x84 becomes
    // 0x10.
    obj::f(obj::kRunFlags) = static_cast<uint8_t>((obj::f(obj::kRunFlags) & 0x30) | 0x10);
}

void xr_obj_bonus_collect_small() {
    *reg_a.w = 0x0F;
    xr_add_score();
    reward(0x30);
}

void xr_obj_bonus_collect_large() {
    *reg_a.w = 0x27;
    xr_add_score();
    reward(0x34);
}

void xr_obj_bonus_collect_life() {
    xr_award_extra_life();
    reward(0xC2);
}

void xr_obj_bonus_item_start() {
    xr_obj_bonus_item_init();
    for (;;) {
        object_task_wait(0, 0);
        if (obj::w(obj::kX) < cells::w(kBorderLeft)) {
            --b(kLiveBonusPickups);
            xr_obj_delete_and_exit();
        }
        // While bit 7 is set the touch test is skipped, but the border test above still runs.
        if ((b(kSlot0HitPoints) & 0x80) != 0) continue;
        xr_obj_player_box_by_type();
        if (!cells::flag(kFlagC)) break;
    }
    sound_command(0x30);
    obj::f(obj::kDrawFlags) &= 0xF8;
    // The cases need no break, since none of the three collect routines returns.
    switch (obj::f(obj::kParameter)) {
        case 1: xr_obj_bonus_collect_small();
        case 2: xr_obj_bonus_collect_large();
        case 3: xr_obj_bonus_collect_life();
        default:
            // No reward of its own: the pickup leaves rather than hold its
            // slot with an ended task.
            --b(kLiveBonusPickups);
            xr_obj_delete_and_exit();
    }
}

void xr_obj_stage_exit_start() {
    obj::f(obj::kRunFlags) = 4;
    obj::set_w(0x39, obj::w(obj::kX));
    obj::set_w(0x3B, obj::w(obj::kY));
    for (;;) {
        object_task_wait(0, 0);
        // A held exit, or a form of 5 and up, skips the touch test for this frame and the exit
        // goes on waiting.
        if (b(kExitHold) != 0 || b(kFormByte) >= 5) continue;
        xr_obj_player_overlap_type();
        if (!cells::flag(kFlagC)) break;
    }
    b(kGameMode) = kStageStartMode;
    b(kNextStage) = obj::f(obj::kParameter) == 0 ? 4 : 5;
    xr_obj_delete_and_exit();
}

}  // namespace morevant
