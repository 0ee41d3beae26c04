// The hovering trio's steering (hovering_trio64.h): the hover steering in
// its depth lane, the last member's eight-way moves, the lunge's motion.
#include "games/tallowmere/program/bosses/groups/hovering_trio64_run.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/services/object_services.h"

namespace tallowmere {

namespace trio64 {

namespace {

// Moves a flying member for one frame, either hovering (hover_steer, last_member_steer) or lunging
// (lunge_motion). Both steerings count move_timer down and, when it runs out, draw a new move from
// a table chosen by where a player stands; then they apply speeds, bob and animation. A drawn move
// may instead be a phase change, written straight into the sub-state bytes. Speeds count 1/256
// pixel a frame and positions are 16.16 longs, so kLaneSpeed 512 is two pixels a frame.
constexpr int16_t kLaneSpeed = 512, kHomeSpeed = 256, kDepthSpeed = 32, kBob = 8;
constexpr uint8_t kAimFrames = 30, kBounceFrames = 6, kMapWall = 4;
constexpr uint8_t kDiveFrames = 255, kLungeFrames = 0, kStill = 8;
constexpr uint16_t kEightWaySpeedTable = 54;

// X += vx x 256 (no acceleration).
void x_by_vx(const ObjectRun& me) { me.x_add_long(me.ws(obj::vx) * 256); }
void z_by_vz(const ObjectRun& me) {
    me.set_l(obj::z, me.l(obj::z) + static_cast<uint32_t>(me.ws(obj::vz) * 256));
}
// The byte counted down, signed; true when it went below 0 (it is then 0).
bool timer_run_out(const ObjectRun& me, uint32_t field) {
    // A count of n runs out on call n + 1: 16 gives sixteen false results, then true. The 0 left
    // behind runs out again on the next call unless the caller reloads the field.
    const auto left = static_cast<int8_t>(me.b(field) - 1);
    me.set_b(field, static_cast<uint8_t>(left));
    if (left >= 0) return false;
    me.set_b(field, 0);
    return true;
}
uint32_t nearest_in_depth(const ObjectRun& me) {
    me.call(target_player_nearest_z);
    return M68kRegs.A1;
}
uint32_t nearest(const ObjectRun& me) {
    me.call(target_player_nearest);
    return M68kRegs.A1;
}
bool active(uint32_t player) { return obj_b(player, obj::active) != 0; }

void lane_move(const ObjectRun& me) {
    const uint32_t p = nearest_in_depth(me);
    const int16_t pz = obj_ws(p, obj::z_pixel);
    // With no player in the lane move_timer is left at 0, so the lane is looked at again every
    // frame while the member drifts home at one pixel a frame.
    if (!active(p) || pz < me.ws(lane_min) || pz > me.ws(lane_max)) {
        const int16_t home = me.ws(home_x);
        me.set_w(obj::vx, static_cast<uint16_t>(me.x() > home ? -kHomeSpeed : me.x() < home ? kHomeSpeed : 0));
        return;
    }
    const int dx = me.x() - obj_ws(p, obj::x_pixel);
    const auto& row = kLaneMoves[dx < 96 ? 0 : dx < 144 ? 1 : 2];
    const LaneMove m = row[(random_draw(kRandom16, 0x3456) >> 1) & 15];
    if (m.frames < 0) {
        // The caller still finishes this hover frame after the phase change, so vx is cleared to
        // keep the member from sliding on.
        me.set_w(obj::vx, 0);
        to_phase(me, m.side != 0 ? kDive : kLunge);
        return;
    }
    me.set_b(move_timer, static_cast<uint8_t>(m.frames));
    me.set_w(obj::vx, static_cast<uint16_t>(m.side < 0 ? kLaneSpeed : m.side > 0 ? -kLaneSpeed : 0));
}

// The depth: re-aimed at the nearest player every 31 frames, doubled for a
// while after a bounce off the map, held in the band.
void depth_steer(const ObjectRun& me) {
    if (timer_run_out(me, aim_timer)) {
        me.set_b(aim_timer, kAimFrames);
        const uint32_t p = nearest(me);
        me.set_w(obj::vz, static_cast<uint16_t>(obj_ws(p, obj::z_pixel) < me.z() ? -kDepthSpeed : kDepthSpeed));
    }
    z_by_vz(me);
    if (me.b(bounce) != 0) {
        me.set_b(bounce, me.b(bounce) - 1u);
        z_by_vz(me);
    }
    m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(me.x()));
    m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(me.z()));
    me.call(stage_map_attr);
    // The step into the wall was a single one and the next frame takes two back, so the member is
    // out again before the map is read, unless it is re-aimed meanwhile. This return skips the
    // band check for the frame.
    if (m68k_low_w(M68kRegs.D2) >= kMapWall) {
        me.set_w(obj::vz, static_cast<uint16_t>(-me.ws(obj::vz)));
        me.set_b(bounce, kBounceFrames);
        return;
    }
    const int16_t top = me.ws(band_max), bottom = me.ws(band_min);
    if (me.z() > top || me.z() < bottom) {
        me.set_w(obj::z_pixel, static_cast<uint16_t>(me.z() > top ? top : bottom));
        me.set_w(obj::vz, static_cast<uint16_t>(-me.ws(obj::vz)));
    }
}

void eight_way_move(const ObjectRun& me) {
    const uint32_t p = nearest(me);
    const uint16_t draw = random_draw(kRandom16, 0x0F0F);
    me.set_b(obj::flip, 0);
    const int dx = me.x() - obj_ws(p, obj::x_pixel), dz = me.z() - obj_ws(p, obj::z_pixel);
    const int x_zone = dx < 0 ? 0 : dx < 96 ? 1 : dx < 128 ? 2 : 3;
    const int z_zone = dz > 10 ? 0 : dz >= -10 ? 1 : 2;
    // For example dx 100 and dz -4 give X zone 2 and depth zone 1, so table 7.
    const EightWayMove m = kEightWayMoves[static_cast<size_t>(3 * x_zone + z_zone)][(draw >> 1) & 15];
    me.set_b(obj::direction, m.eighth);
    me.set_b(move_timer, m.frames);
    if (m.frames == kLungeFrames) return to_phase(me, kLunge);
    if (m.frames == kDiveFrames) return to_phase(me, kDive);
    if (m.eighth == kStill) {
        me.set_w(obj::vx, 0);
        me.set_w(obj::vz, 0);
        return;
    }
    // Directions run in 32 steps, so an eighth of a turn is 4 of them: eighth 6 becomes 24.
    me.set_b(obj::direction, static_cast<uint8_t>(m.eighth * 4));
    me.call_d0(obj_set_motion_table_a, kEightWaySpeedTable);
}

// Checked just after a new move is drawn, so it overrides that move, even a lunge. A member
// crossing the line in mid-move finishes the move first.
bool dive_line_reached(const ObjectRun& me, bool moving_right_counts) {
    const int16_t vx = me.ws(obj::vx);
    if (me.x() < kDiveLine || (moving_right_counts ? vx < 0 : vx > 0)) return false;
    to_phase(me, kDive);
    return true;
}

}  // namespace

