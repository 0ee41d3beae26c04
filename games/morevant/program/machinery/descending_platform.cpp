/*
 * Runs a platform that bobs, then sinks while shaking, and the pieces that break from it. The
 * platform's task places it from a saved home until the player gets far enough, then switches to
 * velocity-driven movement and spawns the pieces. Each piece is a separate object that first
 * matches the platform's sinking speed and then picks its own way to fall. The platform's frame
 * handler carries the player independently of these stages.
 */
#include "games/morevant/program/machinery/descending_platform.h"

#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/machinery/carrier_platform.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/rules/random_picks.h"

namespace morevant {

namespace {

// Worked out from the home each time, so the offsets never add up; the mask keeps the sum within
// 24 bits.
void bob() { obj::set_l(obj::kPosY, (obj::l(kSinkerHome) + cells::l(kStageBob)) & 0xFFFFFF); }

void sink_velocity() {
    // The lowest byte is the fraction: 80/256 pixel a frame comes to 158.75 pixels over the 508
    // frames of sinking.
    obj::f(obj::kVelY) = 0x50;
    obj::f(obj::kVelY + 1) = 0;
    obj::f(obj::kVelY + 2) = 0;
}

void shake_step(int by) {
    enemy::next_frame();
    obj::set_w(obj::kX, obj::w(obj::kX) + by);
    xr_obj_move_y();
}

uint8_t pick(uint8_t list) {
    *reg_x.w = list;
    xr_random_list_pick();
    return *reg_a.b;
}

}  // namespace

void xr_sinker_init() {
    obj::f(obj::kDrawFlags) = 3;
    enemy::set_params(0x21, 0xDA);
    obj::f(obj::kRunFlags) |= 0x90;
    obj::f(obj::kBoxClass) = 0x30;
    // The home must be saved before the first bob, or the stage's offset would be counted twice.
    obj::set_l(kSinkerHome, obj::l(obj::kPosY) & 0xFFFFFF);
    bob();
}

void xr_sinker_entry() {
    xr_sinker_init();
    do {
        enemy::next_frame();
        bob();
    } while (cells::b(kPlayerX) < kSinkerTrigger);
    sink_velocity();
    xr_sinker_sink();
}

void xr_sinker_shed_debris() {
    obj::f(kSinkerCycles) = 127;
    obj::f(kSinkerPieces) = 8;
    obj::f(obj::kSpawnPoint) = 30;
    for (int i = 0; i < 8; ++i) {
        *reg_a.w = kDebrisType;
        xr_spawn_object();
        // The step of 2 gives each piece its own offset entry; without it all eight would start at
        // the same place.
        obj::f(obj::kSpawnPoint) = static_cast<uint8_t>(obj::f(obj::kSpawnPoint) + 2);
        --obj::f(kSinkerPieces);
    }
}

void xr_sinker_sink() {
    xr_sinker_shed_debris();
    do {
        // The four steps put x at -1, 0, +1 and 0 from its start, so a cycle leaves no sideways
        // drift.
        shake_step(-1);
        shake_step(1);
        shake_step(1);
        shake_step(-1);
    } while (--obj::f(kSinkerCycles) != 0);
    xr_obj_delete_and_exit();
}

void xr_sinker_frame() {
    if (cells::b(kPlayerAirborne) != 0 && (cells::b(kPlayerVelYHigh) & 0x80) != 0) return;
    xr_obj_player_box_by_type();
    if (cells::flag(kFlagC)) return;
    if (cells::b(kPlayerX) >= kSinkerTrigger) return;
    cells::b(kPlayerVelYHigh) = 0;
    cells::set_w(kPlayerY, obj::w(obj::kY) - 0x2A);
    ++cells::b(kPlayerSupports);
}

void xr_debris_entry() {
    // The count is tested after the decrement, so a piece moves at least one frame before it picks
    // a script.
    obj::f(kDebrisDelay) = pick(kDebrisDelayList);
    sink_velocity();
    do {
        enemy::next_frame();
        xr_obj_move_y();
    } while (--obj::f(kDebrisDelay) != 0);
    // Our list holds 0-3 only; any other value takes the first script.
    switch (pick(kDebrisScriptList) & 0x7F) {
        // None of the scripts returns, so no case runs on into the next.
        case 1: xr_debris_script_b();
        case 2:
        case 3: xr_debris_script_c();
        default: xr_debris_script_a();
    }
}

void xr_debris_script_a() {
    enemy::set_params(0x21, 0xDC);
    xr_debris_fall();
}

void xr_debris_script_b() {
    enemy::set_params(0x21, 0xDE);
    xr_debris_fall();
}

void xr_debris_script_c() {
    enemy::set_params(0x21, 0xE0);
    xr_debris_fall();
}

void xr_debris_fall() {
    *reg_a.w = 0x1D;
    xr_obj_set_motion_from_table();
    do {
        enemy::next_frame();
        xr_obj_tick_timer();
        xr_obj_accel_y_and_move();
    } while ((obj::f(obj::kRunFlags) & 0x40) != 0);
    xr_obj_delete_and_exit();
}

}  // namespace morevant
