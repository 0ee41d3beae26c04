/*
 * Runs the boss as thirteen objects that work together through a small block holding the head's
 * position and hit points. A generator reserves and fills the slots, then deletes itself. The head
 * runs its fight as one endless routine that yields at next_frame and publishes its position as it
 * goes, and the segments place themselves from that block. A hit enters the head's dying routine,
 * which copies the hit points to the block and resumes the phase kept in the head's fields; a zero
 * there sets off the segments' bursts.
 */
#include "games/morevant/program/bosses/coil/coil_guardian.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/bosses/boss_steps.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/combat/hit_scans.h"
#include "games/morevant/program/events/palette_flash.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/rules/random_picks.h"
#include "games/morevant/program/runtime/system_control.h"

namespace morevant {

namespace {

using boss::next_frame;
using boss::set_params;
using boss::wait_frames;

// Head fields.
constexpr uint32_t kShotIn = 0x34, kAcrossDir = 0x35, kUpDownDir = 0x36, kTests = 0x37, kPhase = 0x3A,
                   kPhaseLeft = 0x3B;
// Segment fields.
constexpr uint32_t kOffsetX = 0x17, kOffsetY = 0x1A, kSegmentCount = 0x3B;
constexpr uint8_t kFirstPause = 0x40, kLaterPause = 0x20, kMidPause = 0x40, kHurtFrames = 8;
constexpr uint8_t kRiseVelocity = 0x27, kUpDownVelocity = 0x39, kAcrossVelocity = 0x2D, kShotVelocity = 0x42;
constexpr uint8_t kFirstWobblingSegment = 7, kFirstLateSegment = 6;
constexpr uint32_t kDestroyedWait = 200;

uint8_t random_below16() {
    xr_random_below16();
    return *reg_a.b;
}

void barrier() { xr_coil_head_barrier(); }

// Each frame the phase's count lowered until it runs out, `step` first.
template <typename Step>
void count_down_phase(Step step) {
    // The count lives in the object, so a hurt head can take up a phase where it stopped. It is
    // lowered before the test and must not start at 0, which would run 256 frames.
    do {
        next_frame();
        step();
    } while (--obj::f(kPhaseLeft) != 0);
}

void pause_phase() {
    count_down_phase([] {});
}

void up_down_phase() {
    count_down_phase([] {
        // The countdown is armed again right after the spawn; left at 0 it would wrap and hold the
        // next shot back for 256 frames.
        if (--obj::f(kShotIn) == 0) {
            sound_command(0x35);
            obj::f(obj::kParameter) = 3;
            *reg_a.w = kCoilShotType;
            xr_spawn_object();
            xr_coil_head_arm_shot();
        }
        // Unsigned wrap tests both ends at once: the low byte of y may be 0x50 to 0xAF. 0x4F gives
        // 0xFF and 0xB0 gives 0x60, and both turn the sweep.
        if (static_cast<uint8_t>((obj::w(obj::kY) & 0xFF) - 0x50) >= 0x60) {
            obj::f(obj::kDirection) ^= 1;
            // Kept apart because kDirection is shared with the horizontal sweep, which overwrites
            // it.
            obj::f(kUpDownDir) = obj::f(obj::kDirection);
        }
        xr_obj_move_y_signed();
    });
}

void across_phase() {
    count_down_phase([] {
        // In range for x 0x14B0 to 0x15AF: 0x14AF wraps to 0xFFFF and 0x15B0 gives 0x0100, so
        // either one turns the head.
        if (static_cast<uint16_t>(obj::w(obj::kX) - kCoilSweepLeft) >= 0x0100) {
            obj::f(obj::kDirection) ^= 1;
            obj::f(kAcrossDir) = obj::f(obj::kDirection);
        }
        xr_obj_move_x_signed();
    });
}

// Sets up phase 2 apart from the sweep itself, so that a resumed sweep keeps its velocity,
// direction and shot countdown and draws no new length.
void start_up_down() {
    xr_coil_head_arm_shot();
    obj::f(kPhase) = 2;
    *reg_a.w = kUpDownVelocity;
    xr_obj_set_vel_y_from_table();
    obj::f(obj::kDirection) = obj::f(kUpDownDir);
    obj::f(kPhaseLeft) = cells::rom_b(0, kCoilVerticalLengths + random_below16());
}

void start_mid_pause() {
    obj::f(kPhase) = 3;
    obj::f(kPhaseLeft) = kMidPause;
}

void start_across() {
    obj::f(kPhase) = 4;
    obj::f(kPhaseLeft) = cells::rom_b(0, kCoilHorizontalLengths + random_below16());
    *reg_a.w = kAcrossVelocity;
    xr_obj_set_vel_x_from_table();
    obj::f(obj::kDirection) = obj::f(kAcrossDir);
}

// The cycle from inside `phase` (1-4) with its count as it stands; then
// whole cycles with the shorter first pause.
[[noreturn]] void cycle_from(uint8_t phase) {
    // Falling through the cases runs the rest of the cycle in order. A head hurt in phase 3 with
    // 0x12 frames left finishes that pause, sweeps across once, then starts over with a 0x20-frame
    // pause.
    for (;;) {
        switch (phase) {
            case 1: pause_phase(); start_up_down(); [[fallthrough]];
            case 2: up_down_phase(); start_mid_pause(); [[fallthrough]];
            case 3: pause_phase(); start_across(); [[fallthrough]];
            default: across_phase(); break;
        }
        obj::f(kPhaseLeft) = kLaterPause;
        xr_obj_activate();
        obj::f(kPhase) = 1;
        phase = 1;
    }
}

// From the wait for the scroll on: the rise, the rows saved, the cycles.
[[noreturn]] void wake_and_fight() {
    do {
        next_frame();
        barrier();
    } while (cells::w(boss::kScrollX) < kCoilWakeScroll);
    *reg_a.w = kRiseVelocity;
    xr_obj_set_vel_y_from_table();
    do {
        next_frame();
        xr_obj_tick_timer();
        xr_obj_move_y();
        barrier();
        cells::set_w(kCoilX, obj::w(obj::kX));
        cells::set_w(kCoilY, obj::w(obj::kY));
    } while (obj::w(obj::kY) > kCoilTopY);
    *reg_a.w = kCoilRowsSaved;
    xr_palette_rows_save();
    obj::f(obj::kFrameOffset) = 0;
    ++cells::b(kCoilRisen);
    // The first horizontal sweep has a fixed direction and the first vertical one a random pick;
    // both are stored here for the phases to load.
    obj::f(kAcrossDir) = 0;
    xr_random_table_pick();
    obj::f(kUpDownDir) = *reg_a.b;
    obj::f(kPhaseLeft) = kFirstPause;
    xr_obj_activate();
    obj::f(kPhase) = 1;
    cycle_from(1);
}

// Four bytes per segment, the x word and then the y word: segment 5 reads x at 20 and y at 22.
// Segments 6 and up also use the value as a frame count.
uint16_t offset_row() { return static_cast<uint16_t>((obj::f(obj::kParameter) << 2) & 0xFF); }

// The last burst of a segment, then its slot given back.
[[noreturn]] void final_burst() {
    xr_obj_deactivate();
    // Placed once more from the head's last position, as this routine does not follow the head
    // during the delay and the burst.
    xr_coil_follow();
    wait_frames(cells::rom_b(0, kCoilBurstDelays + obj::f(obj::kParameter)));
    set_params(0x21, 0xE6);
    sound_command(0x34);
    boss::tick_until_script_end();
    xr_obj_delete_and_exit();
}

}  // namespace

void xr_coil_entry() {
    // The generator and the head share a type and differ in the parameter: the generator has 13,
    // the head it makes gets 12.
    if (obj::f(obj::kParameter) == kCoilGenerator) xr_coil_generator();
    xr_coil_head_start();
}

void xr_coil_generator() {
    uint16_t y = 0;
    // Nothing is taken until the reservation succeeds, so a shortage of slots delays the boss a
    // frame at a time and does not leave it half made.
    do {
        next_frame();
        barrier();
    } while (!boss::reserve_sorted(2 * kCoilSegments, y));
    auto make = [&y](uint8_t type) {
        *reg_x.w = enemy::free_list_take(y);
        *reg_a.w = type;
        xr_coil_member_make();
        return *reg_a.b;
    };
    // The parameter counts down through the makes: from 13, the head gets 12 and the segments 11
    // to 0. The 0 ends the loop, so each segment has its own table index.
    make(kCoilHeadType);
    while (make(kCoilSegmentType) != 0) {
    }
    sound_command(0x0A);
    xr_obj_delete_and_exit();
}

void xr_coil_member_make() {
    const uint32_t slot = *reg_x.w;
    obj::at(slot, obj::kType) = *reg_a.b;
    obj::at(slot, obj::kState) = kObjFirstStart;
    const uint8_t n = static_cast<uint8_t>(obj::f(obj::kParameter) - 1);
    obj::f(obj::kParameter) = n;
    obj::at(slot, obj::kParameter) = n;
    *reg_a.w = n;
}

void xr_coil_head_setup() {
    obj::f(obj::kFacing) = 1;
    obj::f(kTests) = 1;
    xr_obj_init_hit_points();
    // Any nonzero value serves until the first hit: the segments test this byte only for 0, and a
    // leftover 0 would make them burst at once. xr_coil_head_end puts the true count in.
    cells::b(kCoilHitPoints) = 1;
    obj::f(obj::kPosX) = 0;
    obj::f(obj::kSpawnPoint) = 4;
    obj::set_w(obj::kX, kCoilStartX);
    cells::set_w(kCoilX, kCoilStartX);
    obj::set_w(obj::kY, kCoilStartY);
    cells::set_w(kCoilY, kCoilStartY);
    cells::set_w(boss::kPlayAreaLeft, kCoilPlayAreaLeft);
    ++obj::f(obj::kDirection);
    ++obj::f(obj::kFacing);
    obj::f(kPhase) = 0;
    set_params(0x21, 0xEE);
}

void xr_coil_head_start() {
    xr_coil_head_setup();
    wake_and_fight();
}

void xr_coil_head_end() {
    // Written before any wait, because the segments watch this byte and a 0 starts their bursts.
    cells::b(kCoilHitPoints) = obj::f(obj::kHitPoints);
    if (obj::f(obj::kHitPoints) == 0) {
        sound_command(0x3B);
        set_params(0x21, 0xEC);
        boss::tick_until_script_end();
        obj::f(obj::kDrawFlags) = 0;
        obj::f(obj::kRunFlags) = 0;
        wait_frames(kDestroyedWait);
        ++cells::b(boss::kBossesDefeated);
        boss::send_goal_token();
        xr_sound_command_f2();
        sound_command(0x10);
        xr_obj_delete_and_exit();
    }
    xr_obj_activate();
    *reg_a.w = 3;
    xr_palette_flash_set_count();
    // The hurt frames have their own counter, so kPhaseLeft keeps the frames the interrupted phase
    // still has.
    obj::f(obj::kTimer) = kHurtFrames;
    do next_frame();
    while (--obj::f(obj::kTimer) != 0);
    const uint8_t phase = obj::f(kPhase);
    // Hurt before the cycle: from the wait for the scroll (passed at once
    // once it is reached), so that the rise has its velocity.
    if (phase == 0) wake_and_fight();
    if (phase <= 4) cycle_from(phase);
}

// The generator runs this too, from its own position, so the player is held back before the head
// exists.
void xr_coil_head_barrier() {
    const uint16_t x = obj::w(obj::kX);
    cells::set_w(kCoilY, obj::w(obj::kY));
    cells::set_w(kCoilX, x);
    if (x < cells::w(kPlayerX)) cells::set_w(kPlayerX, x);
    *reg_a.w = x;
}

void xr_coil_head_arm_shot() {
    const uint8_t r = random_below16();
    // The sum is cut to one byte. A result of 0, as from a sum of 256, would mean a wait of 256
    // frames.
    obj::f(kShotIn) = static_cast<uint8_t>(cells::rom_b(0, kCoilShotGaps + r) +
                                           cells::rom_b(0, kCoilShotGapByLevel + cells::b(enemy::kDifficultyLevel)));
}

void xr_coil_head_frame() {
    if (obj::f(kTests) != 0) {
        // Keeps the head within 0x0130 of the scroll position: at scroll 0x1440 it cannot stand
        // beyond 0x1570. This comes before the barrier so that the block and the player's limit
        // use the corrected x.
        const uint16_t limit = static_cast<uint16_t>(cells::w(boss::kScrollX) + 0x0130);
        if (limit < obj::w(obj::kX)) obj::set_w(obj::kX, limit);
        barrier();
        xr_obj_hit_by_type();
        xr_obj_collide_and_die();
    }
    *reg_x.w = 1;
    xr_obj_touch_player();
}

void xr_coil_segment_start() {
    obj::set_w(kOffsetX, cells::rom_w(0, kCoilOffsets + offset_row()));
    obj::set_w(kOffsetY, cells::rom_w(0, kCoilOffsets + 2 + offset_row()));
    xr_coil_follow();
    // Two lookups: the segment number picks a row, and the row holds the script's low byte, then
    // its high byte, so segments can share a script. Row 3 is read at offsets 6 and 7.
    const uint32_t row = kCoilScripts + 2u * cells::rom_b(0, kCoilScriptRows + obj::f(obj::kParameter));
    set_params(cells::rom_b(0, row + 1), cells::rom_b(0, row));
    xr_obj_activate();
    const uint8_t n = obj::f(obj::kParameter);
    if (n >= kFirstLateSegment) {
        // The higher segments wait four frames per segment number, 24 for segment 6 and 44 for 11,
        // and the value stays as their wobble phase.
        obj::f(kSegmentCount) = offset_row() & 0xFF;
        wait_frames(obj::f(kSegmentCount));
        for (;;) {
            next_frame();
            xr_obj_tick_timer();
            // These segments go straight to the last burst; segments 0 to 5 burst twice before it.
            if (cells::b(kCoilHitPoints) == 0) final_burst();
            xr_coil_follow();
            if (n >= kFirstWobblingSegment) {
                // The table entry changes every 8 frames and repeats after 128. With counts of 28,
                // 32, 36, 40 and 44, segments 7 to 11 stand at entries 12, 0, 4, 8 and 12 when the
                // counter is 0, a quarter cycle apart, which makes a wave.
                const uint8_t i = static_cast<uint8_t>(((cells::b(enemy::kFrameCounter) >> 3) + obj::f(kSegmentCount)) & 0x0F);
                // xr_coil_follow has just set x afresh, so the wobble does not add up from frame
                // to frame.
                obj::set_w(obj::kX, obj::w(obj::kX) + cells::rom_b(0, kCoilWobble + i));
            }
        }
    }
    do {
        next_frame();
        xr_coil_follow();
    } while (cells::b(kCoilHitPoints) != 0);
    xr_obj_deactivate();
    // The field now counts bursts; segments 0 to 5 have no wobble that needs it.
    for (obj::f(kSegmentCount) = 2; obj::f(kSegmentCount) != 0; --obj::f(kSegmentCount)) {
        wait_frames(cells::rom_b(0, kCoilBurstDelays + n));
        set_params(0x21, 0xEC);
        sound_command(0x34);
        boss::tick_until_script_end(xr_coil_follow);
    }
    obj::f(obj::kRunFlags) = 0;
    obj::f(obj::kDrawFlags) = 0;
    while (cells::b(kCoilHitPoints) != 0) next_frame();
    final_burst();
}

void xr_coil_segment_end() { final_burst(); }

void xr_coil_segment() {
    // The start does not return, so only a nonzero A reaches the end routine.
    if (*reg_a.b == 0) xr_coil_segment_start();
    xr_coil_segment_end();
}

void xr_coil_follow() {
    obj::set_w(obj::kX, cells::w(kCoilX) + obj::w(kOffsetX));
    obj::set_w(obj::kY, cells::w(kCoilY) + obj::w(kOffsetY));
}

void xr_coil_segment_frame() {
    *reg_x.w = 1;
    xr_obj_touch_player();
}

void xr_coil_shot_entry() {
    ++obj::f(obj::kDrawFlags);
    set_params(0x21, 0xF2);
    *reg_a.w = kShotVelocity;
    xr_obj_set_vel_x_from_table();
    // The level's extra speed is a word per level, hence the shift, and it is added to the base
    // velocity that the table call has just set.
    obj::set_w(obj::kVelX, obj::w(obj::kVelX) +
                               cells::rom_w(0, kCoilShotSpeedByLevel + ((cells::b(enemy::kDifficultyLevel) << 1) & 0xFF)));
    // A shot may begin with bit 0x40 of its run flags clear, so it first flies until the bit is
    // set. The deletion test used from the start would remove such a shot at once.
    do {
        next_frame();
        xr_obj_move_x_signed();
    } while ((obj::f(obj::kRunFlags) & 0x40) == 0);
    xr_obj_activate();
    for (;;) {
        next_frame();
        xr_obj_move_x_signed();
        *reg_a.w = 0x40;
        xr_obj_delete_if_flag_clear();
    }
}

void xr_coil_shot_frame() {
    xr_obj_tick_timer();
    *reg_x.w = 0x0E;
    xr_obj_contact_companion();
    xr_obj_update_and_collide();
    *reg_x.w = 1;
    xr_obj_touch_player();
}

void xr_coil_shot_end() {
    *reg_a.w = 0;
    xr_obj_explode_and_delete();
}

}  // namespace morevant
