/*
 * Generators reserve four slots and fill them with a leader and three segments, which then run the
 * same entry routine and part ways by +7. The leader flies by velocity through numbered phases,
 * while each segment copies its predecessor's position through a delay ring. The phase number and
 * its counter stay in the leader's fields, so a hit that leaves hit points interrupts the flight
 * and then resumes it. The chain calls for the whole group come after the segments' next links are
 * restored.
 */
#include "games/morevant/program/enemies/flyers/segmented_flyer.h"

#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/combat/hit_scans.h"
#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/enemies/group_makers.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/placed_behaviours.h"
#include "games/morevant/program/objects/slot_order.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/rules/aiming.h"
#include "games/morevant/program/rules/random_picks.h"
#include "games/morevant/program/sprites/frame_changes.h"

namespace morevant {

namespace {

using enemy::next_frame;
using enemy::set_params;
using enemy::wait_frames;

// Leader fields.
constexpr uint32_t kFirstSegment = 0x2D, kEventRow = 0x37, kPhase = 0x39, kPhaseCount = 0x3B;
// Segment fields.
constexpr uint32_t kSavedNext = 0x13, kRingAt = 0x15, kPredecessor = 0x19, kRing = 0x2D;
// Generator field: the current spawn point's offset.
constexpr uint32_t kSpawnPoint = 0x0F;
constexpr uint8_t kLeaders = 4, kSegmentEnd = 7, kScriptDone = 0x70;
constexpr uint8_t kSpawnPointsEnd = 0x2C, kSpawnPointBytes = 5;

bool is_segment() { return obj::f(obj::kParameter) >= kLeaders; }

// Four reserved slots made into a group: the leader with the caller's +7
// and position, then segments 4, 5 and 6.
void make_group(uint16_t y) {
    // All four members are counted here at once, before any slot is filled.
    enemy::live_count(kSegmentedFlyerType) = static_cast<uint8_t>(enemy::live_count(kSegmentedFlyerType) + 4);
    auto member = [&y] {
        *reg_x.w = enemy::free_list_take(y);
        *reg_y.w = y;
        *reg_a.w = kSegmentedFlyerType;
        xr_group_member_copy_pos();
    };
    member();
    // The maker's own +7 serves as the loop counter and ends at 7. The timed generator loads it
    // again from the spawn point before each group, and the placer deletes itself afterwards.
    for (obj::f(obj::kParameter) = kLeaders; obj::f(obj::kParameter) != kSegmentEnd; ++obj::f(obj::kParameter)) member();
}

// Four entries reserved: Y = the first one's position.
bool reserve_four(uint16_t& y) {
    *reg_a.w = 6;
    // The carry flag reports success; when it is clear, callers must not use Y.
    xr_reserve_free_slots();
    y = *reg_y.w;
    return cells::flag(kFlagC);
}

void animate() {
    xr_obj_tick_timer();
    *reg_a.w = *reg_x.w = obj::f(kEventRow);
    xr_obj_animation_event();
}

// Each ring entry is four bytes, x then y. The entry is read before it is overwritten, so what is
// written at offset 8 now is shown when the index comes round to 8 again, four frames later.
[[noreturn]] void segment_trail() {
    for (;;) {
        next_frame();
        const uint8_t i = obj::f(kRingAt);
        obj::f(kRingAt) = static_cast<uint8_t>((i + 4) & 0x0F);
        obj::set_w(obj::kX, obj::w(kRing + i));
        obj::set_w(obj::kY, obj::w(kRing + 2 + i));
        const uint32_t p = obj::w(kPredecessor);
        uint16_t x = obj::at_w(p, obj::kX), y = obj::at_w(p, obj::kY);
        // Only the first segment follows the leader itself, so only it gets an attachment offset:
        // bit 0 of the leader's facing selects word 0 or 1 for x, and y is always 4 more.
        if (obj::f(obj::kParameter) == kLeaders) {
            x = static_cast<uint16_t>(x + cells::rom_w(0, kFlyerSegmentOffsets + ((obj::at(p, obj::kFacing) << 1) & 2)));
            y = static_cast<uint16_t>(y + 4);
        }
        obj::set_w(kRing + i, x);
        obj::set_w(kRing + 2 + i, y);
        xr_obj_tick_timer();
    }
}

[[noreturn]] void segment_start() {
    obj::f(0x24) = cells::rom_b(0, kFlyerSegmentTimers + obj::f(obj::kParameter));
    *reg_a.w = 0x36;
    xr_obj_set_vel_x_from_table();
    obj::f(kRingAt) = 0;
    // The next link is copied while it is still intact; xr_flyer_relink puts it back before the
    // chain is killed or deleted.
    obj::set_w(kSavedNext, obj::w(kMemberNext));
    obj::set_w(kPredecessor, obj::w(kMemberPrevious));
    // Filling the whole ring with the starting position keeps the segment in place for its first
    // four trail frames, instead of sending it to stale coordinates.
    for (uint32_t i = 0; i < 16; i += 4) {
        obj::set_w(kRing + i, obj::w(obj::kX));
        obj::set_w(kRing + 2 + i, obj::w(obj::kY));
    }
    wait_frames(0x28);
    set_params(0x21, obj::f(obj::kParameter) == 6 ? 0xEE : 0xE8);
    segment_trail();
}

bool y_falling() { return (obj::f(0x1B) & 0x80) != 0; }
bool x_negative() { return (obj::f(0x18) & 0x80) != 0; }

// The phases of the wave (0-6) and the sweep (8-14), from `phase`; when
// `resumed` the first phase is entered without setting +0x39.
[[noreturn]] void fly_phases(uint8_t phase, bool resumed) {
    for (;;) {
        if (!resumed) obj::set_w(kPhase, phase);
        resumed = false;
        const bool counting_up = phase % 4 == 0;
        for (;;) {
            next_frame();
            if (phase < 4) {
                xr_obj_accel_y_and_move();
            } else if (phase < 8) {
                xr_obj_decel_y_and_move();
            } else if (phase < 12) {
                xr_obj_decel_x_and_move();
            } else {
                xr_obj_accel_x_and_move();
            }
            if (counting_up) {
                ++obj::f(kPhaseCount);
            } else {
                // The counter is tested after the decrement, so a counting-down phase must be
                // entered with a nonzero count; 0 would run for 256 frames.
                --obj::f(kPhaseCount);
            }
            bool done = false;
            switch (phase) {
                case 0: done = !y_falling(); break;
                case 4: done = y_falling(); break;
                case 8: done = x_negative(); break;
                case 12: done = !x_negative(); break;
                default: done = obj::f(kPhaseCount) == 0; break;
            }
            if (done) break;
        }
        // The wave loops 0, 2, 4, 6, 0 and the sweep 8, 10, 12, 14, 8, so neither turns into the
        // other.
        phase = static_cast<uint8_t>(phase == 6 ? 0 : phase == 14 ? 8 : phase + 2);
    }
}

// A still start enters at a counting-down phase, where no earlier phase has supplied a count. It
// therefore sets one, 40 frames, and begins with no vertical speed.
[[noreturn]] void wave_from(uint8_t phase, bool still) {
    if (still) {
        obj::set_l(obj::kVelY, 0);
        obj::f(kPhaseCount) = 0x28;
    } else {
        obj::f(kPhaseCount) = 0;
    }
    fly_phases(phase, false);
}

[[noreturn]] void sweep() {
    *reg_a.w = 0x2E;
    xr_obj_set_motion_from_table();
    obj::f(kPhaseCount) = 0;
    fly_phases(8, false);
}

[[noreturn]] void leader_start() {
    const bool stage3 = cells::b(enemy::kStageNumber) == 3;
    obj::f(kEventRow) = stage3 ? 0x16 : 0x18;
    *reg_a.w = stage3 ? 1 : 3;
    xr_obj_take_pool_entry();
    xr_obj_init_hit_points();
    obj::f(obj::kDirection) = 0;
    obj::set_w(obj::kGfxTable, cells::rom_w(0, kFlyerGraphics));
    obj::set_w(kPhase, 0);
    obj::f(obj::kGfxLoaded) = 0xFF;
    set_params(0x21, 0xEA);
    if (obj::f(obj::kParameter) == 3) ++obj::f(obj::kDirection);
    // The opening script is stepped here by hand, ahead of xr_obj_activate.
    for (;;) {
        animate();
        if (obj::f(obj::kTimer) == kScriptDone) break;
        next_frame();
    }
    xr_obj_activate();
    set_params(0x21, 0xD4);
    *reg_a.w = 0x2D;
    xr_obj_set_motion_from_table();
    // No case needs a break, since wave_from and sweep never return. Pattern 0 chooses at random
    // between wave and sweep, pattern 2 does so through a 16-entry table, and patterns 1 and 3
    // always fly the wave.
    switch (obj::f(obj::kParameter)) {
        case 0:
            xr_random_table_pick();
            if (*reg_a.b == 0) wave_from(2, true);
            sweep();
        case 2:
            xr_random_below16();
            if (cells::rom_b(0, kFlyerWaveOrSweep + *reg_a.b) == 0) wave_from(6, true);
            ++obj::f(obj::kDirection);
            sweep();
        default: wave_from(0, false);
    }
}

[[noreturn]] void leader_hit() {
    set_params(0x21, 0xD8);
    xr_obj_activate();
    // This loop only waits: the script is stepped by animate in xr_flyer_frame.
    do next_frame();
    while (obj::f(obj::kTimer) != kScriptDone);
    set_params(0x21, 0xD4);
    const uint8_t phase = obj::f(kPhase);
    // The saved phase is entered again with its counter untouched, so a leader hit in phase 10
    // finishes the frames phase 10 had left. A value that is odd or above 12 resumes as 14.
    fly_phases(phase <= 12 && phase % 2 == 0 ? phase : 14, true);
}

// The group made from the spawn point, or refused; back to the long wait.
void timed_spawn_cycle() {
    for (;;) {
        wait_frames(16);
        if (cells::b(kFlyerHold) != 0) return;
        const uint32_t p = kFlyerSpawnPoints + obj::f(kSpawnPoint);
        obj::set_w(obj::kX, cells::rom_w(0, p));
        obj::set_w(obj::kY, cells::rom_w(0, p + 2));
        obj::f(obj::kParameter) = cells::rom_b(0, p + 4);
        kQuarterTurns[(cells::b(kOrientation) >> 5) & 3]();
        obj::f(kSpawnPoint) = static_cast<uint8_t>(obj::f(kSpawnPoint) + kSpawnPointBytes);
        // The last of the nine points is at offset 40; the next step gives 45, above 0x2C, and
        // wraps to 0.
        if (obj::f(kSpawnPoint) > kSpawnPointsEnd) obj::f(kSpawnPoint) = 0;
        next_frame();
        if ((obj::f(obj::kRunFlags) & 0x40) == 0) continue;
        xr_random_table_pick();
        if (*reg_a.b != 0) continue;
        uint16_t y = 0;
        // Free-list positions are two bytes apart, so a top of 6 means four entries: 0, 2, 4 and
        // 6.
        if (cells::b(enemy::kFreeListTop) < 6 || !reserve_four(y)) return;
        make_group(y);
        return;
    }
}

}  // namespace

void xr_flyer_generator_timed() {
    for (;;) {
        do {
            wait_frames(cells::rom_b(0, kFlyerLongWait + cells::b(enemy::kDifficultyLevel)));
            next_frame();
        } while (enemy::live_count(kSegmentedFlyerType) >=
                 cells::rom_b(0, kFlyerGroupLimit + cells::b(enemy::kDifficultyLevel)));
        timed_spawn_cycle();
    }
}

void xr_flyer_placer() {
    for (;;) {
        if (cells::b(kScriptedSegment) != 0) xr_obj_delete_and_exit();
        do next_frame();
        while ((obj::f(obj::kRunFlags) & 0x40) == 0);
        // With two full groups alive the count is 8, and the placer goes back to waiting, checking
        // for a scripted segment again each time.
        if (enemy::live_count(kSegmentedFlyerType) < 8) break;
    }
    xr_flyer_group_make();
    xr_obj_delete_and_exit();
}

void xr_flyer_group_make() {
    obj::f(obj::kParameter) = static_cast<uint8_t>(obj::f(obj::kParameter) - 11);
    uint16_t y = 0;
    if (!reserve_four(y)) xr_obj_delete_and_exit();
    make_group(y);
}

void xr_flyer_entry() {
    if (*reg_a.b != 0) {
        if (is_segment()) xr_obj_delete_and_exit();
        // Hit points left mean the leader was only hurt; leader_hit does not return.
        if (obj::f(obj::kHitPoints) != 0) leader_hit();
        xr_flyer_relink();
        *reg_a.w = 3;
        xr_obj_kill_chain();
        // This call must not return, or the dead leader would fall through into the start code
        // below.
        xr_obj_award_score();
    }
    obj::f(obj::kRunFlags) = 8;
    if (is_segment()) segment_start();
    leader_start();
}

void xr_flyer_frame() {
    xr_obj_side_of_target();
    obj::f(obj::kFacing) = *reg_a.b;
    animate();
    if ((obj::f(obj::kRunFlags) & 0x40) != 0) return xr_flyer_hit_check();
    // The leader alone decides: once it is out of view the whole group goes, even segments still
    // on screen.
    xr_flyer_relink();
    *reg_a.w = 3;
    xr_obj_delete_chain();
}

void xr_flyer_hit_check() {
    xr_obj_collide_and_die();
    // Collision is checked every frame, but shots and contact with the player only on every
    // fourth.
    if (!enemy::fourth_frame()) return;
    xr_obj_hit_by_type();
    *reg_x.w = 3;
    xr_obj_touch_player();
}

// Starts at the leader's first segment and steps along each link just restored, so the order
// inside the loop matters.
void xr_flyer_relink() {
    uint32_t s = obj::w(kFirstSegment);
    for (int i = 0; i < 3; ++i) {
        obj::set_at_w(s, kMemberNext, obj::at_w(s, kSavedNext));
        s = obj::at_w(s, kMemberNext);
    }
}

void xr_placed_behaviour_8() { xr_flyer_generator_timed(); }
void xr_placed_behaviour_11() { xr_flyer_placer(); }

}  // namespace morevant
