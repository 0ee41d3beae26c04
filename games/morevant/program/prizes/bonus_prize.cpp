/*
 * Runs two tasks, a prize that circles before it can be taken and the sparkle it sheds. The prize
 * sets itself up, circles on a countdown while a second timer releases sparkles, then settles,
 * pops up and tests slot 0 once a frame until it is taken. One byte of its record serves first as
 * the countdown and then as the pop step. The sparkle waits out a short life and deletes itself.
 */
#include "games/morevant/program/prizes/bonus_prize.h"

#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/motion/direction_steps.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/prizes/prize_cells.h"
#include "games/morevant/program/prizes/prizes.h"
#include "games/morevant/program/sprites/anim_scripts.h"

namespace morevant {

namespace {

using cells::b;

constexpr uint32_t kCircleStep = 0x11, kSparklesLeft = 0x2D, kSparkleTimer = 0x2F;
constexpr uint32_t kCentreX = 0x31, kCentreY = 0x33, kCountdown = 0x37, kSparkleLifeLeft = 0x35;
constexpr uint8_t kCircleStepSelector = 8;

void spawn_sparkle() {
    *reg_a.w = kSparkleType;
    xr_spawn_object();
}

// Slot 0 cannot take the bonus prize this frame (no form test).
bool not_taken() {
    // The block byte ends the test before the box call; after that call, carry set means that slot
    // 0 does not touch the prize.
    if (b(kPickupBlock) != 0) return true;
    xr_obj_player_box_by_type();
    if (cells::flag(kFlagC)) return true;
    return b(kLiftRiding) != 0 || (b(kSlot0HitPoints) & 0x80) != 0;
}

}  // namespace

void xr_bonus_prize_setup() {
    *reg_a.w = cells::rom_b(0, kPrizePoolKinds + b(kStageIndex));
    xr_obj_take_pool_entry();
    // The centre is saved before Y is lowered by 8, so the circle runs round the starting point
    // and not round the raised one.
    obj::set_w(kCentreX, obj::w(obj::kX));
    obj::set_w(kCentreY, obj::w(obj::kY));
    obj::set_w(obj::kY, static_cast<uint16_t>(obj::w(obj::kY) - 8));
    obj::set_w(obj::kProbeTable, kPrizeProbeTable);
    prize_script(0x20, 0x22);
    ++b(kLivePrizes);
    obj::set_w(obj::kGfxTable, cells::rom_w(0, kPrizeFrames));
    obj::f(obj::kGfxLoaded) = 0xFF;
    obj::f(obj::kRunFlags) |= 0x94;
    obj::f(obj::kDrawFlags) &= 0xF8;
    spawn_sparkle();
    obj::f(obj::kSpawnPoint) = kSparkleFirstPoint;
    obj::f(kSparkleTimer) = kSparkleGap;
    obj::f(kSparklesLeft) = kSparklePoints;
    obj::f(kCountdown) = kBonusCircleFrames;
}

void xr_bonus_prize_emit_sparkle() {
    if (--obj::f(kSparkleTimer) != 0) return;
    spawn_sparkle();
    // Five points are used in turn, 0xC6, 0xC8, 0xCA, 0xCC and 0xCE, and then the first again.
    obj::f(obj::kSpawnPoint) = static_cast<uint8_t>(obj::f(obj::kSpawnPoint) + 2);
    obj::f(kSparkleTimer) = kSparkleGap;
    if (--obj::f(kSparklesLeft) == 0) {
        obj::f(obj::kSpawnPoint) = kSparkleFirstPoint;
        obj::f(kSparklesLeft) = kSparklePoints;
    }
}

void xr_bonus_prize_entry() {
    xr_bonus_prize_setup();
    for (;;) {
        object_task_wait(0, 0);
        xr_bonus_prize_emit_sparkle();
        // A step falls on every fourth frame: 191 reaches 188 on the third frame, then 184 and so
        // on down to 0, giving 48 steps or three rounds of 16. Each step starts from the saved
        // centre, so offsets do not add up.
        if ((--obj::f(kCountdown) & 3) != 0) continue;
        obj::set_w(obj::kX, obj::w(kCentreX));
        obj::set_w(obj::kY, obj::w(kCentreY));
        *reg_a.w = kCircleStepSelector;
        xr_obj_step_by_table();
        obj::f(kCircleStep) = (obj::f(kCircleStep) + 1) & 0x0F;
        if (obj::f(kCountdown) == 0) break;
    }
    obj::set_w(obj::kX, obj::w(kCentreX));
    obj::set_w(obj::kY, static_cast<uint16_t>(obj::w(kCentreY) + 8));
    prize_script(0x20, 0xE6);
    // The same byte is the pop step from here on and has to start at 0.
    obj::f(kCountdown) = 0;
    do {
        object_task_wait(0, 0);
        prize_pop_step(kCountdown);
        xr_obj_delete_item_if_out_of_range();
    } while (not_taken());
    prize_taken(kBonusHeldKind, true);
}

void xr_sparkle_setup() {
    prize_script(0x20, 0x38);
    obj::f(obj::kRunFlags) |= 0x80;
    obj::set_w(obj::kGfxTable, cells::rom_w(0, kSparkleFrames));
    obj::set_w(obj::kTileSlot, 0x0100);
    obj::f(obj::kGfxLoaded) = 0xFF;
    obj::f(kSparkleLifeLeft) = kSparkleLife;
}

void xr_sparkle_entry() {
    xr_sparkle_setup();
    do object_task_wait(0, 0);
    while (--obj::f(kSparkleLifeLeft) != 0);
    xr_obj_delete_and_exit();
}

}  // namespace morevant
