/*
 * Drives one flyer as a chain of loops that each give up the frame through next_frame.
 * xr_swooper_run sets it up, waits, plays the entry script and then stays in attack_cycle for
 * good. During the attack, xr_swooper_frame does the timer ticks, child placement and contact
 * checks, so script waits there depend on it. The phases share kCount, and each loads it before
 * its loop. Destruction and the end of the swarm both lead to xr_swooper_vanish.
 */
#include "games/morevant/program/enemies/flyers/swooper.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/combat/hit_scans.h"
#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/enemies/flyers/swarm.h"
#include "games/morevant/program/enemies/group_makers.h"
#include "games/morevant/program/motion/direction_steps.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/rules/aiming.h"
#include "games/morevant/program/rules/random_picks.h"
#include "games/morevant/program/rules/score.h"
#include "games/morevant/program/runtime/code_addresses.h"

namespace morevant {

namespace {

using enemy::next_frame;
using enemy::set_params;

constexpr uint32_t kPlayerXWord = 0x045B, kPlayerYWord = 0x045E;
// kCount is a frame countdown in the entry, hover and swing, but in the dive it starts at 0 and
// turns non-zero once the target is passed. kSwingSpeed is both the movement table argument and
// part of the kSwingTurns index.
constexpr uint32_t kDives = 0x0F, kTargetX = 0x17, kTargetY = 0x1A, kTurns = 0x31, kBobHalf = 0x33;
constexpr uint32_t kSwingSpeed = 0x35, kSwingBase = 0x36, kCount = 0x37, kSubCount = 0x38;
constexpr uint8_t kScriptDone = 0x70, kSwingStop = 0x0C, kChildOffset = 0x82;

bool stage1() { return cells::b(enemy::kStageNumber) == 1; }
void step_along() {
    *reg_a.w = 0x10;
    xr_obj_step_by_table();
}

void swing_move() {
    *reg_a.w = obj::f(kSwingSpeed);
    *reg_x.w = 0x12;
    xr_obj_move_by_table();
}

// Does not tick the timer itself: xr_swooper_frame does. The loops in xr_swooper_run and
// xr_swooper_vanish tick it on their own.
void until_script_done() {
    do next_frame();
    while (obj::f(obj::kTimer) != kScriptDone);
}

// The hover from half h until +0x37 runs out, then the aim, dive, swing and
// pull back; after the fourth dive it flies off for good.
[[noreturn]] void attack_cycle() {
    uint8_t h = 0;
    for (;;) {
        // Hover.
        for (;;) {
            // h flips between 0 and 3 after each 16 frames, so the velocity entry alternates
            // between 0x2A and 0x2D and gives the bob.
            obj::f(kBobHalf) = h;
            *reg_a.w = static_cast<uint8_t>(0x2A + h);
            xr_obj_set_vel_y_from_table();
            obj::f(kSubCount) = 16;
            bool done = false;
            for (;;) {
                xr_obj_move_y();
                if (--obj::f(kCount) == 0) {
                    done = true;
                    break;
                }
                next_frame();
                if (--obj::f(kSubCount) == 0) break;
            }
            if (done) break;
            h = obj::f(kBobHalf) ^ 3;
        }
        // Aim, turning until it faces the player.
        for (;;) {
            // Rounds a 32-step aim to 16 directions: aim 5 gives 6 >> 1 = 3, and aim 31 wraps to
            // 0. It is taken again after each turn, as the player may have moved during the
            // script.
            obj::f(obj::kDirection) = static_cast<uint8_t>(((xr_obj_aim_at_slot0() + 1) & 0x1F) >> 1);
            if (enemy::player_side() == obj::f(obj::kFacing)) break;
            ++obj::f(kTurns);
            set_params(0x21, 0xC0);
            until_script_done();
            obj::f(obj::kFacing) ^= 1;
        }
        // Dive.
        obj::f(obj::kFacing) = enemy::player_side();
        obj::set_w(kTargetX, cells::w(kPlayerXWord));
        obj::set_w(kTargetY, cells::w(kPlayerYWord));
        obj::f(kTurns) = 0;
        set_params(0x21, 0xBE);
        sound_command(0x3F);
        obj::f(kCount) = 0;
        do {
            next_frame();
            step_along();
            xr_swooper_passed_target();
        } while (obj::f(kCount) == 0);
        // Swing.
        obj::f(kSwingSpeed) = 1;
        obj::f(kCount) = 0x3C;
        obj::f(kSubCount) = 6;
        xr_random_table_pick();
        obj::f(kSwingBase) = cells::rom_b(0, kSwingBases + *reg_a.b);
        do {
            next_frame();
            xr_swooper_swing();
        } while (--obj::f(kCount) != 0);
        // The first three dives go on to the pull back. The fourth enters a loop with no exit, and
        // xr_swooper_frame releases the object once bit 0x40 of kRunFlags is clear.
        if (++obj::f(kDives) == 4) {
            for (;;) {
                next_frame();
                step_along();
                swing_move();
            }
        }
        // Pull back.
        for (;;) {
            next_frame();
            step_along();
            swing_move();
            // The swing raised the speed every sixth frame, from 1 to 11 over its 60 frames. Here
            // it loses one step whenever the frame counter is a multiple of four, until it reaches
            // 0.
            if ((cells::b(enemy::kFrameCounter) & 3) == 0 && --obj::f(kSwingSpeed) == 0) break;
        }
        obj::f(kCount) = cells::rom_b(0, kSwooperHovers + enemy::difficulty());
        h = 0;
    }
}

}  // namespace

void xr_swooper_init() {
    xr_obj_init_hit_points();
    obj::f(kTurns) = 0;
    obj::f(0x3A) = 0;
    const uint8_t s = enemy::player_side();
    obj::f(obj::kFacing) = s;
    obj::f(obj::kDirection) = static_cast<uint8_t>(s << 3);
    obj::f(obj::kDrawFlags) = 0x10;
    set_params(0x21, 0xC4);
    xr_swarm_set_pool_word();
    obj::f(kCount) = cells::rom_b(0, kSwooperFirstWaits + enemy::difficulty());
}

void xr_swooper_run() {
    xr_swooper_init();
    do {
        next_frame();
        xr_swarm_leave_if_over();
        xr_obj_tick_timer();
    } while (--obj::f(kCount) != 0);
    obj::f(obj::kDrawFlags) = 0;
    set_params(0x21, 0xC6);
    if (stage1()) xr_obj_spawn_linked_child();
    do {
        next_frame();
        xr_swarm_leave_if_over();
        xr_obj_tick_timer();
    } while (obj::f(obj::kTimer) != kScriptDone);
    xr_obj_activate();
    obj::f(kCount) = cells::rom_b(0, kSwooperFirstHovers + enemy::difficulty());
    attack_cycle();
}

// Adds to kCount when the stored target is reached on an axis of travel. Directions pair up into
// octants: direction 5 gives (5 & 0x0E) / 2 = 2, which tests y alone. Diagonal octants test both
// axes and either one ends the dive; both together add 2, so the caller must test for non-zero,
// not for 1.
void xr_swooper_passed_target() {
    const uint16_t x = obj::w(obj::kX), y = obj::w(obj::kY);
    const uint16_t tx = obj::w(kTargetX), ty = obj::w(kTargetY);
    const bool r = x >= tx, d = y >= ty, l = x < tx, u = y < ty;
    const bool tests[8][2] = {{r, false}, {r, d}, {d, false}, {d, l}, {l, false}, {l, u}, {u, false}, {r, u}};
    const uint8_t octant = (obj::f(obj::kDirection) & 0x0E) / 2;
    static constexpr int kTestsIn[8] = {1, 2, 1, 2, 1, 2, 1, 2};
    for (int i = 0; i < kTestsIn[octant]; ++i)
        if (tests[octant][i]) ++obj::f(kCount);
}

void xr_swooper_swing() {
    step_along();
    if (--obj::f(kSubCount) == 0) {
        obj::f(kSubCount) = 6;
        ++obj::f(kSwingSpeed);
        if (obj::f(obj::kDirection) != kSwingStop) {
            // Facing shifts the table index by 16: facing 1, speed 2 and base 0 read entry 18.
            // Once the direction is kSwingStop it stays there for the rest of the swing, while the
            // speed still rises.
            const uint8_t x = static_cast<uint8_t>(16 * obj::f(obj::kFacing) + obj::f(kSwingSpeed) + obj::f(kSwingBase));
            obj::f(obj::kDirection) = static_cast<uint8_t>((obj::f(obj::kDirection) + cells::rom_b(0, kSwingTurns + x)) & 0x0F);
        }
    }
    swing_move();
}

void xr_swooper_frame() {
    if ((obj::f(obj::kRunFlags) & 0x40) == 0) {
        xr_obj_delete_child();
        xr_obj_release();
        return;
    }
    if (!stage1() && cells::b(kSwarmOver) != 0) {
        // Vanishing lasts many frames, so this per-frame hook does not call it but stores its
        // address as the point where the object resumes.
        obj::set_l(kObjResume, code_address_of(xr_swooper_vanish));
        obj::f(obj::kRunFlags) &= 0x7F;
        return;
    }
    *reg_a.w = kChildOffset;
    xr_obj_place_child();
    xr_obj_tick_timer();
    xr_obj_contact_damage_check();
}

void xr_swooper_destroyed() {
    // The score has to come first, because xr_swooper_vanish does not return.
    add_death_score(kSwooperScore);
    xr_swooper_vanish();
}

void xr_swooper_vanish() {
    set_params(0x21, 0xCC);
    sound_command(0x4F);
    do {
        next_frame();
        xr_obj_tick_timer();
    } while (obj::f(obj::kTimer) != kScriptDone);
    xr_obj_notify_parent();
    xr_obj_delete_and_exit();
}

}  // namespace morevant
