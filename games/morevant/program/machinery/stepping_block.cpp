/*
 * The start routine plays the cycle of looks, waits and 8-pixel steps, while the hook does the
 * smooth movement and the contact tests. They meet in kStepOut: at 0 the hook moves the block,
 * ticks its timer and tests for touch; otherwise it treats the block as solid and leaves the timer
 * to the start routine. kDirection turns the steps from downward to upward.
 */
#include "games/morevant/program/machinery/stepping_block.h"

#include "games/morevant/program/combat/combat_flags.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/rules/aiming.h"

namespace morevant {

namespace {

constexpr uint32_t kCameraX = 0x15DD, kCameraY = 0x15E1;

void look(uint8_t low) { enemy::set_params(0x21, low); }
// The parameter is a byte offset to a low/high pair. The tables lie 4 bytes apart, so 0 and 2 stay
// inside one.
void look_at(uint32_t table) {
    const uint32_t i = table + obj::f(obj::kParameter);
    enemy::set_params(cells::rom_b(0, i + 1), cells::rom_b(0, i));
}
void script_to_end() {
    do {
        enemy::next_frame();
        // Ticked here because the hook does not tick while kStepOut is set; without this the end
        // mark 0x70 would not come.
        xr_obj_tick_timer();
    } while (obj::f(obj::kTimer) != 0x70);
}
bool three_steps() { return obj::f(obj::kParameter) != 0; }

}  // namespace

void xr_obj_step_y_8() {
    // 0xFFF8 is -8 in 16 bits.
    obj::set_w(obj::kY, obj::w(obj::kY) + (obj::f(obj::kDirection) == 0 ? 8 : 0xFFF8));
}

void xr_obj_step_block_start() {
    *reg_a.w = 0x3C;
    xr_obj_set_vel_y_from_table();
    obj::f(kStepOut) = 0;
    const uint8_t p = obj::f(obj::kParameter);
    // Parameter 0 gives solid entry 10, 2 gives 11.
    obj::f(kStepSolid) = static_cast<uint8_t>((p >> 1) + 10 + (p & 1));
    for (;;) {
        for (;;) {
            enemy::next_frame();
            if (cells::w(kCameraY) < 0x260) continue;
            *reg_a.w = 0x22;
            xr_obj_near_target_x();
            if (!cells::flag(kFlagC)) break;
        }
        enemy::wait_frames(60);
        obj::f(obj::kDirection) = 0;
        look(0xCA);
        obj::f(obj::kRunFlags) = 0x90;
        enemy::wait_frames(8);
        look(0xCC);
        xr_obj_step_y_8();
        enemy::wait_frames(8);
        look(0xCE);
        xr_obj_step_y_8();
        enemy::wait_frames(8);
        if (three_steps()) {
            enemy::set_params(0x22, 0x12);
            xr_obj_step_y_8();
            enemy::wait_frames(8);
        }
        ++obj::f(kStepOut);
        look_at(kStepOutScripts);
        script_to_end();
        // From 0 to 1, so the same step routine now moves up.
        ++obj::f(obj::kDirection);
        look_at(kStepHeldScripts);
        obj::f(kStepHold) = cells::rom_b(0, kStepHolds + cells::b(enemy::kDifficultyLevel));
        enemy::wait_frames(obj::f(kStepHold));
        enemy::wait_frames(obj::f(kStepHold));
        look_at(kStepBackScripts);
        script_to_end();
        obj::f(kStepOut) = 0;
        // On the way back each look is waited out before its step, the reverse of the way out, so
        // the looks appear at matching heights and the 8-pixel steps cancel: 24 down, 24 up with
        // three steps.
        if (three_steps()) {
            enemy::set_params(0x22, 0x12);
            enemy::wait_frames(8);
            xr_obj_step_y_8();
        }
        look(0xCE);
        enemy::wait_frames(8);
        xr_obj_step_y_8();
        look(0xCC);
        enemy::wait_frames(8);
        xr_obj_step_y_8();
        look(0xCA);
        enemy::wait_frames(8);
        obj::f(obj::kDrawFlags) = 0;
        obj::f(obj::kRunFlags) = 0;
        enemy::wait_frames(60);
    }
}

void xr_obj_step_block_hook() {
    if (obj::w(obj::kX) < cells::w(kCameraX) && (obj::f(obj::kRunFlags) & 0x40) == 0) {
        xr_obj_release();
        return;
    }
    if (obj::f(kStepOut) == 0) {
        obj::f(kCollisionClass) = static_cast<uint8_t>(obj::f(obj::kGfxWanted) + 7);
        *reg_x.w = 0;
        xr_obj_touch_player();
        // The two tests share one class field, so it is rewritten between them: frame 2 touches
        // with class 9 and hits with 12.
        obj::f(kCollisionClass) = static_cast<uint8_t>(obj::f(obj::kGfxWanted) + 10);
        xr_obj_hit_test_class_kill_other();
        xr_obj_move_y_signed();
        xr_obj_tick_timer();
        return;
    }
    obj::f(kCollisionClass) = static_cast<uint8_t>(obj::f(obj::kGfxWanted) + 10);
    xr_obj_hit_test_class_kill_other();
    cells::b(kSolidRule) = obj::f(kStepSolid);
    *reg_a.w = obj::f(kStepSolid);
    xr_obj_block_player_if_collidable();
    // The rule cell is global, so it is cleared again and does not carry over into another
    // object's test.
    cells::b(kSolidRule) = 0;
}

}  // namespace morevant