void height_bob(const ObjectRun& me) {
    me.set_w(obj::vy, static_cast<uint16_t>(me.ws(obj::vy) + me.ws(obj::ay)));
    me.set_l(obj::y, me.l(obj::y) + static_cast<uint32_t>(me.ws(obj::vy) * 256));
    // The new ay acts from the next call. Nothing here damps vy, so the member keeps swinging
    // about the hover height instead of settling on it.
    me.set_w(obj::ay, static_cast<uint16_t>(me.y() <= kHoverHeight ? kBob : -kBob));
}

// A false result does not mean the member still hovers: lane_move may have changed the phase
// already.
bool hover_steer(const ObjectRun& me) {
    if (timer_run_out(me, move_timer)) {
        lane_move(me);
        // At the right side, going left or still, the member dives.
        if (dive_line_reached(me, false)) return true;
    }
    x_by_vx(me);
    height_bob(me);
    if (active(nearest_in_depth(me))) depth_steer(me);
    me.anim_step();
    return false;
}

// Without an active player the move and its timer stand still while the bob and the animation go
// on.
bool last_member_steer(const ObjectRun& me) {
    if (active(nearest(me))) {
        if (timer_run_out(me, move_timer)) {
            eight_way_move(me);
            // At the right side, going right or still, it dives.
            if (dive_line_reached(me, true)) return true;
        }
        me.call(obj_move_xz);
    }
    me.anim_step();
    height_bob(me);
    return false;
}

void lunge_motion(const ObjectRun& me) {
    height_bob(me);
    me.set_w(obj::vx, static_cast<uint16_t>(me.ws(obj::vx) + me.ws(obj::ax)));
    x_by_vx(me);
    // Depth motion ends once vz is within 0 to 255. A positive vz therefore stops below one pixel
    // a frame, while a negative one (high byte 0xFF) runs on until it reaches 0 or more.
    if ((me.w(obj::vz) & 0xFF00) != 0) {
        me.set_w(obj::vz, static_cast<uint16_t>(me.ws(obj::vz) + me.ws(obj::az)));
        z_by_vz(me);
    }
}

}  // namespace trio64

}  // namespace tallowmere
