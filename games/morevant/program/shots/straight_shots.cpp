/*
 * Runs the player's simpler shots as endless per-object loops. An init routine sets sound, script
 * and motion once; the entry loop then gives up the frame first and moves and tests the shot after
 * it. The homing shot and the trail puff split the work instead: the entry routine decides and
 * waits, while a separate frame routine moves and animates. The two halves share nothing but
 * fields of the object's own record.
 */
#include "games/morevant/program/shots/straight_shots.h"

#include "games/morevant/program/combat/player_shots.h"
#include "games/morevant/program/objects/common_routines.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/rules/aiming.h"
#include "games/morevant/program/shots/shot_steps.h"

namespace morevant {

using namespace shots;

namespace {

// Offsets from 0x2D up change meaning with the object's type: 0x2D is the trailing shot's puff
// delay, the low byte of a slot address in the homing shot and the puff's bob row. Each type must
// write its own fields before reading them.
constexpr uint32_t kPuffDelay = 0x2D, kTrailStartDelay = 0x2E, kTrailToggle = 0x2F, kTrailSpare = 0x30;
constexpr uint32_t kSearchFirst = 0x2D, kCandidate = 0x2F, kLocked = 0x31, kSteerBudget = 0x35;
constexpr uint32_t kBobRow = 0x2D, kBobCountdown = 0x2E;
constexpr uint8_t kTrailPuffSpawnPoint = 0x34;

[[noreturn]] void fly_straight() {
    for (;;) {
        next_frame();
        xr_obj_move_x_signed();
        xr_obj_check_wall_or_hidden();
    }
}

// A target needs a live slot, a type whose table entry has a zero low nibble, and draw flags with
// bit 7 clear and bit 3 set.
bool valid_target(uint32_t slot) {
    const uint8_t draw = obj::at(slot, obj::kDrawFlags);
    return obj::at(slot, obj::kState) != 0 && (cells::rom_b(0, kNeverTargets + obj::at(slot, obj::kType)) & 0x0F) == 0 &&
           (draw & 0x80) == 0 && (draw & 0x08) != 0;
}

// Looser than valid_target: a locked target that only loses draw bit 3 stays locked.
bool target_gone(uint32_t slot) {
    return obj::at(slot, obj::kState) == 0 || (obj::at(slot, obj::kDrawFlags) & 0x80) != 0;
}

}  // namespace

void xr_shot_plain_entry() {
    sound_command(0x20);
    script(0x20, 0x3E);
    obj::f(0x2D) = 0;
    velocity_x(0x4B);
    fly_straight();
}

void xr_shot_trail_init() {
    sound_command(0x27);
    script(0x20, 0x40);
    velocity_x(0x99);
    obj::f(obj::kSpawnPoint) = kTrailPuffSpawnPoint;
    obj::f(kTrailSpare) = 0;
    obj::f(kTrailToggle) = 0;
    obj::f(kPuffDelay) = 0;
    obj::f(kTrailStartDelay) = 1;
}

void xr_shot_trail_entry() {
    xr_shot_trail_init();
    for (;;) {
        next_frame();
        xr_obj_move_x_signed();
        xr_obj_check_wall_or_hidden();
        // The start delay goes 1, 0, 0xFF over the first two frames, and bit 7 then lets the third
        // frame and all later ones call the puff routine. The delay is not touched again, so it
        // stays at 0xFF.
        if ((obj::f(kTrailStartDelay) & 0x80) != 0) xr_shot_trail_puff();
        else --obj::f(kTrailStartDelay);
        xr_obj_tick_timer();
    }
}

void xr_shot_trail_puff() {
    // Counts through zero: from 2 it goes 1, 0, 0xFF, so a puff is due on the third call. The
    // initial 0 makes the first call due at once.
    if ((--obj::f(kPuffDelay) & 0x80) == 0) return;
    // Set again before a slot is sought, so when the list is empty this puff is dropped and the
    // next try comes three calls later.
    obj::f(kPuffDelay) = 2;
    const uint32_t puff = take_second_list_slot(kTrailPuffType);
    if (puff == 0) return;
    *reg_a.w = static_cast<uint16_t>(puff);
    xr_obj_set_display_set();
    // From the shot come the draw list (bits 0-2) and colour cycling (0x20); 0x10 makes the puff
    // blink, and 0x80 makes valid_target refuse it. Bit 3 is not copied, and the sprite builder
    // lists no object without it.
    obj::at(puff, obj::kDrawFlags) = static_cast<uint8_t>((obj::f(obj::kDrawFlags) & 0x27) | 0x90);
    obj::at(puff, obj::kRunFlags) |= 0x08;
    obj::at(puff, obj::kFacing) = obj::at(puff, obj::kDirection) = obj::f(obj::kFacing);
    *reg_x.w = static_cast<uint16_t>(puff);
    xr_place_at_parent();
    obj::f(kTrailToggle) ^= 1;
}

void xr_shot_counted_init() {
    sound_command(0x22);
    script(0x20, 0x3C);
    cells::b(kShotStaggerTimer) = 0x18;
    ++cells::b(kShotStagger);
    motion(10);
}

void xr_shot_counted_entry() {
    xr_shot_counted_init();
    fly_straight();
}

void xr_shot_spread_init() {
    sound_command(0x21);
    const uint8_t selector = obj::f(obj::kParameter);
    obj::f(obj::kDirection) = selector;
    // Must come before the table reads and the script start, since the object ends here. The sound
    // has already been requested by then.
    if (selector == 1 || selector == 4) xr_obj_free_and_exit();
    obj::f(obj::kFacing) = cells::rom_b(0, kSpreadFacings + selector);
    script_entry(cells::rom_b(0, kSpreadScripts + selector), 0x21, 0x3A);
}

void xr_shot_spread_entry() {
    xr_shot_spread_init();
    for (;;) {
        next_frame();
        step(0x20);
        xr_obj_check_wall_or_hidden();
    }
}

void xr_shot_homing_init() {
    obj::f(obj::kRunFlags) |= 0xC0;
    obj::f(kSteerBudget) = 0x80;
    sound_command(0x28);
    obj::f(obj::kFacing) = 0;
    const uint8_t direction = cells::rom_b(0, kHomingDirections + obj::f(obj::kParameter));
    obj::f(obj::kDirection) = direction;
    // Two neighbouring directions of the 32 share one script: 6 and 7 both ask for script 3.
    obj::f(obj::kScriptWanted) = direction / 2;
    script(0x21, 0x1A);
    *reg_a.w = static_cast<uint8_t>(obj::f(obj::kParameter) + 2);
}

void xr_shot_homing_entry() {
    xr_shot_homing_init();
    // The wait grows with the parameter, so shots fired together start searching on different
    // frames: parameter 0 waits 2 frames, 1 waits 3.
    wait_frames(static_cast<uint8_t>(*reg_a.w));
    obj::set_w(kSearchFirst, cells::rom_w(0, kHomingSearchStarts + 2u * (obj::f(obj::kParameter) & 0x7F)));
    uint16_t candidate = obj::w(kSearchFirst);
    for (;;) {
        obj::set_w(kCandidate, candidate);
        next_frame();
        candidate = obj::w(kCandidate);
        if (!valid_target(candidate)) {
            // A stride of three slots keeps the search to its own third of the table; past the end
            // it returns to its own first slot, not to slot 0.
            candidate = static_cast<uint16_t>(candidate + kObjectSlotBytes * 3);
            if (candidate >= kHomingSearchEnd) candidate = obj::w(kSearchFirst);
            continue;
        }
        obj::set_w(kLocked, candidate);
        // The steering comes before the test, so a fresh lock gives at least one turn even if the
        // target goes during the wait.
        do {
            wait_frames(2);
            xr_shot_homing_steer();
        } while (!target_gone(obj::w(kLocked)));
        // The search resumes at the slot just lost, not at the first one.
        candidate = obj::w(kLocked);
    }
}

void xr_shot_homing_steer() {
    // Once the budget is spent the aim stays 0, so the shot keeps turning, now toward direction 0,
    // for as long as it holds a lock.
    uint8_t aim = 0;
    if (obj::f(kSteerBudget) != 0) {
        --obj::f(kSteerBudget);
        aim = static_cast<uint8_t>(xr_obj_aim_at(obj::w(kLocked)));
    }
    const uint8_t direction = obj::f(obj::kDirection);
    // Takes the shorter way round, and a gap of exactly 16 turns down. There is no zero turn: with
    // aim 5, direction 5 goes to 6, then (5 - 6) & 0x1F = 31 brings it back to 5, so an aligned
    // shot wavers by one step.
    const int turn = ((aim - direction) & 0x1F) >= 0x10 ? -1 : 1;
    obj::f(obj::kDirection) = static_cast<uint8_t>((direction + turn) & 0x1F);
    obj::f(obj::kScriptWanted) = obj::f(obj::kDirection) / 2;
}

void xr_shot_homing_frame() {
    step(0x24);
    // The requested script is taken up before the timer tick, so a newly started script loses one
    // count of its first frame at once.
    xr_obj_step_param();
    xr_obj_tick_timer();
    xr_obj_mark_wall_or_free_hidden();
    obj::f(obj::kFacing) = cells::rom_b(0, kHomingFacings + obj::f(obj::kDirection) / 2);
}

void xr_trail_puff_entry() {
    obj::f(obj::kRunFlags) |= 0x80;
    obj::f(kBobRow) = 0;
    obj::f(kBobCountdown) = 2;
    script(0x21, 0x5A);
    wait_frames(6);
    script(0x21, 0x5C);
    wait_frames(6);
    script(0x21, 0x5E);
    wait_frames(6);
    script(0x20, 0xE8);
    wait_frames(2);
    xr_obj_free_and_exit();
}

void xr_trail_puff_frame() {
    xr_obj_tick_timer();
    // The countdown starts at 2 and restarts at 4, so the row flips on the puff's frames 2, 6, 10,
    // 14 and 18. The flip comes before the row is used, so it acts in the same frame.
    if (--obj::f(kBobCountdown) == 0) {
        obj::f(kBobCountdown) = 4;
        obj::f(kBobRow) ^= 1;
    }
    const uint32_t row = kPuffBobSteps + 4u * obj::f(kBobRow);
    // A 24-bit little-endian step. The sum is cut to 24 bits, so a step of 0xFFFF00 moves the
    // position by -0x100.
    const uint32_t bob = cells::rom_b(0, row) | cells::rom_b(0, row + 1) << 8 | cells::rom_b(0, row + 2) << 16;
    obj::set_l(obj::kPosY, (obj::l(obj::kPosY) + bob) & 0xFFFFFF);
}

}  // namespace morevant
