/*
 * Assembles the boss and runs its parts, which work together through shared cells rather than
 * calls. The sensor's signal releases the body from its wait; the body then loops over walks, a
 * rise or sink, and an attack. For the arm attack it raises one command cell per arm and waits
 * until the arms have cleared both; for the other it spawns a shell that runs on its own. The main
 * routines set the course over many frames, while the hooks do the contact, damage and animation
 * work and read the phase fields the main routines set. The defeat counter raised by the body's
 * death takes the arms down too.
 */
#include "games/morevant/program/bosses/four_part/four_part_boss.h"

#include <algorithm>
#include <cstdlib>

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/program/bosses/boss_steps.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/combat/hit_scans.h"
#include "games/morevant/program/events/palette_flash.h"
#include "games/morevant/program/motion/direction_steps.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/slot_order.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/rules/aiming.h"
#include "games/morevant/program/runtime/system_control.h"
#include "games/morevant/program/sprites/frame_changes.h"
#include "games/morevant/program/stage_end/goal_token.h"

namespace morevant {

namespace {

using boss::next_frame;
using boss::random_pick;
using boss::wait_frames;

// The offsets 0x2D and 0x2E have two uses: walk counter and bob mode in the body, reach and return
// lengths in the arms. They don't clash because each object has its own fields.
constexpr uint32_t kLivePhase = 0x0F, kCounter = 0x2D, kBobOn = 0x2E, kBobPhase = 0x2F, kBobFrames = 0x30,
                   kSavedX = 0x35, kSavedY = 0x37, kSeenHitPoints = 0x3C, kReach = 0x2D, kReturn = 0x2E;
constexpr uint32_t kColourA = 0xF59A, kColourB = 0xF59C, kPaletteChangesCell = 0x0331;
constexpr uint32_t kHeld = 0x14F2, kHeldCount = 0x14F3, kHeldOther = 0x14B3, kSlot52State = 0x1170;
constexpr uint16_t kEdgeLeft = 0x0F90, kTop = 0x298, kBottom = 0x2E0;

void script(uint8_t low) { boss::set_params(0x22, low); }
uint32_t body() { return cells::w(kFourPartSlots); }

// Table entries are four bytes apart but only three are used. The sum wraps at 24 bits, so an
// entry of 0xFFFF00 moves back by 0x100.
void add24(uint32_t field, uint32_t table, uint32_t entry) {
    const uint32_t at = table + 4 * entry;
    const uint32_t v = cells::rom_b(0, at) | cells::rom_b(0, at + 1) << 8 | cells::rom_b(0, at + 2) << 16;
    obj::set_l(field, (obj::l(field) + v) & 0xFFFFFF);
}

void bump_palette() { ++cells::b(kPaletteChangesCell); }

// A pick with its repeats kept: the same value a third time in a row turns
// into the other one.
uint8_t limited(uint8_t pick, uint32_t last, uint32_t repeats) {
    if (pick == cells::b(last)) {
        // The cell counts repeats after the first pick: following a 0, the picks 1, 1, 1, 1 come
        // out as 1, 1, 1, 0. The flip works on bit 0, so the pick tables must hold only 0 and 1.
        if (++cells::b(repeats) >= 3) {
            pick ^= 1;
            cells::b(repeats) = 0;
        }
    } else {
        cells::b(repeats) = 0;
    }
    cells::b(last) = pick;
    return pick;
}

// True when x lies outside scroll + 0x23 to scroll + 0xE1. The carry of the subtraction is added
// in, which makes the range uneven: with scroll 0, x 0x23 gives 0x5E + 0x61 = 0xBF, still inside,
// and x 0x22 gives 0xC0, outside.
bool off_centre() {
    const uint16_t s = static_cast<uint16_t>(cells::w(boss::kScrollX) + 0x80 + 1);
    const uint32_t t = static_cast<uint32_t>(s) - obj::w(obj::kX);
    const bool carry = (t & 0x10000) == 0;
    const uint16_t u = static_cast<uint16_t>((t & 0xFFFF) + 0x60 + (carry ? 1 : 0));
    return u >= 0xC0;
}

void walk(uint8_t d) {
    d = limited(d, kLastWalk, kWalkRepeats);
    obj::f(obj::kDirection) = d;
    for (obj::f(kCounter) = random_pick(kWalkLengths); obj::f(kCounter) != 0; --obj::f(kCounter)) {
        next_frame();
        xr_obj_move_x_signed();
        // One unsigned compare covers both edges, as an x below 0x0F90 wraps to a large value.
        // Inside is 0x0F90 to 0x10AF. The turn changes only the direction field; kLastWalk keeps
        // the way that was chosen.
        if (static_cast<uint16_t>(obj::w(obj::kX) - kEdgeLeft) >= 0x120) obj::f(obj::kDirection) ^= 1;
    }
}

void body_loop_step(uint8_t d) {
    walk(d);
    wait_frames(32);
    next_frame();
    if (off_centre()) {
        // The side is read once, before the loop, so the body slides one way, a pixel a frame,
        // until it is back within the central range.
        xr_obj_side_of_target();
        const bool left = *reg_a.b != 0;
        do {
            obj::set_w(obj::kX, left ? obj::w(obj::kX) - 1u : obj::w(obj::kX) + 1u);
            next_frame();
        } while (off_centre());
    }
    // Mode 2 makes the hook bob the body along x, so that the bob doesn't disturb the vertical
    // move below. Mode 1 puts it back on y afterwards.
    obj::f(kBobOn) = 2;
    xr_random_next();
    cells::b(kVerticalWay) = *reg_a.b & 1;
    for (;;) {
        next_frame();
        // The random bit selects both the table entry and the limit: 0 stops at kTop, 1 at
        // kBottom. Clamping to the limit keeps an overshoot from adding up over the rounds.
        add24(obj::kPosY, kFourPartRises, cells::b(kVerticalWay));
        if (cells::b(kVerticalWay) == 0 && obj::w(obj::kY) <= kTop) {
            obj::set_w(obj::kY, kTop);
            break;
        }
        if (cells::b(kVerticalWay) != 0 && obj::w(obj::kY) > kBottom) {
            obj::set_w(obj::kY, kBottom);
            break;
        }
        // The frame count ends the move even if no limit is reached. It is lowered before the
        // test, so a count of 0 allows 256 frames.
        if (--obj::f(kCounter) == 0) break;
    }
    obj::f(kBobOn) = 1;
}

[[noreturn]] void body_loop(uint8_t first) {
    uint8_t d = first;
    for (;;) {
        body_loop_step(d);
        d = random_pick(kWalkPicks);
        // Grants at most one extra walk before an attack: the first 0 raises the count to 1 and
        // walks again, a second raises it to 2 and falls through. The count goes up only when the
        // pick is 0.
        if (random_pick(kWalkAgainPicks) == 0 && ++cells::b(kWalksAgain) < 2) continue;
        cells::b(kWalksAgain) = 0;
        const uint8_t a = limited(random_pick(kAttackPicks), kLastAttack, kAttackRepeats);
        if (a != 0) {
            script(0x2E);
            *reg_a.w = kFourPartShellType;
            xr_spawn_object();
            wait_frames(20);
            script(0x28);
        } else {
            // The second arm is sent first and the first arm follows after a random gap. Each arm
            // clears its own command when it is back, so the wait below lasts until both have
            // returned.
            ++cells::b(kArmCommand + 1);
            wait_frames(random_pick(kArmGapPicks));
            ++cells::b(kArmCommand);
            while (cells::b(kArmCommand) != 0 || cells::b(kArmCommand + 1) != 0) next_frame();
        }
        wait_frames(31);
    }
}

// The arms: `n` 0 the first, 1 the second.
struct Arm {
    uint16_t tiles;
    uint8_t reach_on, reach_off, pose_on, pose_off;
    bool list_when_facing;
};
constexpr Arm kArms[2] = {{0x0120, 0x3A, 0x3E, 0x38, 0x3C, false}, {0x0100, 0x3E, 0x3A, 0x3C, 0x38, true}};

// The death routine is shared by both arms, so the number has to come from the object's type.
uint8_t arm_number() { return obj::f(obj::kType) == kFourPartArmAType ? 0 : 1; }

void pose(uint8_t n) {
    obj::f(obj::kFacing) = obj::at(body(), obj::kFacing);
    script(obj::f(obj::kFacing) != 0 ? kArms[n].pose_on : kArms[n].pose_off);
}

[[noreturn]] void arm_main(uint8_t n) {
    obj::f(obj::kRunFlags) = 0x80;
    obj::set_w(obj::kGfxTable, cells::rom_w(0, 0xED6C));
    obj::set_w(obj::kTileSlot, kArms[n].tiles);
    obj::f(obj::kGfxLoaded) = 0xFF;
    for (;;) {
        cells::b(kArmReaching + n) = 0;
        while (cells::b(kArmCommand + n) == 0) next_frame();
        if (n == 1) sound_command(0x67);
        obj::f(obj::kDirection) = static_cast<uint8_t>(xr_obj_aim_at_slot0());
        ++cells::b(kArmReaching + n);
        script(obj::f(obj::kFacing) != 0 ? kArms[n].reach_on : kArms[n].reach_off);
        const uint16_t dx = static_cast<uint16_t>(std::abs(static_cast<int32_t>(obj::w(obj::kX)) - cells::w(kPlayerX)));
        const uint16_t dy = static_cast<uint16_t>(std::abs(static_cast<int32_t>(obj::w(obj::kY)) - cells::w(kPlayerY)));
        // The larger distance sets the time: 120 across and 60 down give 60 frames out and 60
        // back. The loop tests after its step, so a length of 0 runs 256 frames.
        obj::f(kReach) = obj::f(kReturn) = static_cast<uint8_t>(std::max(dx, dy) >> 1);
        for (int leg = 0; leg < 2; ++leg) {
            uint8_t frames = leg == 0 ? obj::f(kReach) : obj::f(kReturn);
            do {
                next_frame();
                *reg_a.w = 0x54;
                xr_obj_step_by_table();
                if ((cells::b(enemy::kFrameCounter) & 0x0F) == 0) sound_command(0x67);
            } while (--frames != 0);
            if (leg == 0) obj::f(obj::kDirection) ^= 0x10;
        }
        cells::b(kArmCommand + n) = 0;
    }
}

void arm_hook(uint8_t n) {
    if (cells::b(kArmReaching + n) == 0) {
        const uint32_t b = body();
        const uint32_t entry = kFourPartArmOffsets + 4u * n + (obj::at(b, obj::kFacing) != 0 ? 8 : 0);
        obj::set_w(obj::kX, obj::at_w(b, obj::kX) + cells::rom_w(0, entry));
        obj::set_w(obj::kY, obj::at_w(b, obj::kY) + cells::rom_w(0, entry + 2));
        pose(n);
    } else {
        *reg_x.w = 1;
        xr_obj_touch_player();
        xr_obj_hit_test_kill_other();
    }
    // The arms take opposite lists at any one facing, and swap them when the facing changes.
    const bool list = (obj::f(obj::kFacing) != 0) == kArms[n].list_when_facing;
    obj::f(obj::kDrawFlags) = static_cast<uint8_t>((obj::f(obj::kDrawFlags) & 0xF8) | (list ? 1 : 0));
    auto die_with_body = [] {
        if (cells::b(boss::kBossesDefeated) != 0) {
            obj::f(obj::kRunFlags) &= 0x7F;
            obj::f(obj::kState) = 0x8C;
        }
    };
    // The first arm checks for the defeat before its timer and animation step, the second after
    // it.
    if (n == 0) die_with_body();
    xr_obj_tick_timer();
    xr_obj_update_animation_if_visible();
    if (n == 1) die_with_body();
}

}  // namespace

void xr_obj_assemble_four_part_boss() {
    system_task_start(0x5C, 0x1C, 0x90);
    while (cells::b(0x00DE) != 0) next_frame();
    // Four slots really free: an empty list's index (0xFE, 0xFF) is no room.
    for (;;) {
        const uint8_t top = cells::b(enemy::kFreeListTop);
        // An empty list's index would pass the plain comparison with 6, so bit 7 is tested as
        // well.
        if (top >= 6 && (top & 0x80) == 0) break;
        next_frame();
    }
    *reg_a.w = 3;
    xr_sort_free_list1_top();
    const uint8_t types[4] = {kFourPartBodyType, kFourPartSensorType, kFourPartArmAType, kFourPartArmBType};
    for (uint32_t i = 0; i < 4; ++i) {
        uint16_t s = 0;
        xr_alloc_object_slot(s);
        obj::at(s, obj::kState) = kObjFirstStart;
        obj::at(s, obj::kType) = types[i];
        // The order of the types array is fixed by the slot table: the arms find the body through
        // its first word. For i = 2, the first arm, the slot goes to 0x1EBB and the start position
        // comes from 0xD610.
        cells::set_w(kFourPartSlots + 2 * i, s);
        obj::set_at_w(s, obj::kX, cells::rom_w(0, kFourPartStarts + 4 * i));
        obj::set_at_w(s, obj::kY, cells::rom_w(0, kFourPartStarts + 4 * i + 2));
    }
    xr_obj_delete_and_exit();
}

void xr_obj_boss_body_main() {
    obj::f(obj::kDrawFlags) = 1;
    obj::f(obj::kBoxClass) = 0x30;
    cells::b(0x1ECA) = 0xC4;
    obj::f(obj::kSpawnPoint) = 0xC4;
    obj::f(kBobOn) = 0;
    // Clears the five neighbouring cells 0x1EC5 to 0x1EC9, the sensor's signal among them. The
    // loop relies on these addresses staying together.
    for (uint32_t a = kWalksAgain; a <= kVerticalWay; ++a) cells::b(a) = 0;
    while (cells::w(boss::kScrollX) < 0x0F40) next_frame();
    xr_obj_init_hit_points();
    // The hook compares against this copy, so it has to follow the set-up of the hit points;
    // otherwise the difference would pass for a hit and start a flash.
    obj::f(kSeenHitPoints) = obj::f(obj::kHitPoints);
    obj::f(obj::kRunFlags) |= 0x80;
    script(0x28);
    while (cells::b(kSensorSignal) == 0) next_frame();
    for (int i = 0; i < 3; ++i) {
        // Three ramps of 32 frames, each taking both colour cells from 0 up to 32 in step. The
        // palette change count goes up after every write.
        cells::b(kColourB) = cells::b(kColourA) = 0;
        for (int f = 0; f < 32; ++f) {
            next_frame();
            ++cells::b(kColourB);
            cells::b(kColourA) = cells::b(kColourB);
            bump_palette();
        }
    }
    wait_frames(4);
    cells::b(kColourA) = 0x1A;
    cells::b(kColourB) = 0x12;
    bump_palette();
    *reg_a.w = 0x18;
    xr_palette_rows_save_entry();
    next_frame();
    // From here on the hook bobs the body and lets it take damage; until then it makes only a
    // single hit scan and the player contact.
    ++obj::f(kLivePhase);
    *reg_a.w = 0x40;
    xr_obj_set_motion_from_table();
    for (int f = 0; f < 16; ++f) {
        next_frame();
        xr_obj_accel_y_and_move();
    }
    obj::f(kBobOn) = 1;
    obj::f(kBobPhase) = 0;
    // The first half swing lasts 8 frames and later ones 16, so with opposite table entries the
    // bob stays centred on the height where it began.
    obj::f(kBobFrames) = 8;
    wait_frames(32);
    *reg_a.w = 0x72;
    xr_obj_set_vel_x_from_table();
    // With 1 as the last walk, the opening walk already counts as a repeat, so a third 1 in a row
    // is turned into 0.
    cells::b(kLastWalk) = 1;
    cells::b(kWalkRepeats) = 0;
    body_loop(1);
}

void xr_obj_boss_body_hook() {
    if (obj::f(kLivePhase) == 0) {
        *reg_a.w = 0x0A;
        xr_hit_test_kill_other();
    } else {
        if (obj::f(kBobOn) != 0) {
            add24(obj::f(kBobOn) == 1 ? obj::kPosY : obj::kPosX, kFourPartBobs, obj::f(kBobPhase));
            if (--obj::f(kBobFrames) == 0) {
                obj::f(kBobFrames) = 16;
                obj::f(kBobPhase) ^= 1;
            }
        }
        obj::set_w(kSavedX, obj::w(obj::kX));
        obj::set_w(kSavedY, obj::w(obj::kY));
        // The hits are tested at two heights, 0x10 above the body's position and 0x10 below: at y
        // 0x2C0 these are 0x2B0 and 0x2D0. The saved position must be restored afterwards, or the
        // body would sink 0x10 with each pass.
        obj::set_w(obj::kY, obj::w(obj::kY) - 0x10u);
        xr_obj_take_damage();
        *reg_a.w = 0x0B;
        xr_obj_hit_test_class_take_damage();
        obj::set_w(obj::kY, obj::w(obj::kY) + 0x20u);
        *reg_a.w = 9;
        xr_hit_test_kill_other();
        obj::set_w(obj::kX, obj::w(kSavedX));
        obj::set_w(obj::kY, obj::w(kSavedY));
    }
    *reg_x.w = 1;
    xr_obj_touch_player();
    xr_obj_side_of_target();
    obj::f(obj::kFacing) = *reg_a.b ^ 1;
    // Comparing with the last seen value gives one flash and one sound for a pass, however many
    // hits landed in it.
    if (obj::f(obj::kHitPoints) != obj::f(kSeenHitPoints)) {
        obj::f(kSeenHitPoints) = obj::f(obj::kHitPoints);
        *reg_a.w = 6;
        xr_palette_flash_set_count();
        sound_command(0x38);
    }
}

void xr_obj_boss_body_death() {
    // Raised before any waiting, so the arms' hooks see the defeat while the body is still
    // bursting.
    ++cells::b(boss::kBossesDefeated);
    script(0x30);
    xr_sound_command_f1();
    obj::f(obj::kSpawnPoint) = 4;
    sound_command(0x10);
    *reg_a.w = 0x70;
    xr_spawn_object();
    obj::f(obj::kDrawFlags) |= 0x10;
    wait_frames(126);
    boss::send_goal_token();
    xr_obj_delete_and_exit();
}

void xr_obj_boss_sensor_main() {
    obj::f(obj::kRunFlags) = 0x80;
    obj::f(obj::kDrawFlags) = 1;
    script(0x2A);
    do {
        next_frame();
        *reg_a.w = 0x30;
        xr_obj_near_target_x();
    } while (cells::flag(kFlagC));
    // The loop above ends when carry is clear, which is how the range test reports the player as
    // near. The phase raised next ends the sensor's hit scan in its hook.
    sound_command(0x0D);
    next_frame();
    ++obj::f(kLivePhase);
    script(0x2C);
    for (obj::f(kCounter) = 63; obj::f(kCounter) != 0; --obj::f(kCounter)) {
        next_frame();
        xr_obj_tick_timer();
    }
    obj::set_w(obj::kTileSlot, 0x0140);
    obj::set_w(obj::kGfxTable, cells::rom_w(0, 0xED6E));
    *reg_a.w = 0;
    xr_obj_start_animation();
    // The signal comes after the 63 frames and the new animation, and before the delete, which
    // does not return. The body's opening waits for it.
    ++cells::b(kSensorSignal);
    xr_obj_delete_and_exit();
}

void xr_obj_boss_sensor_hook() {
    if (obj::f(kLivePhase) != 0) return;
    *reg_a.w = 0;
    xr_obj_hit_test_kill_other();
}

void xr_obj_boss_arm_a_main() { arm_main(0); }
void xr_obj_boss_arm_b_main() { arm_main(1); }
void xr_obj_boss_arm_a_hook() { arm_hook(0); }
void xr_obj_boss_arm_b_hook() { arm_hook(1); }

void xr_obj_boss_arm_death() {
    pose(arm_number());
    *reg_a.w = 0x40;
    xr_obj_set_motion_from_table();
    while ((obj::f(obj::kRunFlags) & 0x40) != 0) {
        next_frame();
        xr_obj_accel_y_and_move();
    }
    xr_obj_delete_and_exit();
}

void xr_obj_boss_shell_main() {
    sound_command(0x60);
    // The aim is taken once, so the shell flies straight on for its 51 frames even if the player
    // moves.
    obj::f(obj::kDirection) = static_cast<uint8_t>(xr_obj_direction_to_player(0));
    obj::f(obj::kRunFlags) = 0x80;
    script(0x32);
    for (int f = 0; f < 51; ++f) {
        next_frame();
        *reg_a.w = 0x56;
        xr_obj_step_by_table();
    }
    script(0x34);
    wait_frames(28);
    for (int k = 7; k >= 0; --k) {
        uint16_t s = 0;
        xr_alloc_object_slot(s);
        // A failed allocation skips just that fragment. The others keep their own directions, so a
        // full object list leaves gaps in the ring.
        if (cells::flag(kFlagN)) continue;
        obj::at(s, obj::kState) = kObjFirstStart;
        obj::at(s, obj::kType) = kFourPartFragmentType;
        obj::set_at_w(s, obj::kX, obj::w(obj::kX));
        obj::set_at_w(s, obj::kY, obj::w(obj::kY));
        obj::at(s, obj::kDirection) = static_cast<uint8_t>(k);
    }
    xr_obj_delete_and_exit();
}

void xr_obj_boss_shell_hook() {
    xr_obj_tick_timer();
    xr_obj_update_and_collide();
    *reg_x.w = 0x10;
    xr_obj_contact_companion();
}

void xr_obj_boss_fragment_main() {
    obj::f(obj::kRunFlags) = 0x80;
    script(0x36);
    // The loop has no exit of its own; the fragment ends in the delete test here or in the hook's
    // release on a touch.
    for (;;) {
        next_frame();
        *reg_a.w = 0x58;
        xr_obj_step_by_table();
        *reg_a.w = 0x40;
        xr_obj_delete_if_flag_clear();
    }
}

void xr_obj_boss_fragment_hook() {
    xr_obj_tick_timer();
    xr_obj_update_and_collide();
    *reg_x.w = 0x12;
    xr_obj_contact_companion();
    xr_obj_player_overlap_type();
    // Carry clear means the player is touched. The fragment marks the player as held and releases
    // itself, so it can't renew the hold.
    if (!cells::flag(kFlagC)) {
        cells::b(kHeld) = 1;
        cells::b(kHeldCount) = 4;
        cells::b(kSlot52State) = 0;
        cells::b(kHeldOther) = 0;
        xr_obj_release();
    }
}

}  // namespace morevant
