/*
 * Runs the burrower as linked tasks that signal each other through bytes in their own slots. The
 * spawner takes four slots and leaves; the head's cycle then hands the three bodies its phase and
 * position and restarts them. Each body watches the segment before it: kOut rising starts it, kOut
 * falling turns it back, and kHidden rising ends its leg, so the signals pass down the chain.
 * Beside the tasks, the hook does contact and damage, and the death routine takes the chain apart.
 */
#include "games/morevant/program/bosses/burrower/burrower.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/bosses/boss_steps.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/combat/hit_scans.h"
#include "games/morevant/program/enemies/group_makers.h"
#include "games/morevant/program/enemies/stationary/swaying_chain.h"
#include "games/morevant/program/motion/direction_steps.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/rules/aiming.h"
#include "games/morevant/program/rules/score.h"
#include "games/morevant/program/runtime/code_addresses.h"

namespace morevant {

namespace {

using boss::next_frame;
using boss::set_params;
using boss::wait_frames;

constexpr uint32_t kVulnerable = 0x0F, kCentreX = 0x13, kRadius = 0x15, kSavedAngle = 0x26, kCentreY = 0x27,
                   kNext = 0x2D, kPrevious = 0x2F, kHidden = 0x31, kMoveFrames = 0x32, kPhase = 0x33, kOut = 0x34,
                   kCarried = 0x35, kFrames = 0x37, kWave = 0x38, kHomeX = 0x39, kHomeY = 0x3B;
constexpr uint8_t kFirstBody = 4, kOutFrames = 0x48, kWidest = 0x68, kBurrowerTokenSpawnPoint = 0x72;

bool is_head() { return obj::f(obj::kParameter) < kFirstBody; }
bool shown() { return (obj::f(obj::kRunFlags) & 0x40) != 0; }
bool held() { return cells::b(kHoldFlag) != 0; }
uint8_t phase() { return obj::f(kPhase); }

void animate(uint8_t on_phase, uint8_t on_zero) { set_params(0x21, phase() != 0 ? on_phase : on_zero); }

void velocities_from(uint32_t table) {
    const uint32_t at = table + 6u * phase();
    for (uint32_t i = 0; i < 6; i += 2) obj::set_w(obj::kVelX + i, cells::rom_w(0, at + i));
}

void copy_previous_velocity() {
    const uint32_t p = obj::w(kPrevious);
    for (uint32_t i = 0; i < 6; i += 2) obj::set_w(obj::kVelX + i, obj::at_w(p, obj::kVelX + i));
}

// The count lives in the object and is cut to a byte; 0 gives no frame at all. Each pass waits
// first, so the first move falls on the next frame.
void moving(uint32_t frames, void (*move)()) {
    for (obj::f(kFrames) = static_cast<uint8_t>(frames); obj::f(kFrames) != 0; --obj::f(kFrames)) {
        next_frame();
        xr_obj_burrower_wiggle();
        move();
    }
}

void wait_until_shown() {
    do next_frame();
    while (!shown());
}

// The circling: the outward spiral with the carried shot, the throw, the
// inward spiral, a pause; until the hold flag rises (true) or the head is
// not shown.
void circle() {
    // The way out is held() inside the two spiral loops. When the head is not shown or no slot is
    // free, the pass is just the eight-frame pause and a new try.
    for (;;) {
        bool spiral = shown();
        if (spiral) {
            obj::f(kRadius) = 0;
            uint16_t s = 0;
            xr_alloc_object_slot(s);
            spiral = !cells::flag(kFlagN);
            if (spiral) {
                obj::set_w(kCarried, s);
                obj::f(obj::kDirection) = 0;
                *reg_a.w = kBurrowerShotType;
                *reg_x.w = s;
                xr_init_spawned_object();
            }
        }
        if (spiral) {
            // The radius grows by 1 a frame to 0x68, so the shot is carried for 104 frames, or
            // three and a quarter turns of 32 steps.
            do {
                next_frame();
                *reg_a.w = 1;
                xr_obj_orbit_step();
                const uint32_t c = obj::w(kCarried);
                obj::set_at_w(c, obj::kX, obj::w(obj::kX));
                obj::set_at_w(c, obj::kY, obj::w(obj::kY));
                if (held()) return;
            } while (obj::f(kRadius) < kWidest);
            // Raising the shot's kHidden lets it go. kCarried is cleared at once, or a later
            // unlink would lower that byte again.
            ++obj::at(obj::w(kCarried), kHidden);
            obj::set_w(kCarried, 0);
            do {
                next_frame();
                *reg_a.w = 0xFF;
                xr_obj_orbit_step();
                if (held()) return;
            } while (obj::f(kRadius) != 1);
        }
        wait_frames(8);
    }
}

void draw_back() {
    --obj::f(kVulnerable);
    xr_obj_unlink_orbit_child();
    obj::set_w(kCarried, 0);
    // Circling used kDirection as the orbit angle, so the wave sign saved before it is put back.
    obj::f(obj::kDirection) = obj::f(kSavedAngle);
    obj::set_w(obj::kX, obj::w(kCentreX));
    obj::set_w(obj::kY, obj::w(kCentreY));
    // The back velocities must be in place before kOut falls, since the first body copies them as
    // soon as it sees the 0.
    velocities_from(kBurrowerBackVelocities);
    obj::f(kOut) = 0;
    moving(kOutFrames, xr_obj_burrower_move);
    ++obj::f(kHidden);
}

void hide() {
    obj::f(obj::kDirection) = 0;
    obj::f(obj::kFacing) = 0;
    set_params(0x21, 0xBE);
    xr_obj_deactivate();
    xr_obj_set_home_position();
    while (held()) {
        next_frame();
        // The index steps every 32 angle units, with the change points shifted by 16. Angle 0x5A
        // with parameter 0 gives 5, then 6 >> 1 = 3, then 5 & 3 = entry 1.
        const uint32_t i = ((((cells::b(kGlobalAngle) >> 4) + 1) >> 1) + 2 + obj::f(obj::kParameter)) & 3;
        obj::f(obj::kFrameOffset) = cells::rom_b(0, kBurrowerHiddenFrames + i);
    }
    obj::f(kHidden) = 0;
    obj::f(obj::kRunFlags) = 0;
}

}  // namespace

void xr_obj_set_home_position() {
    obj::f(obj::kRunFlags) |= 4;
    obj::f(obj::kPosX) = 0;
    obj::f(obj::kPosY) = 0;
    obj::set_w(kHomeX, obj::w(obj::kX));
    obj::set_w(kHomeY, obj::w(obj::kY));
}

uint8_t xr_obj_burrower_phase() {
    // Angle 0xC0 with parameter 1 gives 6 + 1 = 7, masked to phase 3. phase() reads this stored
    // copy, so the way stays fixed through a cycle while the angle moves on.
    obj::f(kPhase) = static_cast<uint8_t>(((cells::b(kGlobalAngle) >> 5) + obj::f(obj::kParameter)) & 3);
    return obj::f(kPhase);
}

// The wave swings along the axis moved by the signed routine: y in odd phases, x in even ones. The
// other axis carries the segment out or back.
void xr_obj_burrower_move() {
    if ((phase() & 1) != 0) {
        xr_obj_move_x();
        xr_obj_move_y_signed();
    } else {
        xr_obj_move_x_signed();
        xr_obj_move_y();
    }
}

void xr_obj_burrower_move_axis() {
    if ((phase() & 1) != 0) {
        xr_obj_move_y_signed();
    } else {
        xr_obj_move_x_signed();
    }
}

// The head starts with a count of 8, half a swing, so the wave is centred on its path. Its 72
// frames out and 72 back end with 8 left again, ready for the next cycle.
void xr_obj_burrower_wiggle() {
    if (--obj::f(kWave) == 0) {
        obj::f(obj::kDirection) ^= 1;
        obj::f(kWave) = 16;
    }
}

void xr_obj_orbit_step() {
    obj::f(kRadius) = static_cast<uint8_t>(obj::f(kRadius) + *reg_a.b);
    obj::set_w(obj::kX, obj::w(kCentreX));
    obj::set_w(obj::kY, obj::w(kCentreY));
    obj::f(obj::kPosX) = 0;
    obj::f(obj::kPosY) = 0;
    obj::f(obj::kDirection) = static_cast<uint8_t>((obj::f(obj::kDirection) + 1) & 0x1F);
    *reg_a.w = obj::f(kRadius);
    *reg_x.w = 0x16;
    xr_obj_move_by_table();
    xr_obj_tick_timer();
}

void xr_obj_unlink_orbit_child() {
    const uint32_t c = obj::w(kCarried);
    if (c != 0) --obj::at(c, kHidden);
}

void xr_obj_burrower_spawner_start() {
    xr_obj_set_home_position();
    wait_until_shown();
    uint16_t y = 0;
    // 6 stands for four entries. Without them the spawner deletes itself here and no creature
    // appears.
    if (!boss::reserve_sorted(6, y)) xr_obj_delete_and_exit();
    auto make = [&y] {
        *reg_x.w = enemy::free_list_take(y);
        *reg_y.w = y;
        *reg_a.w = kBurrowerType;
        xr_group_member_copy_pos();
    };
    make();
    for (obj::f(obj::kParameter) = kFirstBody; obj::f(obj::kParameter) != 7; ++obj::f(obj::kParameter)) make();
    xr_obj_delete_and_exit();
}

void xr_obj_burrower_start() {
    if (!is_head()) enemy::wait_forever();
    obj::f(obj::kBoxClass) = 0x40;
    xr_obj_burrower_phase();
    animate(0xB6, 0xCA);
    xr_obj_side_of_target();
    obj::f(obj::kFacing) = *reg_a.b;
    xr_obj_init_hit_points();
    obj::f(kWave) = 8;
    obj::f(kHidden) = 0;
    xr_obj_burrower_head_cycle();
}

void xr_obj_burrower_head_cycle() {
    for (;;) {
        xr_obj_set_home_position();
        next_frame();
        obj::f(obj::kFacing) = xr_obj_burrower_phase() == 3 ? 1 : 0;
        obj::set_w(kCarried, 0);
        uint32_t s = obj::w(kNext);
        for (int i = 0; i < 3; ++i) {
            obj::at(s, kPhase) = phase();
            // Whatever the body was waiting in is dropped: its task starts again at the top of
            // xr_obj_burrower_body_resume.
            obj::set_at_l(s, kObjResume, code_address_of(xr_obj_burrower_body_resume));
            obj::set_at_w(s, obj::kX, obj::w(obj::kX));
            obj::set_at_w(s, obj::kY, obj::w(obj::kY));
            s = obj::at_w(s, kNext);
        }
        obj::f(obj::kDrawFlags) = 1;
        animate(0xB6, 0xCA);
        xr_obj_activate_collidable();
        obj::f(kOut) = 0;
        wait_until_shown();
        // With the hold flag already up the head skips the way out, kOut stays 0 and the bodies
        // stay in their first wait.
        if (!held()) {
            sound_command(0x45);
            ++obj::f(kOut);
            obj::f(obj::kRunFlags) &= 0xFB;
            animate(0xB8, 0xCC);
            velocities_from(kBurrowerOutVelocities);
            moving(kOutFrames, xr_obj_burrower_move);
            obj::set_w(kCentreX, obj::w(obj::kX));
            obj::set_w(kCentreY, obj::w(obj::kY));
            obj::f(kSavedAngle) = obj::f(obj::kDirection);
            ++obj::f(kVulnerable);
            circle();
            draw_back();
        }
        hide();
    }
}

void xr_obj_burrower_body_resume() {
    obj::f(kHidden) = 0;
    obj::f(obj::kPosX) = 0;
    obj::f(obj::kPosY) = 0;
    obj::f(obj::kDrawFlags) = 1;
    obj::f(kOut) = 0;
    const uint32_t p = obj::w(kPrevious);
    do next_frame();
    while (obj::at(p, kOut) == 0);
    animate(0xBC, 0xD0);
    xr_obj_activate();
    ++obj::f(kOut);
    const uint8_t n = obj::f(obj::kParameter);
    obj::f(kMoveFrames) = cells::rom_b(0, kBurrowerMoveFrames + n);
    // Four bytes per parameter: wave count, direction, and a word added on the wave's axis. Body 5
    // reads from 0xD102 + 20 = 0xD116.
    const uint32_t start = kBurrowerBodyStarts + 4u * n;
    obj::f(kWave) = cells::rom_b(0, start);
    obj::f(obj::kDirection) = cells::rom_b(0, start + 1);
    const uint32_t axis = (phase() & 1) != 0 ? obj::kY : obj::kX;
    obj::set_w(axis, obj::w(axis) + cells::rom_w(0, start + 2));
    // The leader's velocity taken, then the segment wiggles along until the
    // leader's cell says the leg is over.
    const auto follow_while = [&](auto leg_goes_on) {
        copy_previous_velocity();
        // Both axes move for this body's own number of frames, which sets its distance along the
        // leg; after that it just sways in place.
        moving(obj::f(kMoveFrames), xr_obj_burrower_move);
        do {
            next_frame();
            xr_obj_burrower_wiggle();
            xr_obj_burrower_move_axis();
        } while (leg_goes_on());
    };
    follow_while([&] { return obj::at(p, kOut) != 0; });
    obj::f(kOut) = 0;
    follow_while([&] { return obj::at(p, kHidden) == 0; });
    obj::f(obj::kDrawFlags) = 0;
    obj::f(obj::kRunFlags) = 0;
    ++obj::f(kHidden);
    enemy::wait_forever();
}

void xr_obj_burrower_hook() {
    xr_obj_tick_timer();
    if (is_head()) {
        if (!shown()) {
            xr_obj_unlink_orbit_child();
            *reg_a.w = 3;
            xr_obj_delete_chain();
            return;
        }
        if ((phase() & 1) == 0) {
            xr_obj_side_of_target();
            obj::f(obj::kFacing) = *reg_a.b;
        }
        if (obj::f(kVulnerable) != 0) {
            xr_obj_take_damage();
            xr_obj_hit_test_take_damage();
            *reg_x.w = 1;
            xr_obj_touch_player();
            return;
        }
    }
    // Bodies and a head that cannot be hurt come here and test contact on one frame in four; the
    // circling head tests each time the hook runs.
    if (enemy::fourth_frame()) {
        *reg_a.w = 0;
        xr_obj_hit_test_kill_other();
        *reg_x.w = 1;
        xr_obj_touch_player();
    }
}

void xr_obj_burrower_death() {
    // Bodies run this routine too; score, token and boss count belong to the head, so one creature
    // counts once.
    if (is_head()) {
        xr_obj_unlink_orbit_child();
        *reg_a.w = 3;
        xr_obj_kill_chain();
        add_death_score(kBurrowerScore);
    }
    // From here on kHidden holds this segment's entry of the delay table: body 5 reads 0xD11E + 5
    // = 0xD123.
    obj::f(kHidden) = cells::rom_b(0, kBurrowerDeathDelays + obj::f(obj::kParameter));
    if (is_head()) {
        // The creature is its stage's boss: its fall sends in the goal token
        // (tried again each frame until a slot is free) and is counted, as
        // every boss's end is, so that the stage ends.
        obj::f(obj::kSpawnPoint) = kBurrowerTokenSpawnPoint;
        boss::send_goal_token();
        ++cells::b(boss::kBossesDefeated);
    }
    xr_obj_sway_chain_link_death();
}

}  // namespace morevant
