/*
 * Moves an enemy along a row of numbered states according to the player's horizontal distance, at
 * most one state per scrolled frame. The start routine sets up the fields and enters the dispatch
 * loop, which calls the step; the hook reads the armed count that the step maintains. The poses on
 * the right side mirror those on the left. The state lives in the object, so after a survived hit
 * the death routine re-enters the same loop and carries on from the state it had.
 */
#include "games/morevant/program/enemies/ground/proximity_stager.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/combat/hit_scans.h"
#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/rules/aiming.h"
#include "games/morevant/program/rules/score.h"

namespace morevant {

namespace {

constexpr uint32_t kPlayerXWord = 0x045B;
constexpr uint32_t kState = 0x0F, kFallLeft = 0x2D, kSavedY = 0x2F, kRightPasses = 0x33, kArmed = 0x34;

uint16_t player() { return cells::w(kPlayerXWord); }
uint16_t self() { return obj::w(obj::kX); }
// The player at most k left of the object (or anywhere right of it).
bool left_within(uint16_t k) { return self() <= static_cast<uint16_t>(player() + k); }
// The player at least k right of the object.
bool right_beyond(uint16_t k) { return self() <= static_cast<uint16_t>(player() - k); }

void pose(uint8_t low) { enemy::set_params(0x21, low); }
void save() { obj::set_w(kSavedY, obj::w(obj::kY)); }
void to(uint8_t state) { obj::f(kState) = state; }

// A middle state's three outcomes: the first test moves on with its pose,
// the second stays (y restored), the last moves back with its pose.
struct Middle {
    bool (*first)(uint16_t);
    uint16_t k1;
    uint8_t pose_on, next_on;
    int arm_on;  // +1 raise, 0 clear, -1 nothing
    bool (*second)(uint16_t);
    uint16_t k2;
    uint8_t pose_back, next_back;
    int arm_back;
};

// Raising is an increment and gives 1, because states 3 and 7, which raise it, are reached only
// with the count at 0.
void arm(int how) {
    if (how > 0) ++obj::f(kArmed);
    if (how == 0) obj::f(kArmed) = 0;
}

// The forward test runs first. With the object at x 768 in state 3, a player at 700 gives 700 + 69
// = 769 and state 4 follows; at 690 only the test with 86 holds (776) and the state stays; at 680
// that gives 766 and the state falls back to 2.
void middle(const Middle& m) {
    if (m.first(m.k1)) {
        pose(m.pose_on);
        arm(m.arm_on);
        to(m.next_on);
    } else if (!m.second(m.k2)) {
        pose(m.pose_back);
        arm(m.arm_back);
        to(m.next_back);
    }
    // Runs for all three outcomes, so a step that changes state also holds the saved height.
    xr_obj_restore_saved_y();
}

constexpr int kNone = -1, kClear = 0, kRaise = 1;

}  // namespace

void xr_obj_stager_start() {
    pose(0xBC);
    // Bit 3 starts clear; leaving state 0 or 10 raises it, and going back there clears it.
    obj::f(obj::kDrawFlags) = static_cast<uint8_t>((obj::f(obj::kDrawFlags) & 0xF7) | 5);
    obj::f(obj::kRunFlags) |= 0x80;
    xr_obj_init_hit_points();
    obj::f(0x37) = 0x58;
    obj::f(0x38) = obj::f(kRightPasses) = obj::f(0x35) = obj::f(kArmed) = 0;
    xr_obj_stager_dispatch();
    enemy::wait_forever();
}

void xr_obj_stager_dispatch() {
    for (;;) {
        enemy::next_frame();
        // A player moving while the screen stands still changes no state.
        if (cells::b(kScreenMoved) == 0) continue;
        // Bit 7 is masked off, so 0x83 steps as state 3. Values 12 to 127 neither step nor end the
        // loop.
        const uint8_t n = obj::f(kState) & 0x7F;
        if (n == 11) return;
        if (n <= 10) xr_obj_stager_step();
    }
}

void xr_obj_stager_step() {
    switch (obj::f(kState) & 0x7F) {
        case 0:
            if (left_within(94)) {
                save();
                obj::f(obj::kDrawFlags) |= 8;
                to(1);
            }
            return;
        case 1:
            if (left_within(90)) {
                pose(0xBE);
                to(2);
            } else if (!left_within(94)) {
                obj::f(obj::kDrawFlags) &= 0xF7;
                to(0);
                // Skips the restore: states 0, 5 and 10 leave y alone, and the ways out of them
                // save it afresh.
                return;
            }
            return xr_obj_restore_saved_y();
        case 2: return middle({left_within, 86, 0xC0, 3, kNone, left_within, 90, 0xBC, 1, kNone});
        case 3: return middle({left_within, 69, 0xC2, 4, kRaise, left_within, 86, 0xBE, 2, kNone});
        case 4: return middle({left_within, 48, 0xD6, 5, kNone, left_within, 69, 0xC0, 3, kClear});
        case 5: {
            xr_obj_side_of_target();
            obj::f(obj::kDirection) = obj::f(obj::kFacing) = static_cast<uint8_t>(*reg_a.b ^ 1);
            const bool left = left_within(48);
            // State 5 covers a player from 48 left to 47 right of the object; within that span
            // neither branch runs.
            if (left && right_beyond(48)) {
                save();
                pose(0xC2);
                // Counts the exits to the right since the last exit to the left, which clears it.
                ++obj::f(kRightPasses);
                to(6);
            } else if (!left) {
                save();
                pose(0xC2);
                obj::f(kRightPasses) = 0;
                to(4);
            }
            return;
        }
        // From here on the forward tests ask for more distance. The count raised on entering state
        // 4 is cleared on leaving 6 for 7, so it is 1 in states 4 to 6.
        case 6: return middle({right_beyond, 69, 0xC0, 7, kClear, right_beyond, 48, 0xD6, 5, kNone});
        case 7: return middle({right_beyond, 88, 0xBE, 8, kNone, right_beyond, 69, 0xC2, 6, kRaise});
        case 8: return middle({right_beyond, 92, 0xBC, 9, kNone, right_beyond, 88, 0xC0, 7, kNone});
        case 9:
            if (right_beyond(96)) {
                obj::f(obj::kDrawFlags) &= 0xF7;
                to(10);
                return;
            }
            if (!right_beyond(92)) {
                pose(0xBE);
                to(8);
            }
            return xr_obj_restore_saved_y();
        case 10:
            if (!right_beyond(96)) {
                save();
                pose(0xBC);
                obj::f(obj::kDrawFlags) |= 8;
                to(9);
            }
            return;
        default: return;
    }
}

void xr_obj_restore_saved_y() { obj::set_w(obj::kY, obj::w(kSavedY)); }

void xr_obj_stager_hook() {
    xr_obj_tick_timer();
    if (obj::f(kArmed) != 0) {
        *reg_x.w = 1;
        xr_obj_touch_player();
        *reg_a.w = obj::f(kArmed);
        xr_obj_hit_by_type();
        xr_obj_collide_and_die();
    }
    xr_obj_delete_if_past_left();
}

void xr_obj_stager_death() {
    // Points left: the loop resumes with state, pose count and saved height untouched.
    if (obj::f(obj::kHitPoints) != 0) {
        xr_obj_activate();
        xr_obj_stager_dispatch();
        return;
    }
    sound_command(0x47);
    enemy::set_params(0x21, 0xAA);
    add_death_score(kStagerScore);
    *reg_a.w = 28;
    xr_obj_set_motion_from_table();
    obj::f(kFallLeft) = 24;
    xr_obj_fall_24_and_delete();
}

void xr_obj_fall_24_and_delete() {
    // The caller sets the count first. It is lowered before the test, so 24 gives 24 moves and 0
    // would give 256.
    do {
        enemy::next_frame();
        xr_obj_tick_timer();
        xr_obj_accel_y_and_move();
    } while (--obj::f(kFallLeft) != 0);
    xr_obj_delete_and_exit();
}

}  // namespace morevant
