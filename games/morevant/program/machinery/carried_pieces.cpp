/*
 * Runs two display objects whose animation comes from step scripts. The piece loops without an end
 * of its own and relies on its carrier to delete it, while the line effect counts its frames and
 * deletes itself.
 */
#include "games/morevant/program/machinery/carried_pieces.h"

#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/objects/object_release.h"

namespace morevant {

namespace {

constexpr uint32_t kFramesLeft = 0x2D;

}  // namespace

void xr_carried_piece_task() {
    obj::f(obj::kDrawFlags) = 1;
    obj::f(obj::kRunFlags) = 0x10;
    enemy::set_params(0x21, 0xC6);
    for (;;) {
        enemy::next_frame();
        xr_obj_step_param();
        xr_obj_tick_timer();
    }
}

void xr_line_effect_task() {
    *reg_a.w = obj::f(obj::kParameter);
    *reg_x.w = 0x21;
    *reg_y.w = 0xD0;
    xr_obj_set_params3();
    obj::set_w(obj::kY, cells::w(kHeldLine));
    obj::f(kFramesLeft) = kLineEffectFrames;
    // The y is set once before the loop and again after each frame's wait, so the effect follows
    // the line if it moves during the 16 frames.
    do {
        enemy::next_frame();
        obj::set_w(obj::kY, cells::w(kHeldLine));
        xr_obj_tick_timer();
    } while (--obj::f(kFramesLeft) != 0);
    xr_obj_delete_and_exit();
}

}  // namespace morevant
