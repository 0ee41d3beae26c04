/*
 * Runs an enemy that hides, rises to a moving line, leaps from it and fires, and also runs its
 * shot. The run routine sets poses, waits and speeds, while the frame routine corrects the height
 * and advances the phase through xr_lurker_keep_on_surface. The rising and leaping loops end only
 * when that phase changes, so the two routines depend on each other. The phase also tells a hit
 * where to resume. Shots receive their direction through a field copied from the lurker.
 */
#include "games/morevant/program/enemies/ground/surface_lurker.h"

#include "games/morevant/port/sound/sound_commands.h"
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
#include "games/morevant/program/rules/random_picks.h"
#include "games/morevant/program/sprites/frame_changes.h"

namespace morevant {

namespace {

using enemy::next_frame;
using enemy::set_params;
using enemy::wait_frames;

constexpr uint32_t kHiddenCount = 0x2D, kPhase = 0x38, kShotIndex = 0x39, kLastDirection = 0x3C;
constexpr uint8_t kRising = 0, kOnSurface = 2, kLeaping = 4, kScriptDone = 0x70, kFanReady = 0x77;

uint16_t surface() { return static_cast<uint16_t>(cells::w(kSurfaceLine) - 8); }

void splash() {
    *reg_a.w = kLurkerSplashType;
    xr_spawn_object();
}

// The hidden wait: at least 255 passes, leaving from one whose height is at
// or below the line.
void hidden_wait() {
    // With 0x10 in the height cell, the negated value 0xF0 plus 0xA0 gives 0x190: y's low byte
    // becomes 0x90 and the carry makes the compared value 0x90 + 8 + 1 = 0x99. A line of 0x95 then
    // clears draw bit 3, a line of 0xA0 sets it.
    for (;;) {
        next_frame();
        const uint8_t negated = static_cast<uint8_t>(0u - cells::b(kHiddenHeight));
        const uint32_t first = negated + 0xA0u;
        const uint8_t height = static_cast<uint8_t>(first);
        obj::f(obj::kY) = height;
        const uint8_t low = static_cast<uint8_t>(height + 8 + (first >> 8));
        if (low >= cells::b(kSurfaceLine)) {
            obj::f(obj::kDrawFlags) &= 0xF7;
        } else {
            obj::f(obj::kDrawFlags) |= 0x08;
        }
        if (--obj::f(kHiddenCount) != 0) continue;
        if ((obj::f(obj::kDrawFlags) & 0x08) == 0) return;
        // The count is put back to 1 so that the next pass tests the height again, instead of
        // wrapping into another 255 passes.
        obj::f(kHiddenCount) = 1;
    }
}

[[noreturn]] void from_rising();
[[noreturn]] void from_surface();
[[noreturn]] void from_leap();

[[noreturn]] void from_rising() {
    set_params(0x21, 0xCA);
    do {
        // The phase test follows the frame, so a resume in phase 1 spends one frame here and goes
        // on to the surface.
        next_frame();
        xr_obj_tick_timer();
        xr_obj_update_animation_if_visible();
        xr_obj_move_y();
    } while (obj::f(kPhase) == 0);
    from_surface();
}

[[noreturn]] void from_surface() {
    for (;;) {
        set_params(0x21, 0xA6);
        do {
            // A is loaded again on each pass because the register is shared with whatever runs
            // during the frame. Carry clear ends the wait.
            next_frame();
            *reg_a.w = 20;
            xr_obj_near_target_x();
        } while (cells::flag(kFlagC));
        *reg_a.w = 0x21;
        xr_obj_set_motion_from_table();
        obj::f(kPhase) = kLeaping;
        obj::f(obj::kParameter) = 4;
        // Set again before each leap, since the fan leaves 12 here. The splash at the landing
        // still finds this 4.
        obj::f(obj::kSpawnPoint) = 4;
        splash();
        from_leap();
    }
}

[[noreturn]] void from_leap() {
    set_params(0x21, 0xA4);
    do {
        next_frame();
        // Gravity carries the lurker back down; the frame routine notices the landing and sets the
        // phase this loop waits for.
        xr_obj_accel_y_and_move();
    } while (obj::f(kPhase) != kOnSurface);
    set_params(0x21, 0xA6);
    splash();
    // The phase is already 2 here, so a hit during the waits or the fan resumes at the surface and
    // drops the remaining shots. The two wait tables lie four bytes apart, which limits the
    // difficulty index to 0-3.
    wait_frames(cells::rom_b(0, kLurkerLandWaits + enemy::difficulty()));
    set_params(0x21, 0xA8);
    do next_frame();
    while (obj::f(obj::kTimer) != kFanReady);
    *reg_x.w = 0x5E;
    xr_random_list_pick();
    obj::f(kShotIndex) = *reg_a.b;
    obj::f(obj::kSpawnPoint) = 12;
    sound_command(0x35);
    for (int shot = 0; shot < 3; ++shot) {
        // The pick is a starting index and the shots take consecutive bytes: a pick of 3 reads
        // entries 3, 4 and 5.
        const uint8_t i = obj::f(kShotIndex)++;
        obj::f(kLastDirection) = cells::rom_b(0, kLurkerShotDirections + i);
        *reg_a.w = obj::f(kLastDirection);
        xr_lurker_start_shot();
    }
    wait_frames(cells::rom_b(0, kLurkerFanWaits + enemy::difficulty()));
    from_surface();
}

}  // namespace

void xr_lurker_init() {
    *reg_a.w = 2;
    xr_obj_take_pool_entry();
    xr_obj_init_hit_points();
    obj::f(obj::kDrawFlags) = 4;
    obj::set_w(obj::kGfxTable, cells::rom_w(0, kLurkerGraphics));
    obj::f(kPhase) = kRising;
    obj::f(obj::kBoxClass) = 0x20;
    obj::f(obj::kGfxLoaded) = 0xFF;
    obj::f(obj::kRunFlags) = 0x60;
    set_params(0x21, 0xC2);
    xr_obj_update_animation_if_visible();
    ++obj::f(obj::kDirection);
    ++obj::f(obj::kFacing);
    obj::f(kHiddenCount) = 0xFF;
}

void xr_lurker_run() {
    if (*reg_a.b != 0) {
        if (obj::f(obj::kHitPoints) == 0) xr_obj_award_score();
        set_params(0x21, 0xAA);
        xr_obj_activate();
        do next_frame();
        while (obj::f(obj::kTimer) != kScriptDone);
        // Read after the hurt script, so a phase change made by the frame routine meanwhile
        // decides where to resume.
        switch (obj::f(kPhase)) {
            case 0:
            case 1: from_rising();
            case 2:
            case 3: from_surface();
            case 4:
            case 5: from_leap();
            default: return;
        }
    }
    xr_lurker_init();
    do next_frame();
    while ((obj::f(obj::kRunFlags) & 0x40) == 0);
    hidden_wait();
    obj::f(obj::kDrawFlags) = 0;
    obj::f(obj::kRunFlags) = 0;
    // The carry of the last height test is set whenever the wait ends.
    obj::set_w(obj::kX, obj::w(obj::kX) + 0x21);
    // Far below the line, so that the rise comes from underneath.
    obj::set_w(obj::kY, 0x0320);
    wait_frames(0x40);
    *reg_a.w = 15;
    xr_obj_set_vel_y_from_table();
    xr_obj_activate_collidable();
    from_rising();
}

void xr_lurker_keep_on_surface() {
    const uint16_t line = surface(), y = obj::w(obj::kY);
    const uint8_t phase = obj::f(kPhase);
    if (phase == 2 || phase == 3) {
        // Copied every frame, so the waiting lurker rides up and down with the line.
        obj::set_w(obj::kY, line);
    } else if (phase == 4 || phase == 5) {
        // Strictly below the line: a leap starts with y equal to it, and accepting equality could
        // end the leap before it moved.
        if (line < y) {
            obj::f(kPhase) = kOnSurface;
            obj::set_w(obj::kY, line);
        }
    } else if (line >= y) {
        obj::f(kPhase) = kOnSurface;
        obj::set_w(obj::kY, line);
    }
}

void xr_lurker_start_shot() {
    const uint8_t direction = *reg_a.b;
    uint16_t slot = 0;
    xr_alloc_object_slot(slot);
    // No free slot: this shot is dropped, but the caller has already advanced its index.
    if (cells::flag(kFlagN)) return;
    obj::at(slot, obj::kParameter) = direction;
    obj::at(slot, obj::kType) = kLurkerShotType;
    obj::at(slot, obj::kState) = kObjFirstStart;
    // The shot's own run routine reads its direction from this field.
    obj::at(slot, kLastDirection) = obj::f(kLastDirection);
    obj::at(slot, obj::kDirection) = obj::f(obj::kDirection);
    *reg_x.w = slot;
    xr_place_at_parent();
}

void xr_lurker_frame() {
    xr_obj_side_of_target();
    obj::f(obj::kDirection) = obj::f(obj::kFacing) = *reg_a.b;
    // Comes before the hit and contact tests, so they see the corrected height.
    xr_lurker_keep_on_surface();
    xr_obj_tick_timer();
    xr_obj_update_animation_if_visible();
    xr_obj_hit_by_type();
    xr_obj_collide_and_die();
    *reg_x.w = 1;
    xr_obj_touch_player();
    xr_obj_delete_unless_flag();
}

void xr_lurker_shot_run() {
    set_params(0x21, 0xAE);
    xr_obj_activate_collidable();
    *reg_a.w = obj::f(kLastDirection);
    *reg_x.w = 0x18;
    xr_obj_set_steps_from_table();
    for (;;) {
        next_frame();
        // The word addition wraps, so a drift of 0xFFFF moves the shot up by one pixel. It is
        // added apart from the shot's own steps.
        obj::set_w(obj::kY, obj::w(obj::kY) + cells::w(kShotDrift));
        xr_obj_tick_timer();
        xr_obj_move();
    }
}

void xr_lurker_shot_frame() {
    xr_obj_hit_by_type();
    xr_obj_collide_and_die();
    *reg_a.w = *reg_x.w = 6;
    xr_obj_contact_companion();
    *reg_x.w = 1;
    xr_obj_touch_player();
    xr_obj_delete_unless_flag();
}

}  // namespace morevant
