/*
 * The spawner and its flyers run as separate tasks tied together by one cell, kEdgeFlyersLive: a
 * flyer raises it in its own start routine and lowers it once, either when its flight ends or when
 * it is destroyed. The spawner sets the cell from a recount of the object slots when it starts,
 * then compares it with its maximum on each pass.
 */
#include "games/morevant/program/enemies/flyers/edge_flyers.h"

#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/motion/direction_steps.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/rules/aiming.h"
#include "games/morevant/program/rules/random_picks.h"

namespace morevant {

namespace {

using enemy::next_frame;

constexpr uint32_t kPlayerXWord = 0x045B, kScrollX = 0x15DD, kScrollY = 0x15E1;
constexpr uint32_t kMaximum = 0x2F, kLimit = 0x31;

// The edge flyers in play (the count's true value).
uint8_t flyers_alive() {
    uint8_t n = 0;
    for (int k = 0; k < kObjectSlots; ++k) {
        const uint32_t s = obj::slot(k);
        if (obj::at(s, obj::kState) != 0 && obj::at(s, obj::kType) == kEdgeFlyerType) ++n;
    }
    return n;
}

}  // namespace

void xr_edge_spawner_run() {
    // The stage's placement has counted the spawner in its type's cell
    // ($1B13) already; its release lowers it again.
    cells::b(kEdgeFlyersLive) = flyers_alive();
    xr_edge_spawner_loop();
}

void xr_edge_spawner_loop() {
    for (;;) {
        next_frame();
        // This reloads kMaximum and may delete the spawner, so it has to come before the
        // comparison.
        xr_edge_spawner_check();
        if (cells::b(kEdgeFlyersLive) >= obj::f(kMaximum)) continue;
        *reg_a.w = kEdgeFlyerType;
        xr_spawn_object();
        enemy::wait_frames(0x7F);
    }
}

void xr_edge_spawner_check() {
    // Limits are words and maxima bytes. The maxima begin six bytes after the limits, so
    // parameters 0 to 2 have a limit; parameter 2 reads its own at offset 4.
    obj::set_w(kLimit, cells::rom_w(0, kEdgeLimits + static_cast<uint8_t>(2 * obj::f(obj::kParameter))));
    if (cells::w(kPlayerXWord) > obj::w(kLimit)) xr_obj_delete_and_exit();
    obj::f(kMaximum) = cells::rom_b(0, kEdgeMaxima + obj::f(obj::kParameter));
}

void xr_edge_flyer_run() {
    xr_obj_spawn_linked_child();
    ++cells::b(kEdgeFlyersLive);
    const bool left = enemy::list_pick(0x76) == 0;
    obj::f(obj::kFacing) = left ? 1 : 0;
    obj::set_w(obj::kX, cells::w(kScrollX) + (left ? 0x0002 : 0x0110));
    obj::set_w(obj::kY, enemy::list_pick(0x78) + cells::w(kScrollY));
    enemy::set_params(0x21, 0xEE);
    // Bit 0x40 starts clear, and the flight loop ends when it finds it clear after a step, so it
    // must be raised between here and that first test.
    obj::f(obj::kRunFlags) = 0x80;
    obj::f(obj::kDirection) = static_cast<uint8_t>(xr_obj_aim_at_slot0());
    xr_obj_init_hit_points();
    xr_edge_flyer_fly();
}

void xr_edge_flyer_fly() {
    do {
        next_frame();
        *reg_a.w = 0x46;
        xr_obj_step_by_table();
    } while ((obj::f(obj::kRunFlags) & 0x40) != 0);
    --cells::b(kEdgeFlyersLive);
    xr_obj_delete_child();
    xr_obj_delete_and_exit();
}

void xr_edge_flyer_frame() {
    *reg_a.w = 0x86;
    xr_obj_place_child();
    xr_obj_tick_timer();
    xr_obj_collide_and_die();
    xr_obj_hit_by_type();
    *reg_x.w = 1;
    xr_obj_touch_player();
}

void xr_edge_flyer_destroyed() {
    // A destroyed flyer does not reach the decrement at the end of xr_edge_flyer_fly, so the count
    // is lowered here.
    --cells::b(kEdgeFlyersLive);
    xr_obj_notify_parent();
    xr_obj_award_score();
}

}  // namespace morevant
