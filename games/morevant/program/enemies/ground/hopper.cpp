/*
 * Drives a ground enemy as one endless state sequence, together with the object that creates such
 * enemies. The start routine sets up the hopper and its linked child, then enters run_from(),
 * which gives up control each frame through next_frame() and never returns. The hook does the work
 * beside it: placing the child, ticking the animation script and testing contacts. After a
 * survived hit the death routine enters run_from() again at the state saved in kState, so that
 * field and the frame counter live in the object and not in local variables.
 */
#include "games/morevant/program/enemies/ground/hopper.h"

#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/combat/hit_scans.h"
#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/placed_behaviours.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/rules/aiming.h"
#include "games/morevant/program/rules/map_probes.h"
#include "games/morevant/program/rules/random_numbers.h"
#include "games/morevant/program/rules/random_picks.h"
#include "games/morevant/program/sprites/frame_changes.h"

namespace morevant {

namespace {

using enemy::next_frame;
using enemy::set_params;

constexpr uint32_t kScrollX = 0x15DD, kScrollY = 0x15E1, kSecondLayerY = 0x1737;
// kState and kDropped are adjacent bytes that xr_obj_hopper_start() clears with one word write, so
// they must stay together.
constexpr uint32_t kState = 0x2D, kDropped = 0x2E, kHurt = 0x2F, kFrames = 0x30, kChildOffset = 0x31;
constexpr uint8_t kDrop = 0, kFall = 2, kHopUp = 4, kHopDown = 6, kWalk = 8, kJump = 10, kScriptDone = 0x70;

bool outside_band() {
    xr_obj_hopper_outside_band();
    return cells::flag(kFlagC);
}

// The counter is an object field, so a flight broken off by a hit goes on with the frames that
// were left. The ground is not tested here. The count is lowered before the test, so 0 would mean
// 256 frames.
void fly_frames() {
    do {
        next_frame();
        xr_obj_accel_y_and_move();
    } while (--obj::f(kFrames) != 0);
}

// Outside the band the landing probe is skipped and the hopper simply keeps falling.
void fall_to_ground() {
    for (;;) {
        next_frame();
        xr_obj_accel_y_and_move();
        if (outside_band()) continue;
        if (enemy::probe_lands()) return;
    }
}

[[noreturn]] void run_from(uint8_t state) {
    for (;;) {
        switch (state) {
            case kDrop:
                fly_frames();
                obj::f(kState) = kFall;
                // From here on the hook removes the hopper when run flag 0x40 is clear. The first
                // drop is exempt, since it begins above the screen.
                obj::f(kDropped) = 2;
                [[fallthrough]];
            case kFall:
                fall_to_ground();
                obj::f(kState) = kHopUp;
                *reg_a.w = 5;
                xr_obj_set_motion_from_table();
                [[fallthrough]];
            case kHopUp:
                // Bit 0x80 of field 0x1B is the sign of the y velocity, so this lasts while the
                // hopper rises. Probing starts after that, which keeps it from landing on the
                // ground it is just leaving.
                do {
                    next_frame();
                    xr_obj_accel_y_and_move();
                } while ((obj::f(0x1B) & 0x80) != 0);
                obj::f(kState) = kHopDown;
                [[fallthrough]];
            case kHopDown:
                fall_to_ground();
                obj::f(kState) = kWalk;
                xr_obj_side_of_target();
                obj::f(obj::kDirection) = obj::f(obj::kFacing) = *reg_a.b;
                set_params(0x21, 0xF6);
                obj::f(kHurt) = 0;
                *reg_a.w = 0x57;
                xr_obj_set_vel_x_from_table();
                // The hook hands this value to xr_obj_place_child(): 0xDE while walking, 0xDC
                // otherwise.
                obj::f(kChildOffset) = 0xDE;
                [[fallthrough]];
            case kWalk:
                for (;;) {
                    next_frame();
                    xr_obj_move_x_signed();
                    // One unsigned compare covers both sides of the screen: 8 pixels from the
                    // camera gives 0xFFF8 and 0xF0 pixels gives 0xE0, and both end the walk.
                    const uint16_t a = static_cast<uint16_t>(obj::w(obj::kX) - 0x10 - cells::w(kScrollX));
                    if (a >= 0xE0) break;
                    xr_obj_map_adjust_y();
                    if (!cells::flag(kFlagZ)) continue;
                    // Z set means no ground was found. Turning and moving once takes back the step
                    // over the edge before the jump begins.
                    obj::f(obj::kDirection) ^= 1;
                    xr_obj_move_x_signed();
                    break;
                }
                obj::f(kState) = kJump;
                obj::f(kChildOffset) = 0xDC;
                *reg_a.w = 5;
                xr_obj_set_motion_from_table();
                set_params(0x21, 0xF2);
                obj::f(kHurt) = 0;
                obj::f(kFrames) = 0x40;
                [[fallthrough]];
            // kJump has no case of its own: a hit during the jump comes back through here and
            // flies the frames left in kFrames.
            default:
                fly_frames();
                state = kFall;
        }
    }
}

}  // namespace

void xr_obj_hopper_start() {
    *reg_a.w = 3;
    xr_obj_take_pool_entry();
    obj::f(kChildOffset) = 0xDC;
    xr_obj_spawn_linked_child();
    xr_obj_init_hit_points();
    xr_obj_side_of_target();
    obj::f(obj::kFacing) = *reg_a.b;
    obj::set_w(kState, 0);
    obj::set_w(obj::kGfxTable, cells::rom_w(0, kHopperWord));
    obj::set_w(obj::kProbeTable, kHopperProbeList);
    obj::f(obj::kGfxLoaded) = 0xFF;
    *reg_a.w = 0x20;
    xr_obj_stop_set_accel();
    xr_obj_activate_collidable();
    set_params(0x21, 0xFC);
    xr_obj_update_animation_if_visible();
    enemy::wait_frames(16);
    set_params(0x21, 0xF2);
    obj::f(kHurt) = 0;
    obj::f(kFrames) = 0x20;
    run_from(kDrop);
}

void xr_obj_hopper_outside_band() {
    const uint16_t a = static_cast<uint16_t>(obj::w(obj::kX) - 0x20 - cells::w(kScrollX));
    // The subtraction wraps for positions too far left: 0x1F pixels from the camera gives 0xFFFF
    // (outside), 0x20 gives 0 and 0xDF gives 0xBF (inside), 0xE0 gives 0xC0 (outside).
    cells::set_carry(a >= 0xC0);
}

void xr_obj_hopper_remove() {
    xr_obj_delete_child();
    xr_obj_release();
}

void xr_obj_hopper_hook() {
    if (obj::f(kDropped) != 0 && (obj::f(obj::kRunFlags) & 0x40) == 0) xr_obj_hopper_remove();
    *reg_a.w = obj::f(kChildOffset);
    xr_obj_place_child();
    xr_obj_tick_timer();
    // Ends the hurt animation for hits taken in the air. The walking case clears kHurt first and
    // waits for the script itself, so this does not replace its animation.
    if (obj::f(kHurt) != 0 && obj::f(obj::kTimer) == kScriptDone) {
        obj::f(kHurt) = 0;
        set_params(0x21, 0xF2);
    }
    xr_obj_update_animation_if_visible();
    *reg_a.w = 1;
    xr_obj_collide_class_and_die();
    xr_obj_hit_by_type();
    *reg_x.w = 1;
    xr_obj_touch_player();
}

void xr_obj_hopper_death() {
    if (obj::f(obj::kHitPoints) == 0) {
        xr_obj_notify_parent();
        xr_obj_award_score();
    }
    ++obj::f(kHurt);
    xr_obj_activate();
    set_params(0x21, 0xF4);
    if (obj::f(kState) == kWalk) {
        obj::f(kHurt) = 0;
        do next_frame();
        while (obj::f(obj::kTimer) != kScriptDone);
        // Resuming at kWalk skips the landing code that normally selects the walking animation, so
        // it is selected again here.
        set_params(0x21, 0xF6);
    }
    if (obj::f(kState) >= 12) return;
    run_from(obj::f(kState));
}

void xr_obj_hopper_spawner() {
    obj::f(obj::kSpawnPoint) = 4;
    for (;;) {
        enemy::wait_frames(32);
        const uint16_t camera = cells::w(kScrollX);
        if (camera < 0x1200 || (camera >= 0x12F0 && camera < 0x1540)) continue;
        // Ends the spawner once the camera reaches 0x1700. Values below 0x1200 were turned away
        // above, so the subtraction cannot wrap.
        if (static_cast<uint16_t>(camera - 0x1200) >= 0x500) xr_obj_delete_and_exit();
        // Byte offset into a table of eight words: a random 0x0D gives 5, then offset 10.
        const uint8_t x = static_cast<uint8_t>((enemy::random_byte() & 7) * 2);
        obj::set_w(obj::kX, camera + cells::rom_w(0, kHopperSpawnX + x));
        obj::set_w(obj::kY, cells::w(kSecondLayerY) - cells::w(kScrollY) + 0x208);
        if (cells::b(kHoppersLive) >= 2) continue;
        ++cells::b(kHoppersLive);
        *reg_a.w = kHopperType;
        xr_spawn_object();
        xr_random_below16();
        // The sum is cut to a byte, so 0xF0 + 0x20 would wait 0x10 frames. The 32 frames at the
        // top of the loop come on top of it.
        enemy::wait_frames(static_cast<uint8_t>(cells::rom_b(0, kHopperPauses + *reg_a.b) +
                                                cells::rom_b(0, kHopperPauseByLevel + cells::b(enemy::kDifficultyLevel))));
    }
}

void xr_placed_behaviour_7() { xr_obj_hopper_spawner(); }

}  // namespace morevant
