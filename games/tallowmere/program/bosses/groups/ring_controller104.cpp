// The ring's controller, list F type 104 (satellite_ring.h): the set-up with
// the eight satellites (made again each frame while list A's lower half is
// short of them), the wait while they come out, the wander with the damage
// step, the hop when the gauge loses a cell, the beaten state and the end
// with the stage-clear panel and the reward crate.
#include "games/tallowmere/program/bosses/groups/satellite_ring.h"

#include "games/tallowmere/program/enemies/object_run.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/missiles/missiles.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/stage/go_prompt.h"
#include "games/tallowmere/program/stage/stage_clear_bonus.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "games/tallowmere/program/stage_objects/crates.h"

namespace tallowmere {

namespace {

using namespace ring;

// Runs the boss as a state machine kept in its own object slot: routine picks the phase, and
// sub_state parts the set-up from the entry wait and the wander from the hop. The slot's fields
// are also the channel to the satellites: start, hopping and destroyed are raised here, while
// damage is spent and cleared here. Vitality at zero leads through the one-frame beaten state to
// end_run, which frees the slot.
constexpr uint16_t kStartSound = 10;
// Compared with the end's timer, which starts at 90 and counts down, so the panel comes 20 frames
// after the beaten state.
constexpr uint16_t kMessageAt = 70;
constexpr uint16_t kRingPalette[kRingPaletteWords] = {0xF0F0, 0xFFDC, 0xFFAA, 0xFE88, 0xFD77, 0xFB66, 0xFA55, 0xFA43,
                                                      0xF900, 0xFF90, 0xFF71, 0xFD52, 0xFB33, 0xF814, 0xF605};

int16_t cam_x() { return a5_rw_s(kCameraX); }
int16_t cam_y() { return a5_rw_s(kCameraY); }
// Positions are longs with the whole pixel in the high word; this clears the fraction as well, so
// 152 is stored as 0x00980000.
void place_word(const ObjectRun& me, uint32_t long_field, int16_t whole) {
    me.set_l(long_field, static_cast<uint32_t>(static_cast<int32_t>(whole) << 16));
}
// Moves first and tests after, so true comes on the frame the height has already passed below
// zero; the bounces then put y back to 0 before rising again.
bool landed(const ObjectRun& me) {
    me.call(obj_move_xy);
    return me.y() < 0;
}
bool moving_left(const ObjectRun& me) { return me.ws(obj::vx) < 0; }

// Satellites n = +98 up to 7 in list A's lower half, until the half is full;
// one made late keeps its place in the ring's entry: its delay is what is
// left of 1 + 36n after the frames already gone, at least 1.
void satellites_make(const ObjectRun& me) {
    while (me.b(made) < kSatellites) {
        const uint8_t n = me.b(made);
        obj_alloc_a_low();
        // With no free slot made stays as it is, so the next frame's call tries again with the
        // same n, and no place is skipped.
        if (m68k_cs()) break;
        const uint32_t s = M68kRegs.A1;
        obj_set_b(s, obj::active, 1);
        obj_set_w(s, obj::type, kSatelliteType);
        obj_set_w(s, obj::x_pixel, me.w(obj::x_pixel));
        obj_set_w(s, obj::y_pixel, me.w(obj::y_pixel));
        obj_set_w(s, obj::z_pixel, me.w(obj::z_pixel));
        obj_set_l(s, boss, me.o);
        obj_set_b(s, place, static_cast<uint8_t>(kSatellites - 1 - n));
        // Made on time, n = 7 gets 1 + 252 = 253, the same as kEntryFrames. Made at frame 50, n =
        // 3 gets 109 - 50 = 59, while n = 1 would get -13 and is raised to 1.
        const int delay = 1 + kEntrySpacing * n - me.w(since);
        obj_set_w(s, countdown, static_cast<uint16_t>(delay < 1 ? 1 : delay));
        obj_set_w(s, sway_delay, static_cast<uint16_t>(-8 * n));
        me.set_b(made, n + 1u);
    }
}

void set_up(const ObjectRun& me) {
    me.set_b(obj::sub_state, 2);
    a5_wb(kBossFight, 1);
    a5_wb(kCameraMode, 1);
    me.set_w(timer, kEntryFrames);
    me.set_b(start, 0);
    me.set_b(destroyed, 0);
    critter_count_set(0);
    me.set_w(damage, 0);
    place_word(me, obj::x, static_cast<int16_t>(cam_x() + 192));
    place_word(me, obj::z, static_cast<int16_t>(cam_y() + 152));
    place_word(me, obj::y, 152);
    me.call_d0(obj_set_vitality, kControllerVitality);
    me.call_d0(vitality_bar_set, me.w(obj::vitality));
    // Taken after the gauge is set, so that the first damage_step doesn't see the opening cell
    // count as a change and start a hop.
    me.set_w(parts, g_vitality_bar_cells);
    me.set_b(hopping, 0);
    me.sound(kStartSound);
    me.set_b(made, 0);
    me.set_w(since, 0);
    // Comes last because each satellite copies the controller's position and reads made and since,
    // all of which are set above.
    satellites_make(me);
}

// The satellites coming out: from the end of the entry's count on, every
// frame sets the start flag (the ring descends) until the satellite of
// place 0 ends its descent and starts routine 2.
void entry_wait(const ObjectRun& me) {
    // Stops at 0xFFFF instead of wrapping to 0, which would give a late satellite its full delay
    // again.
    if (me.w(since) != 0xFFFF) me.set_w(since, me.w(since) + 1u);
    satellites_make(me);
    me.set_w(timer, me.w(timer) - 1u);
    if (me.w(timer) != 0) return;
    me.set_w(obj::vx, 384);
    me.set_w(obj::ax, 0);
    me.set_w(obj::vy, 0);
    me.set_w(obj::ay, 0);
    // A count of 1 reaches zero again on the next frame, so this block repeats each frame while
    // the entry lasts.
    me.set_w(timer, 1);
    me.set_b(start, 1);
}

void damage_step(const ObjectRun& me) {
    if (me.w(damage) != 0) {
        // The subtraction is signed so that an overshoot can be caught: vitality 3 less damage 5
        // gives -2, is stored as 0 and moves on to routine 4.
        const int left = me.ws(obj::vitality) - static_cast<int16_t>(me.w(damage));
        me.set_w(obj::vitality, static_cast<uint16_t>(left <= 0 ? 0 : left));
        if (left <= 0) me.set_b(obj::routine, 4);
        // Cleared once spent, or the same blow would be taken off again on the next frame.
        me.set_w(damage, 0);
        me.call_d0(vitality_bar_draw, me.w(obj::vitality));
    }
    // Tested after the gauge is redrawn. Zero vitality is left out so that a beaten controller
    // doesn't start a hop.
    if (me.w(obj::vitality) != 0 && g_vitality_bar_cells != me.w(parts)) {
        me.set_w(parts, g_vitality_bar_cells);
        me.set_b(hopping, 1);
        me.set_b(obj::sub_state, 2);
    }
}

void wander(const ObjectRun& me) {
    damage_step(me);
    me.call(obj_move_xy);
    // The direction is tested along with the edge, so a controller still outside after turning
    // isn't turned back again.
    if ((moving_left(me) && me.x() < cam_x()) || (!moving_left(me) && me.x() > cam_x() + 384))
        me.set_w(obj::vx, static_cast<uint16_t>(-me.ws(obj::vx)));
    if ((a5_rw(kModeFrames) & 63) == 0) {
        me.call(target_player_random);
        me.set_l(target, M68kRegs.A1);
    }
}

// One call advances one phase, and wander isn't run meanwhile, so damage handed over during a hop
// waits until it ends. Starting right of the middle, vx goes -1280, 640, -256, -256 and ends at
// the wander's -384; from the left half the signs are reversed.
void hop(const ObjectRun& me) {
    switch (me.b(obj::sub_state)) {
    case 2:
        me.set_b(obj::sub_state, 4);
        me.set_b(hop_frames, 32);
        me.set_w(obj::vx, static_cast<uint16_t>(me.x() >= cam_x() + 192 ? -1280 : 1280));
        me.set_w(obj::vy, 256);
        me.set_w(obj::ax, 0);
        me.set_w(obj::ay, 0);
        me.set_l(obj::y, 0);
        return;
    case 4:
        me.call(obj_move_xy);
        me.set_b(hop_frames, me.b(hop_frames) - 1u);
        if (me.b(hop_frames) != 0) return;
        me.set_b(obj::sub_state, 6);
        me.set_w(obj::vx, static_cast<uint16_t>(moving_left(me) ? 640 : -640));
        me.set_w(obj::vy, 1024);
        me.set_w(obj::ay, static_cast<uint16_t>(-20));
        return;
    case 6:
        if (!landed(me)) return;
        me.set_b(obj::sub_state, 8);
        me.set_w(obj::vx, static_cast<uint16_t>(moving_left(me) ? 256 : -256));
        me.set_w(obj::vy, 512);
        me.set_w(obj::ay, static_cast<uint16_t>(-40));
        me.set_l(obj::y, 0);
        return;
    case 8:
        if (!landed(me)) return;
        me.set_b(obj::sub_state, 10);
        me.set_w(obj::vy, 512);
        me.set_w(obj::ay, static_cast<uint16_t>(-40));
        me.set_l(obj::y, 0);
        return;
    default:
        if (!landed(me)) return;
        me.set_w(obj::vx, static_cast<uint16_t>(moving_left(me) ? -384 : 384));
        me.set_w(obj::vy, 0);
        me.set_w(obj::ay, 0);
        me.set_b(hopping, 0);
        me.set_b(obj::sub_state, 0);
        // The palette turns when the hop caused by reaching the last cell has ended, not when the
        // blow lands.
        if (g_vitality_bar_cells == 1)
            for (int k = 0; k < kRingPaletteWords; ++k)
                m68k_write_w(image_address(kImagePalette + 2 * (kRingPaletteEntry + static_cast<uint32_t>(k))),
                             kRingPalette[k]);
        return;
    }
}

void beaten(const ObjectRun& me) {
    me.set_b(obj::routine, 6);
    a5_wb(kTimerFreeze, 1);
    me.set_b(destroyed, 1);
    me.set_w(timer, 90);
    me.call_d0(vitality_bar_draw, 0);
}

void end_run(const ObjectRun& me) {
    me.set_w(timer, me.w(timer) - 1u);
    // The timer passes this value once on its way down, so the panel is called for a single time.
    if (me.w(timer) == kMessageAt) me.call(stage_clear_bonus);
    if (me.w(timer) != 0) return;
    m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(cam_y() + 120));
    m68k_set_low_w(M68kRegs.D1, kRewardContent);
    me.call(spawn_d_type32);
    me.call(obj_free_f);
}

}  // namespace

void boss_controller_update_104() {
    const HandlerFrame frame;
    const ObjectRun me(frame.slot(), static_cast<uint16_t>(frame.d7()));
    // Routine 2 needs sub_state 0 to wander; damage_step sets it to 2 to enter the hop, and the
    // hop's last phase sets it back.
    switch (me.b(obj::routine)) {
    case 0:
        if (me.b(obj::sub_state) == 0) set_up(me);
        else entry_wait(me);
        break;
    case 2:
        if (me.b(obj::sub_state) == 0) wander(me);
        else hop(me);
        break;
    case 4: beaten(me); break;
    default: end_run(me); break;
    }
}

}  // namespace tallowmere
