/*
 * Each frame a dropper tests where the player is and, when he is in reach, builds a whole column
 * of drops, then pauses before testing again. The two object types are linked through slot fields:
 * the dropper writes a kind and a start delay into each new slot, and the drop's own task reads
 * them. The slots must be reserved before the first drop is made, so that a column is never left
 * half built.
 */
#include "games/morevant/program/enemies/stationary/dropper.h"

#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/slot_order.h"
#include "games/morevant/program/rules/aiming.h"
#include "games/morevant/program/rules/map_probes.h"
#include "games/morevant/program/rules/random_picks.h"

namespace morevant {

namespace {

using enemy::next_frame;

constexpr uint32_t kPlayerYWord = 0x045E;
constexpr uint32_t kEntries = 0x34, kMiddles = 0x35, kCursor = 0x3C, kNextDelay = 0x3E;
// Drop fields.
constexpr uint32_t kDelay = 0x0F, kCreep = 0x35;
constexpr uint8_t kFirst = 0, kMiddle = 1, kLast = 2;

// y is passed by reference because each take moves it on; the same variable has to run through the
// whole column.
void make_drop(uint16_t& y, uint8_t kind, uint8_t delay) {
    const uint16_t s = enemy::free_list_take(y);
    obj::at(s, obj::kParameter) = kind;
    obj::at(s, kDelay) = delay;
    obj::at(s, obj::kType) = kDropType;
    obj::at(s, obj::kState) = kObjFirstStart;
    obj::set_at_w(s, obj::kX, obj::w(obj::kX));
    obj::set_at_w(s, obj::kY, obj::w(obj::kY));
    obj::set_w(kCursor, y);
}

}  // namespace

void xr_obj_dropper_start() {
    for (;;) {
        do next_frame();
        while (xr_obj_dropper_try_release() == 1);
        enemy::wait_frames(0x7F);
        enemy::wait_frames(enemy::list_pick(0x9E));
    }
}

int xr_obj_dropper_try_release() {
    xr_obj_delete_and_exit_if_behind();
    const uint16_t player = cells::w(kPlayerYWord), own = obj::w(obj::kY);
    // With own = 0x100 the player must be at 0x100 to 0x15F. A player y below 0x60 wraps in the
    // subtraction and fails the test.
    if (!(player >= own && static_cast<uint16_t>(player - 0x60) < own)) return 1;
    *reg_a.w = 0x24;
    xr_obj_near_target_x();
    if (cells::flag(kFlagC)) return 1;
    const uint8_t n = enemy::list_pick(0x9C);
    if (n < 2) return 1;  // a column is a first and a last drop at least
    obj::f(kMiddles) = static_cast<uint8_t>(n - 2);
    obj::f(kEntries) = static_cast<uint8_t>(2 * (n - 1));
    *reg_a.w = obj::f(kEntries);
    xr_reserve_free_slots();
    if (!cells::flag(kFlagC)) return 1;
    uint16_t y = *reg_y.w;
    make_drop(y, kFirst, 1);
    // The first drop waits 1 frame and creeps 127, 128 in all, which is the 0x80 the second one
    // waits. Later drops follow 16 frames apart: for n = 3 the delays are 1, 0x80 and 0x90.
    obj::f(kNextDelay) = 0x70;
    for (; obj::f(kMiddles) != 0; --obj::f(kMiddles)) {
        obj::f(kNextDelay) = static_cast<uint8_t>(obj::f(kNextDelay) + 0x10);
        make_drop(y, kMiddle, obj::f(kNextDelay));
    }
    obj::f(kNextDelay) = static_cast<uint8_t>(obj::f(kNextDelay) + 0x10);
    make_drop(y, kLast, obj::f(kNextDelay));
    return 0;
}

void xr_obj_drop_init() {
    *reg_a.w = static_cast<uint16_t>(2 * obj::f(obj::kParameter));
    *reg_x.w = 0x21;
    *reg_y.w = 0xDA;
    xr_obj_set_params3();
    obj::set_w(obj::kProbeTable, kDropProbeList);
    obj::f(obj::kProbeEntry) = 0;
    obj::set_w(obj::kFrameOffset, 0);
    obj::f(obj::kRunFlags) |= 0x90;
}

void xr_obj_drop_start() {
    enemy::wait_frames(obj::f(kDelay));
    xr_obj_drop_init();
    if (obj::f(obj::kParameter) == kFirst) {
        obj::set_l(obj::kVelY, 0x000020);
        obj::f(kCreep) = 127;
        do {
            next_frame();
            xr_obj_move_y();
        } while (--obj::f(kCreep) != 0);
    }
    for (;;) {
        next_frame();
        // The step comes before the probe, so the drop is tested at its new place; Z clear means a
        // hit.
        obj::set_w(obj::kY, obj::w(obj::kY) + 1);
        xr_obj_map_probe();
        if (!cells::flag(kFlagZ)) xr_obj_delete_and_exit();
    }
}

void xr_obj_drop_hook() {
    xr_obj_tick_timer();
    *reg_x.w = 1;
    xr_obj_touch_player();
}

}  // namespace morevant
