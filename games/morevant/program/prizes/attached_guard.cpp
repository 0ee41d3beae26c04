/*
 * Keeps a guard placed beside the player and breaks it into fragments once the player's form byte
 * is zero. The guard's task follows the player and waits a frame, over and over; the break spawns
 * the fragments from the guard's own slot and then clears it. Fragments and burst pieces run as
 * tasks of their own, which take a motion from a table, move for a fixed number of frames and free
 * themselves.
 */
#include "games/morevant/program/prizes/attached_guard.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/player/player_object.h"
#include "games/morevant/program/prizes/form_tokens.h"
#include "games/morevant/program/prizes/player_followers.h"
#include "games/morevant/program/prizes/prize_cells.h"
#include "games/morevant/program/sprites/anim_scripts.h"
#include "games/morevant/program/sprites/frame_changes.h"

namespace morevant {

namespace {

using cells::b;
using cells::rom_b;

// kCounter has several uses: 0xFF while the guard follows, the fragments left during the break,
// and the frames left in the two piece routines.
constexpr uint32_t kCounter = 0x2D, kCollisionClass = 0x3C, kMotionRow = 0x3D;

}  // namespace

void xr_attached_guard_entry() {
    *reg_x.w = obj::f(obj::kParameter) != 0 ? 0x21 : 0x20;
    *reg_y.w = obj::f(obj::kParameter) != 0 ? 0x60 : 0x7C;
    xr_obj_set_params();
    xr_obj_set_flags9_mode();
    obj::set_w(obj::kGfxTable, cells::rom_w(0, kGuardFrames));
    obj::set_w(obj::kTileSlot, 0x001A);
    // The parameter selects the hit points as well as the X and Y values given to the set-up
    // above.
    obj::f(obj::kHitPoints) = rom_b(0, kGuardHitPoints + obj::f(obj::kParameter));
    obj::f(kCounter) = 0xFF;
    obj::f(obj::kGfxLoaded) = 0xFF;
    for (;;) {
        // Followed before the wait, so the guard is in place in its first frame.
        xr_attached_guard_follow();
        object_task_wait(0, 0);
    }
}

void xr_attached_guard_follow() {
    if (b(kFormByte) == 0) xr_attached_guard_break_start();
    const uint8_t pose = b(kPlayerPose);
    obj::f(kCollisionClass) = rom_b(0, kGuardClasses + pose);
    // The low three bits are rebuilt each frame from the pose and the lift state; the upper five
    // are kept.
    obj::f(obj::kDrawFlags) = static_cast<uint8_t>((obj::f(obj::kDrawFlags) & 0xF8) | rom_b(0, kGuardPoseFlags + pose) |
                                                   rom_b(0, kGuardLayerFlags + b(kLiftRiding)));
    // Each pose takes four bytes of offsets, so pose 3 starts at 12.
    place_beside_player(kGuardOffsetX, kGuardOffsetY, static_cast<uint8_t>(pose << 2));
    xr_obj_step_param();
    xr_obj_update_animation_if_visible();
}

void xr_attached_guard_break_start() {
    obj::f(obj::kDrawFlags) |= 0x80;
    xr_attached_guard_break();
}

void xr_attached_guard_break() {
    sound_command(kGuardBreakSound);
    b(kTakenCompanionType) = 0;
    obj::f(obj::kParameter) = 0;
    obj::f(kCounter) = kGuardFragments;
    // The count is tested after the decrement, so kGuardFragments must be at least 1. kParameter
    // goes 0, 1, 2 and so on, a different number at each spawn.
    do {
        *reg_a.w = kGuardFragmentType;
        xr_spawn_object();
        ++obj::f(obj::kParameter);
    } while (--obj::f(kCounter) != 0);
    obj::f(obj::kParameter) = 0;
    // The slot cleared in place: no list holds slot 51 and no count is kept
    // for the guard.
    leave_fixed_slot(true);
}

void xr_burst_piece_entry() {
    *reg_x.w = 0x20;
    *reg_y.w = 0x4C;
    xr_obj_set_params_start();
    // One row number picks both the facing and the motion, so the two tables must stay in step.
    const uint8_t row = obj::f(kMotionRow);
    obj::f(obj::kDirection) = rom_b(0, kBurstPieceFacings + row);
    *reg_a.w = rom_b(0, kBurstPieceMotions + row);
    xr_obj_set_motion_from_table();
    obj::f(kCounter) = kBurstPieceFrames;
    // Moves before its first wait, whereas the fragment below waits first.
    do {
        xr_obj_accel_y_and_move();
        object_task_wait(0, 0);
    } while (--obj::f(kCounter) != 0);
    xr_obj_free_counted_and_exit();
}

void xr_attached_guard_fragment_entry() {
    // The parameter is the fragment's number and selects its script and its motion.
    const uint8_t n = obj::f(obj::kParameter);
    *reg_a.w = rom_b(0, kFragmentScripts + n);
    *reg_x.w = 0x20;
    *reg_y.w = 0x7A;
    xr_obj_set_params3();
    *reg_a.w = rom_b(0, kFragmentMotions + n);
    xr_obj_set_motion_from_table();
    obj::f(kCounter) = kGuardFragmentFrames;
    do {
        object_task_wait(0, 0);
        xr_obj_accel_y_and_move();
    } while (--obj::f(kCounter) != 0);
    xr_obj_delete_and_exit();
}

}  // namespace morevant
