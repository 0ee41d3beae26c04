/*
 * Flies one shot as a task in three stages: the white flash, the scripted steps and an endless
 * straight flight. xr_spiral_step reports through A whether the script goes on, and
 * xr_spiral_entry switches to plain moves at 0. The task loop has no exit of its own;
 * xr_spiral_frame frees the object once run flag 0x40 is down, and the scripted steps keep raising
 * that bit.
 */
#include "games/morevant/program/attacks/spirals.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/program/attacks/attack_common.h"
#include "games/morevant/program/motion/direction_steps.h"
#include "games/morevant/program/objects/common_routines.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/sprites/anim_scripts.h"

namespace morevant {

namespace {

constexpr uint8_t kDamage = 6, kFirstDirection = 4, kFirstTurn = 8, kFirstSize = 16;

void move() {
    *reg_a.w = obj::f(kSpiralSize);
    *reg_x.w = kSpiralStepSet;
    xr_obj_move_by_table();
}

}  // namespace

void xr_spiral_entry() {
    xr_palette_select_white();
    request_feedback(kSpiralStartFeedback);
    object_task_wait(1, 4);
    xr_spiral_init();
    do {
        object_task_wait(0, 0);
        xr_spiral_step();
    } while (*reg_a.w != 0);
    for (;;) {
        move();
        object_task_wait(0, 0);
    }
}

void xr_spiral_init() {
    xr_palette_select_normal();
    sound_command(kSpiralSound);
    const uint8_t facing = obj::f(obj::kFacing);
    // The turn step is added to a 4-bit direction, so 0xFF works as -1: from direction 4, 4 + 0xFF
    // = 0x103, masked to 3; a facing of 1 gives 5.
    obj::f(kSpiralTurn) = facing != 0 ? facing : 0xFF;
    obj::f(obj::kHitPoints) = kDamage;
    obj::f(obj::kRunFlags) |= 0xC2;
    obj::f(kSpiralLastHit) = 0;
    *reg_x.w = 0x20;
    *reg_y.w = 0x9A;
    xr_obj_set_params();
    obj::f(obj::kDirection) = kFirstDirection;
    obj::f(kSpiralNextTurn) = kFirstTurn;
    obj::f(kSpiralSize) = kFirstSize;
}

void xr_spiral_step() {
    if (feedback_idle()) request_feedback(kSpiralFeedback);
    obj::f(obj::kRunFlags) |= 0x40;
    if (--obj::f(kSpiralNextTurn) == 0) {
        obj::f(obj::kDirection) = (obj::f(obj::kDirection) + obj::f(kSpiralTurn)) & 0x0F;
        const uint8_t pair = obj::f(kSpiralPair);
        const uint8_t frames = cells::rom_b(0, kSpiralScript + pair);
        // The direction has already turned once more here, and the size stays as it was. The move
        // left out is made by the entry's last loop, which moves before it waits.
        if (frames == 0) {
            *reg_a.w = 0;
            return;
        }
        obj::f(kSpiralNextTurn) = frames;
        obj::f(kSpiralSize) = cells::rom_b(0, kSpiralScript + 1 + pair);
        obj::f(kSpiralPair) = static_cast<uint8_t>(pair + 2);
    }
    move();
    *reg_a.w = 1;
}

void xr_spiral_frame() {
    if ((obj::f(obj::kRunFlags) & 0x40) == 0) {
        xr_obj_free_counted();
        return;
    }
    xr_obj_tick_timer();
    if ((cells::b(kAttackFrameCounter) & 0x0F) == 0) ++obj::f(kSpiralLastHit);
}

}  // namespace morevant
