/*
 * Runs either a placer that spawns flyers along a list of positions or one such flyer, chosen by
 * kParameter. A flyer alternates hover and swoop without end, with kPhase handed between them as
 * the frame countdown. xr_obj_swooper_plan_swoop works out the velocities before a swoop, and
 * swoop_frame then spends them frame by frame. Leaving the view during a swoop deletes the flyer
 * and its child, while xr_obj_swooper_hook does the timer, child and contact work.
 */
#include "games/morevant/program/enemies/flyers/swooping_flyer.h"

#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/combat/hit_scans.h"
#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/motion/direction_steps.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/rules/aiming.h"
#include "games/morevant/program/rules/random_numbers.h"
#include "games/morevant/program/rules/random_picks.h"

namespace morevant {

namespace {

using enemy::next_frame;
using enemy::set_params;

constexpr uint32_t kScrollX = 0x15DD, kScrollY = 0x15E1, kPlayerXWord = 0x045B, kPlayerYWord = 0x045E;
// kEntry and kMask share +0x2D. The placer uses only the first and the flyer only the second, and
// one object never runs both.
constexpr uint32_t kEntry = 0x2D, kMask = 0x2D, kFlaps = 0x2E, kPhase = 0x2F, kFlapTimer = 0x30;
constexpr uint8_t kScriptDone = 0x70, kPositions = 8;

[[noreturn]] void placer() {
    obj::f(obj::kParameter) = 1;
    obj::f(kEntry) = 0;
    obj::f(obj::kSpawnPoint) = 4;
    for (;;) {
        const uint32_t e = kSwoopPositions + 4u * obj::f(kEntry);
        obj::set_w(obj::kX, cells::rom_w(0, e));
        obj::set_w(obj::kY, cells::rom_w(0, e + 2));
        // The count is tested before the view check, so the eighth position is loaded but ends the
        // placer without a spawn.
        if (++obj::f(kEntry) == kPositions) xr_obj_delete_and_exit();
        for (;;) {
            const uint16_t dx = static_cast<uint16_t>(obj::w(obj::kX) + 0x20 - cells::w(kScrollX));
            const uint16_t dy = static_cast<uint16_t>(obj::w(obj::kY) + 0x20 - cells::w(kScrollY));
            // One unsigned compare per axis accepts positions from 32 before the scroll to 287
            // past it. With scroll 0x100, x 0xD0 gives 0xFFF0 and is refused, while 0xE0 gives 0
            // and passes.
            if (dx < 0x140 && dy < 0x140) break;
            next_frame();
        }
        *reg_a.w = kSwoopingFlyerType;
        xr_spawn_object();
    }
}

// One frame of a dive or climb: the flyer out of view ends with its child.
void swoop_frame() {
    next_frame();
    if (!enemy::in_view()) {
        xr_obj_delete_child();
        xr_obj_delete_and_exit();
    }
    xr_obj_decel_y_and_move();
}

bool rising() { return (obj::f(0x1B) & 0x80) != 0; }

void hover() {
    *reg_a.w = 0x45;
    xr_obj_set_vel_y_from_table();
    obj::f(kFlapTimer) = 12;
    do {
        next_frame();
        if (--obj::f(kFlapTimer) == 0) {
            obj::f(kFlapTimer) = 12;
            // A flap comes every 12 frames and only odd ones turn the flyer, so it changes facing
            // every 24 frames.
            if ((obj::f(kFlaps) & 1) != 0) {
                obj::f(obj::kFacing) ^= 1;
                set_params(0x21, 0xA4);
            } else {
                set_params(0x21, 0xA2);
            }
            ++obj::f(kFlaps);
        }
        if ((cells::b(enemy::kFrameCounter) & 0x0F) == 0) obj::f(obj::kDirection) = enemy::random16();
        *reg_a.w = 4;
        xr_obj_step_by_table();
        xr_obj_move_y();
    } while (--obj::f(kPhase) != 0);
}

// The swoop or rise after a hover.
void swoop() {
    obj::f(obj::kFacing) = obj::f(obj::kDirection) = enemy::player_side();
    set_params(0x21, 0xA2);
    // Steps through the four mask words at offsets 2, 4, 6, 0 and round again, as flyer starts it
    // at 0.
    obj::f(kMask) = static_cast<uint8_t>((obj::f(kMask) + 2) & 6);
    *reg_a.w = 0x0C;
    xr_obj_stop_set_accel();
    xr_random_pick_word();
    const uint16_t chance = *reg_a.w & cells::rom_w(0, kSwoopMasks + obj::f(kMask));
    bool climb_now = false;
    // Only the low byte of the masked random word decides. At zero no dive is planned and the
    // flyer just drifts sideways into its rise; otherwise the plan may still choose an immediate
    // climb if the player is not below.
    if ((chance & 0xFF) == 0) {
        ++obj::f(0x17);
    } else {
        xr_obj_swooper_plan_swoop();
        climb_now = rising();
    }
    if (!climb_now) {
        do swoop_frame();
        while (!rising());
        xr_random_table_pick();
        // Replaces the planned frame count with a climb of 30 or 20 frames. An immediate climb
        // skips this and keeps the 0x30 frames set by the plan.
        obj::f(kPhase) = *reg_a.b != 0 ? 0x1E : 0x14;
    }
    do swoop_frame();
    while (--obj::f(kPhase) != 0);
}

[[noreturn]] void flyer() {
    obj::set_w(obj::kTileSlot, cells::b(enemy::kStageNumber) == 2 ? 0x0160 : 0x0120);
    do {
        next_frame();
        *reg_a.w = 0x2C;
        xr_obj_in_target_box();
    } while (cells::flag(kFlagC));
    xr_obj_init_hit_points();
    obj::f(kMask) = 0;
    set_params(0x21, 0xA0);
    xr_obj_spawn_linked_child();
    do {
        next_frame();
        xr_obj_tick_timer();
    } while (obj::f(obj::kTimer) != kScriptDone);
    set_params(0x21, 0xA4);
    xr_obj_activate();
    obj::f(kPhase) = cells::rom_b(0, kSwoopFirstHovers + enemy::random16());
    for (;;) {
        hover();
        swoop();
        set_params(0x21, 0xA4);
        obj::f(kPhase) = cells::rom_b(0, kSwoopHovers + enemy::random16());
    }
}

}  // namespace

void xr_obj_swooper_start() {
    if (obj::f(obj::kParameter) == 0) placer();
    flyer();
}

// Simulates a fall from rest to the player's height, counting frames in kPhase. With acceleration
// 0x20 and one pixel to cover, the sums 0x20, 0x60, 0xC0, 0x140 pass 0x100 on frame 4, leaving
// velocity 0x80. The dive starts with that built-up velocity and loses it on the way down.
void xr_obj_swooper_plan_swoop() {
    obj::f(kPhase) = 0;
    const uint16_t player_y = cells::w(kPlayerYWord);
    if (obj::w(obj::kY) >= player_y) {
        // A rise of 1.5 pixels a frame, in 1/256 pixels. Taking 1 from a zero +0x1B gives 0xFF,
        // whose top bit makes rising() true at once.
        obj::set_w(obj::kVelY, 0xFE80);
        --obj::f(0x1B);
        obj::f(kPhase) = 0x30;
        return;
    }
    *reg_a.w = 0x0E;
    xr_obj_stop_set_accel();
    uint32_t work = static_cast<uint32_t>(obj::w(obj::kY)) << 8;
    do {
        ++obj::f(kPhase);
        obj::set_l(obj::kVelY, (obj::l(obj::kVelY) + obj::f(obj::kAccel)) & 0xFFFFFF);
        work = (work + obj::l(obj::kVelY)) & 0xFFFFFF;
    } while (static_cast<uint16_t>(work >> 8) < player_y);
    const uint8_t n = obj::f(kPhase);
    const uint8_t s = enemy::player_side();
    obj::f(obj::kDirection) = s;
    const uint16_t px = cells::w(kPlayerXWord), x = obj::w(obj::kX);
    const uint16_t d = static_cast<uint16_t>(s == 0 ? px - x : x - px);
    if (d == 0) return;
    *reg_a.w = d;
    *reg_x.w = n;
    xr_hw_divide();
    obj::set_w(0x17, *reg_a.w);
    const uint16_t rest = static_cast<uint16_t>((d & 0xFF00) | (*reg_x.w & 0xFF));
    *reg_a.w = rest;
    *reg_x.w = n;
    xr_hw_divide();
    obj::set_w(0x16, obj::w(0x16) + *reg_a.w);
    // Limits the whole part of the horizontal speed: 200 pixels in 40 frames would need 5, but 3
    // is used, so a distant player is not reached.
    if (obj::w(0x17) >= 3) obj::set_w(0x17, 3);
}

void xr_obj_swooper_hook() {
    if (cells::b(enemy::kStageNumber) == 8 && obj::w(obj::kY) <= 0x0540) obj::set_w(obj::kY, 0x0540);
    *reg_a.w = 0x80;
    xr_obj_place_child();
    xr_obj_tick_timer();
    xr_obj_take_damage();
    xr_obj_hit_test_take_damage();
    *reg_a.w = *reg_x.w = 0x0A;
    xr_obj_contact_companion();
    *reg_x.w = 1;
    xr_obj_touch_player();
}

void xr_obj_swooper_death() {
    // With bit 7 of the hit code clear the flyer ends with a score, otherwise with an explosion.
    // The first branch relies on its last call not coming back, or the parent would be notified
    // twice.
    if ((obj::f(obj::kHitCode) & 0x80) == 0) {
        xr_obj_notify_parent();
        xr_obj_score_pop_and_delete();
    }
    obj::set_w(obj::kTileSlot, 0);
    xr_obj_notify_parent();
    *reg_a.w = 0;
    xr_obj_explode_and_delete();
}

}  // namespace morevant
