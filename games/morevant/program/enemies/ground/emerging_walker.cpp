/*
 * Runs a walker from its drop to the ground, through one of three openings, to a timed walk and
 * its departure. xr_walker_entry goes through these in order, using Next to tell whether the
 * openings still need the getting-ready pause. Meanwhile xr_walker_frame probes the ground, turns
 * the spin and applies hits. The two sides talk through object fields: the phases set kAirborne,
 * kSpinning and kHitMode, and the hook reports back in kOnGround and kProbeKept.
 */
#include "games/morevant/program/enemies/ground/emerging_walker.h"

#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/motion/direction_steps.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/rules/aiming.h"
#include "games/morevant/program/rules/map_probes.h"
#include "games/morevant/program/rules/random_picks.h"
#include "games/morevant/program/sprites/frame_changes.h"

namespace morevant {

namespace {

using enemy::next_frame;
using enemy::set_params;
using enemy::wait_frames;

// Several names share an offset because their phases do not overlap: +0x2F is the drop countdown,
// then the shake or the range. kBudget is a byte while waiting for the player and a word in the
// walk.
constexpr uint32_t kGroundStep = 0x2D, kDropLeft = 0x2F, kShake = 0x2F, kRange = 0x2F, kBudget = 0x31;
constexpr uint32_t kOnGround = 0x33, kSpeed = 0x34, kProbeKept = 0x35, kAirborne = 0x36, kHitMode = 0x37;
constexpr uint32_t kLeapFrames = 0x38, kSpinTimer = 0x39, kChildFlag = 0x3A, kChildSlot = 0x3B, kEnded = 0x3D;
constexpr uint32_t kSpinning = 0x0F;
constexpr uint8_t kWaitForPlayer = 15, kHitsOff = 0xFF;

// The background test ahead at probe entry `index`: C.
bool blocked_ahead(uint8_t index) {
    *reg_x.w = index;
    xr_obj_map_probe_facing();
    return cells::flag(kFlagC);
}

void face_player() {
    xr_obj_side_of_target();
    obj::f(obj::kFacing) = obj::f(obj::kDirection) = *reg_a.b;
}

void fall_until_landed() {
    do {
        next_frame();
        xr_obj_accel_y_and_move();
    } while (!enemy::probe_lands());
}

// The drop: deleted without acceptable ground in 16 frames.
void drop() {
    for (;;) {
        // The count falls before the step, so the starting value 0x10 allows 15 steps and the 16th
        // pass deletes the walker.
        if (--obj::f(kDropLeft) == 0) xr_obj_delete_and_exit();
        next_frame();
        xr_obj_fall_to_ground();
        if (cells::flag(kFlagZ)) continue;
        const uint8_t block = *reg_a.b;
        // The byte subtraction wraps, so one compare tests the whole range: with first block 0x20
        // and size 4, 0x20 to 0x23 are excluded, while 0x1F becomes 0xFF and is not. On an
        // excluded block the walker falls on, unless kAnyGround is set.
        const bool excluded = static_cast<uint8_t>(block - cells::b(kRange1)) < cells::b(kRange1 + 1);
        if (!excluded || cells::b(kAnyGround) != 0) return;
    }
}

enum class Next { kReady, kWalk };

// The rise out of the ground, the shake and the leap if any.
Next rise() {
    obj::f(kEnded) = 0;
    *reg_a.w = 0;
    xr_walker_call_companion();
    wait_frames(30);
    xr_walker_rise_setup();
    do {
        // Every odd count moves x by one pixel, first right and then left, with 0xFFFF as -1. The
        // 79 counts from xr_walker_rise_setup hold 40 odd ones, so x ends where it began.
        if ((obj::w(kGroundStep) & 1) != 0) {
            obj::set_w(kShake, obj::w(kShake) ^ 1);
            obj::set_w(obj::kX, obj::w(obj::kX) + (obj::w(kShake) != 0 ? 1 : 0xFFFF));
        }
        next_frame();
        obj::set_w(kGroundStep, obj::w(kGroundStep) - 1);
    } while (obj::w(kGroundStep) != 0);
    // A word write, so it also clears kLeapFrames in the next byte.
    obj::set_w(kHitMode, 1);
    obj::f(obj::kDrawFlags) &= 0xEF;
    // Left of 0x0200, or when the pick is 0, there is no leap and the walker only waits. The pick
    // is also the number of frames the leap rises.
    if (obj::w(obj::kX) >= 0x0200 && (obj::f(kLeapFrames) = enemy::list_pick(0x58)) != 0) {
        ++obj::f(kAirborne);
        *reg_a.w = 9;
        xr_obj_set_vel_y_from_table();
        do {
            next_frame();
            xr_obj_move_y();
            xr_obj_map_probe();
        } while (--obj::f(kLeapFrames) != 0);
        // Hands the movement to xr_walker_frame. A zero timer makes the first turn come at once,
        // from direction 0 to 15; later turns follow every nine frames.
        ++obj::f(kSpinning);
        obj::f(kSpinTimer) = 0;
        obj::f(obj::kDirection) = 0;
        wait_frames(enemy::list_pick(0x5A));
        obj::f(kSpinning) = 0;
        // If the spin ends on ground it gets ready like the others. Otherwise it hangs for 48
        // frames, can be hurt from then on, and falls facing the player straight into the walk.
        if (enemy::probe_lands()) return Next::kReady;
        set_params(0x22, 0x72);
        wait_frames(48);
        obj::f(kHitMode) = 0;
        set_params(0x22, 0x6E);
        *reg_a.w = 0x23;
        xr_obj_set_motion_from_table();
        face_player();
        fall_until_landed();
        return Next::kWalk;
    }
    wait_frames(enemy::list_pick(0x48));
    return Next::kReady;
}

// The walk until its end.
void walk() {
    obj::f(kHitMode) = 0;
    // The parameter and the difficulty entry are added and tripled: 0 and 2 give 6. A sum of 10
    // gives 0x1E, the one speed for which xr_walker_frame advances the timer differently.
    obj::f(kSpeed) = static_cast<uint8_t>(3 * static_cast<uint8_t>(obj::f(obj::kParameter) +
                                                                   cells::rom_b(0, kWalkerSpeeds + cells::b(enemy::kDifficultyLevel))));
    ++obj::f(kAirborne);
    set_params(0x22, 0x70);
    wait_frames(15);
    obj::set_w(kBudget, kWalkerWalkFrames);
    set_params(0x22, 0x76);
    xr_obj_spawn_linked_child();
    for (;;) {
        *reg_a.w = obj::f(kSpeed);
        xr_obj_set_vel_x_from_table();
        obj::f(kAirborne) = 0;
        for (;;) {
            xr_obj_move_x_signed();
            obj::set_w(kBudget, obj::w(kBudget) - 1);
            if (obj::w(kBudget) == 0) return;
            // Carry at entry 4 ends the walk. Entry 8 works the other way round, ending it when
            // carry is clear, and counts only while kProbeKept is set.
            if (blocked_ahead(4)) return;
            if (obj::f(kProbeKept) != 0 && !blocked_ahead(8)) return;
            if (obj::f(kOnGround) == 0) break;
            next_frame();
        }
        *reg_a.w = 0x22;
        xr_obj_set_motion_from_table();
        ++obj::f(kAirborne);
        fall_until_landed();
    }
}

[[noreturn]] void leave() {
    obj::f(obj::kDrawFlags) |= 0x10;
    // Turns off hits and touch for the whole departure, as xr_walker_frame returns early on this
    // value.
    obj::f(kHitMode) = kHitsOff;
    wait_frames(8);
    set_params(0x22, 0x7A);
    *reg_a.w = 1;
    xr_walker_call_companion();
    wait_frames(63);
    obj::f(obj::kDrawFlags) &= 0xF7;
    if (obj::f(kChildFlag) != 0) {
        obj::f(kChildFlag) = 0;
        *reg_a.w = obj::w(kChildSlot);
        xr_delete_object_at();
    }
    wait_frames(63);
    xr_obj_delete_and_exit();
}

}  // namespace

void xr_walker_setup() {
    obj::f(obj::kBoxClass) = 0x18;
    obj::f(obj::kSpawnPoint) = 2;
    obj::f(obj::kDrawFlags) = 1;
    obj::f(obj::kRunFlags) = 0x10;
    obj::set_w(obj::kGfxTable, cells::rom_w(0, kWalkerGraphics));
    obj::set_w(obj::kProbeTable, kWalkerProbeList);
    xr_obj_init_hit_points();
    obj::f(kDropLeft) = 0x10;
    obj::f(obj::kProbeEntry) = 0;
    obj::f(kOnGround) = obj::f(kSpeed) = obj::f(kAirborne) = 0;
    obj::f(kHitMode) = kHitsOff;
    *reg_a.w = 0;
    *reg_x.w = 4;
    xr_obj_set_y_and_fall();
}

void xr_walker_entry() {
    if (obj::w(obj::kX) >= kWalkerLastX) xr_obj_delete_and_exit();
    xr_walker_setup();
    drop();
    obj::f(obj::kGfxLoaded) = 0xFF;
    *reg_a.w = 1;
    xr_obj_take_pool_entry();
    next_frame();
    obj::f(kChildFlag) = 0;
    obj::f(obj::kRunFlags) |= 0x80;
    Next next = Next::kReady;
    // Read before the setups below clear it. 15 waits for the player, bit 7 walks at once, and
    // other values rise from the ground. Only the last keeps its parameter, which then adds to the
    // walking speed.
    const uint8_t mode = obj::f(obj::kParameter);
    if (mode == kWaitForPlayer) {
        xr_walker_wait_setup();
        for (;;) {
            next_frame();
            // The wait ends after 255 frames at the latest, or earlier once the player is within
            // kRange, shown by carry clear.
            if (--obj::f(kBudget) == 0) break;
            *reg_a.w = obj::f(kRange);
            xr_obj_near_target_x();
            if (!cells::flag(kFlagC)) break;
        }
    } else if ((mode & 0x80) != 0) {
        obj::f(obj::kParameter) = 0;
        next = Next::kWalk;
        face_player();
    } else {
        next = rise();
    }
    if (next == Next::kReady) {
        set_params(0x22, 0x72);
        wait_frames(enemy::list_pick(0xB0));
        face_player();
    }
    walk();
    leave();
}

void xr_walker_wait_setup() {
    obj::f(obj::kParameter) = 0;
    obj::f(obj::kFacing) = obj::f(obj::kDirection) = 1;
    set_params(0x22, 0x78);
    obj::set_w(obj::kFrameOffset, 0x0224);
    obj::f(kRange) = enemy::list_pick(0x9A);
    obj::f(kHitMode) = 1;
    obj::f(kBudget) = 0xFF;
}

void xr_walker_rise_setup() {
    obj::f(obj::kDrawFlags) |= 0x10;
    xr_obj_side_of_target();
    obj::f(obj::kFacing) = *reg_a.b;
    set_params(0x22, 0x78);
    obj::set_w(kGroundStep, 0x004F);
    obj::set_w(kShake, 0);
}

void xr_walker_call_companion() {
    // The mode must be saved first, as A is loaded again further down. If no slot is free, shown
    // by N, the walker goes on without a companion.
    const uint8_t mode = *reg_a.b;
    uint16_t slot = 0;
    xr_alloc_object_slot(slot);
    if (cells::flag(kFlagN)) return;
    obj::at(slot, 0x2F) = mode;
    obj::set_at_w(slot, 0x2D, *reg_d);
    *reg_a.w = kWalkerCompanionType;
    *reg_x.w = slot;
    xr_init_spawned_object();
}

void xr_walker_frame() {
    *reg_a.w = 10;
    xr_obj_place_child();
    if (obj::f(kSpinning) != 0) {
        if ((--obj::f(kSpinTimer) & 0x80) != 0) {
            obj::f(kSpinTimer) = 8;
            obj::f(obj::kDirection) = static_cast<uint8_t>((obj::f(obj::kDirection) - 1) & 0x0F);
        }
        *reg_a.w = 4;
        xr_obj_step_by_table();
    }
    if (obj::f(kSpeed) == 0x1E) {
        *reg_a.w = 0x0F;
        xr_obj_add_timer();
    } else {
        xr_obj_tick_timer();
    }
    xr_obj_update_animation_if_visible();
    // In the air both results keep their last values. On the ground kOnGround is cleared first and
    // set again only if the probe pair leaves Z clear.
    if (obj::f(kAirborne) == 0) {
        obj::f(kOnGround) = 0;
        xr_obj_map_probe_pair();
        if (!cells::flag(kFlagZ)) obj::f(kOnGround) = 1;
        obj::f(kProbeKept) = cells::scratch_b(kRange1Count);
    }
    if (cells::b(kLayerSelector) != 0) return;
    // 0 lets the walker be hurt, 1 destroys what hits it, and a value with bit 7 set skips hits
    // and touching the player alike.
    const uint8_t mode = obj::f(kHitMode);
    if (mode == 0) {
        xr_obj_hit_by_type();
        xr_obj_collide_and_die();
    } else if ((mode & 0x80) != 0) {
        return;
    } else {
        xr_obj_hit_test_kill_other();
    }
    *reg_x.w = 1;
    xr_obj_touch_player();
}

void xr_walker_end() {
    xr_obj_notify_parent();
    ++obj::f(kEnded);
    xr_obj_award_score();
}

}  // namespace morevant
