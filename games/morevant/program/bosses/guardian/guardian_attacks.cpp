/*
 * Drives the objects that hang on the guardian or are fired by it, all reading the position it
 * publishes in kGuardianX and kGuardianY. While an attack rides along, it adds a stored offset to
 * that position, steps, and stores the new offset; once free, it only steps. Each attack raises
 * kGuardianAttacksAlive once and lowers it in its death routine, so an exit that skips that
 * routine would leave the guardian's defeat waiting. A chain counts as one attack, held by its
 * head.
 */
#include "games/morevant/program/bosses/guardian/guardian_attacks.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/bosses/boss_steps.h"
#include "games/morevant/program/bosses/guardian/stage_guardian.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/combat/hit_scans.h"
#include "games/morevant/program/motion/direction_steps.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/rules/aiming.h"
#include "games/morevant/program/rules/map_probes.h"

namespace morevant {

namespace {

using boss::next_frame;
using boss::set_params;
using boss::wait_frames;

constexpr uint32_t kOffsetX = 0x17, kOffsetY = 0x1A, kNextSegment = 0x2D, kLeader = 0x2F, kFrames = 0x37,
                   kLastFrame = 0x0F, kClass = 0x3C;
constexpr uint8_t kChainSegments = 5;

uint8_t& attacks() { return cells::b(kGuardianAttacksAlive); }
bool shown() { return (obj::f(obj::kRunFlags) & 0x40) != 0; }

void step(uint8_t base) {
    *reg_a.w = base;
    xr_obj_step_by_table();
}

void touch(uint8_t mode) {
    *reg_x.w = mode;
    xr_obj_touch_player();
}

void contact_companion() {
    *reg_x.w = 0x1A;
    xr_obj_contact_companion();
}

// Placing the object at once keeps it from spending a frame at its old position.
void set_offset(uint16_t x, uint16_t y) {
    obj::set_w(kOffsetX, x);
    obj::set_w(kOffsetY, y);
    xr_obj_follow_guardian_offset();
}

void move_down_11() { obj::set_w(obj::kY, obj::w(obj::kY) + 11u); }

// The outward moves of the burst shot, riding the guardian's.
void ride_out(uint8_t frames) {
    // Follow, step and store must keep this order. With the guardian at 200 and an offset of 10,
    // the shot goes to 210, a step of 2 makes it 212, and 12 is stored; without the store the next
    // follow would undo the step.
    for (obj::f(kFrames) = frames; obj::f(kFrames) != 0; --obj::f(kFrames)) {
        next_frame();
        xr_obj_follow_guardian_offset();
        step(0x3C);
        xr_obj_store_guardian_offset();
    }
}

// Fills five reserved slots in free-list order, numbering them 1 to 5 and giving them the
// carrier's direction. Number 1 becomes the head, the others trail it.
void make_segments(uint16_t y) {
    const uint32_t carrier = *reg_d;
    for (uint8_t n = 1; n <= kChainSegments; ++n) {
        const uint16_t s = cells::w(enemy::kFreeListBase + y);
        y = static_cast<uint16_t>(y + 2);
        obj::at(s, obj::kType) = 0xA9;
        obj::at(s, obj::kState) = kObjFirstStart;
        obj::at(s, obj::kDirection) = obj::at(carrier, obj::kDirection);
        // Since y has already moved on, y - 4 is the entry before this one and y the entry after.
        // A segment taken from entry 10 gets its leader from 8 and its next segment from 12.
        obj::set_at_w(s, kLeader, cells::w(enemy::kFreeListBase + y - 4));
        obj::set_at_w(s, kNextSegment, cells::w(enemy::kFreeListBase + y));
        obj::at(s, obj::kParameter) = n;
    }
}

[[noreturn]] void chain_carrier() {
    set_params(0x21, 0xDE);
    set_offset(0, 5);
    for (obj::f(kFrames) = 48; obj::f(kFrames) != 0; --obj::f(kFrames)) {
        next_frame();
        xr_obj_follow_guardian_offset();
        xr_obj_tick_timer();
    }
    // Turns a 32-step aim into one of 16 directions, rounding odd steps up: 5 gives 3, and 31
    // wraps to 0.
    obj::f(obj::kDirection) = static_cast<uint8_t>(((xr_obj_aim_at_slot0() + 1) & 0x1F) / 2);
    uint16_t y = 0;
    // Without enough free slots no chain is made and nothing is counted; the carrier goes either
    // way.
    if (boss::reserve_sorted(8, y)) {
        cells::scratch_b(0x20) = 0;
        make_segments(y);
        ++attacks();
    }
    xr_obj_delete_and_exit();
}

[[noreturn]] void chain_head() {
    sound_command(0x58);
    obj::f(obj::kFacing) = cells::rom_b(0, kChainHeadFacings + obj::f(obj::kDirection));
    const uint16_t list = cells::rom_w(0, kChainHeadScripts + 2u * obj::f(obj::kDirection));
    set_params(static_cast<uint8_t>(list >> 8), static_cast<uint8_t>(list));
    set_offset(0, 5);
    xr_obj_activate();
    // Until the script sets the timer to 0x78 the head shares the guardian's movement; after that
    // it flies by its own direction alone.
    do {
        next_frame();
        xr_obj_follow_guardian_offset();
        step(0x50);
        xr_obj_store_guardian_offset();
        xr_obj_tick_timer();
    } while (obj::f(obj::kTimer) != 0x78);
    do {
        next_frame();
        step(0x50);
    } while (shown());
    xr_obj_guardian_chain_death();
}

[[noreturn]] void chain_segment() {
    // The delay depends on the segment's number, so the segments can come into play one after
    // another.
    wait_frames(cells::rom_b(0, kChainSegmentDelays + obj::f(obj::kParameter)));
    xr_obj_activate();
    // Adding 8 reverses a 16-step direction, so 3 becomes 11 and the move below goes backwards
    // from the leader.
    obj::f(obj::kDirection) = static_cast<uint8_t>((obj::f(obj::kDirection) + 8) & 0x0F);
    for (;;) {
        const uint32_t leader = obj::w(kLeader);
        // Each frame starts again from the leader's position bytes, so errors cannot build up
        // along the chain. The loop has no exit; the chain goes when its head ends.
        for (uint32_t i = 0; i < 6; ++i) obj::f(obj::kPosX + i) = obj::at(leader, obj::kPosX + i);
        *reg_a.w = 4;
        *reg_x.w = 0x3C;
        xr_obj_move_by_table();
        next_frame();
    }
}

}  // namespace

void xr_obj_follow_guardian_offset() {
    obj::set_w(obj::kX, cells::w(kGuardianX) + obj::w(kOffsetX));
    obj::set_w(obj::kY, cells::w(kGuardianY) + obj::w(kOffsetY));
}

void xr_obj_store_guardian_offset() {
    obj::set_w(kOffsetX, obj::w(obj::kX) - cells::w(kGuardianX));
    obj::set_w(kOffsetY, obj::w(obj::kY) - cells::w(kGuardianY));
}

void xr_obj_guardian_follower() {
    xr_obj_activate();
    for (;;) {
        next_frame();
        obj::set_w(obj::kX, cells::w(kGuardianX));
        obj::set_w(obj::kY, cells::w(kGuardianY) + 42u);
        // Despite its name, the flag is cleared when the follower is made and raised at the
        // guardian's defeat, so non-zero means that the follower must go.
        if (cells::b(kGuardianFollowerMade) != 0) xr_obj_delete_and_exit();
    }
}

void xr_obj_guardian_follower_hook() {
    touch(1);
    xr_obj_hit_test_kill_other();
}

void xr_obj_burst_shot() {
    ++attacks();
    set_params(0x21, 0xDA);
    xr_obj_activate();
    set_offset(0, 0x26);
    // The shot stays fixed to the guardian for 30 frames, then moves outward for 32 and, with
    // another script, for 10 more.
    for (obj::f(kFrames) = 30; obj::f(kFrames) != 0; --obj::f(kFrames)) {
        next_frame();
        xr_obj_follow_guardian_offset();
    }
    sound_command(0x59);
    ride_out(32);
    set_params(0x21, 0xDC);
    ride_out(10);
    xr_obj_burst_shot_death();
}

void xr_obj_burst_shot_hook() {
    xr_obj_tick_timer();
    xr_obj_update_and_collide();
    contact_companion();
    touch(1);
}

void xr_obj_burst_shot_death() {
    --attacks();
    xr_obj_delete_and_exit();
}

void xr_obj_guardian_chain_entry() {
    const uint8_t p = obj::f(obj::kParameter);
    if (p == 1) chain_head();
    if (p >= 2 && p <= kChainSegments) chain_segment();
    // Parameter 0, like any value above 5, runs the carrier; none of the three routines returns.
    chain_carrier();
}

void xr_obj_guardian_chain_hook() { touch(1); }

// The carrier and the trailing segments only delete themselves, as lowering the count for them
// would count one chain several times.
void xr_obj_guardian_chain_death() {
    // The head ends its chain and the chain's count, whether it left the
    // view or was ended from outside.
    if (obj::f(obj::kParameter) == 1) {
        *reg_a.w = 4;
        xr_obj_kill_chain();
        --attacks();
    }
    xr_obj_delete_and_exit();
}

void xr_obj_ground_shot() {
    ++attacks();
    set_params(0x21, 0xDA);
    obj::set_w(obj::kProbeTable, 0x5541);
    for (obj::f(kFrames) = 20; obj::f(kFrames) != 0; --obj::f(kFrames)) {
        next_frame();
        xr_obj_tick_timer();
    }
    xr_obj_activate();
    sound_command(0x59);
    // The body only probes the map; the hook's step moves the shot. The loop lasts while the probe
    // leaves Z set.
    do {
        next_frame();
        xr_obj_map_probe();
    } while (cells::flag(kFlagZ));
    // The shot turns level by changing the direction that the hook steps along: 1 becomes 0, and
    // other values, such as the 7 the guardian also fires, become 8.
    obj::f(obj::kDirection) = obj::f(obj::kDirection) == 1 ? 0 : 8;
    set_params(0x21, 0xEA);
    // The height is adjusted for at most 6 frames, ending early when the call sets Z.
    for (obj::f(kFrames) = 6; obj::f(kFrames) != 0; --obj::f(kFrames)) {
        next_frame();
        xr_obj_map_adjust_y();
        if (cells::flag(kFlagZ)) break;
    }
    xr_obj_ground_shot_end();
}

void xr_obj_ground_shot_hook() {
    step(0x3C);
    xr_obj_tick_timer();
    xr_obj_update_and_collide();
    contact_companion();
    touch(1);
}

void xr_obj_ground_shot_end() {
    --attacks();
    xr_obj_delete_and_exit();
}

void xr_obj_ground_wave() {
    ++attacks();
    obj::f(obj::kFacing) = obj::f(obj::kDirection);
    set_params(0x21, 0xF2);
    move_down_11();
    for (obj::f(kFrames) = 8; obj::f(kFrames) != 0; --obj::f(kFrames)) {
        next_frame();
        xr_obj_tick_timer();
    }
    wait_frames(16);
    move_down_11();
    xr_obj_activate();
    set_params(0x22, 0x08);
    *reg_a.w = 0x75;
    xr_obj_set_vel_x_from_table();
    sound_command(0x58);
    do {
        next_frame();
        // While the wave builds up it moves only when its animation frame changes, so its progress
        // is tied to the script. From frame 8 on it moves every frame.
        if (obj::f(obj::kGfxWanted) != obj::f(kLastFrame)) {
            obj::f(kLastFrame) = obj::f(obj::kGfxWanted);
            xr_obj_move_x_signed();
        }
    } while (obj::f(obj::kGfxWanted) != 8);
    *reg_a.w = 0x6F;
    xr_obj_set_vel_x_from_table();
    do {
        next_frame();
        xr_obj_move_x_signed();
    } while (shown());
    xr_obj_ground_wave_death();
}

void xr_obj_ground_wave_hook() {
    xr_obj_tick_timer();
    // The value follows the frame being shown, 24 at frame 8 for example, and is set before the
    // touch test so that both belong to the same frame.
    obj::f(kClass) = static_cast<uint8_t>(obj::f(obj::kGfxWanted) + 16);
    touch(0);
}

void xr_obj_ground_wave_death() {
    // Ended from outside too, the wave is counted off.
    --attacks();
    xr_obj_delete_and_exit();
}

}  // namespace morevant
