// The walk out of a cleared stage (player_stage_exit.h).
#include "games/tallowmere/program/players/player_stage_exit.h"

#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/direction.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/players/player_common.h"
#include "games/tallowmere/program/players/player_tables.h"

namespace tallowmere {

namespace {

constexpr uint16_t kLandingSound = 33;
// Base number: the player number is added to it, so players 0, 1 and 2 play sounds 123, 124 and
// 125.
constexpr uint16_t kVoiceSound = 123;
constexpr int16_t kExitEdge = 448;  // right of the camera's left edge
constexpr int16_t kStage13CameraGoal = 1664;
constexpr int16_t kStage13Wait = 1872;
constexpr uint8_t kPoseWait = 255;
constexpr int kLastStageMotion = 11;

int16_t camera_x() { return a5_rw_s(kCameraX); }
int16_t camera_y() { return a5_rw_s(kCameraY); }
int16_t x_of(uint32_t p) { return pws(p, pl::kXPixel); }

// Sub-states are even numbers, so one step forward adds 2.
void next_sub_state(uint32_t p) { set_pb(p, pl::kSubState, pb(p, pl::kSubState) + 2u); }
void stand(uint32_t p) { player_mode_set(p, kModeControl, 0, 0, 0); }

// The exit animation stepped and a move in X and Z.
void walk(uint32_t p) {
    player_anim_step(p);
    player_move_xz(p);
}

// Z velocity `speed` toward the band [top, bottom] of depth: positive below
// it, negative above it, 0 inside.
void toward_band(uint32_t p, int16_t top, int16_t bottom, int16_t speed) {
    const int16_t z = pws(p, pl::kZPixel);
    // Both ends count as inside. With the band 72 to 88 and speed 512, z 60 gives 512, z 100 gives
    // -512 and z 88 gives 0.
    set_pw(p, pl::kVz, static_cast<uint16_t>(z < top ? speed : z > bottom ? -speed : 0));
}

// With the camera at 1000, an x of 1448 or more sets state 2. The hold in at_edge then begins on
// the next call of player_stage_exit.
void edge_reached(uint32_t p) {
    if (x_of(p) >= camera_x() + kExitEdge) set_pb(p, pl::kState, 2);
}

// State 2: held at the exit edge; the stage may end.
void at_edge(uint32_t p) {
    // X is written afresh on each call in this state, so the player keeps its place on the screen
    // even when the camera moves.
    set_pw(p, pl::kXPixel, static_cast<uint16_t>(camera_x() + kExitEdge));
    player_stop(p);
    set_pb(p, pl::kMashCount, 0);
    set_pb(p, pl::kTimer, 0);
    set_pb(p, obj::shadow, 4);
    a5_wb(kStageCleared, 0);
    a5_wb(kStageEndSignal, 1);
}

// Stages 2 and 7: a run at double speed to the edge.
void exit_run(uint32_t p) {
    if (pb(p, pl::kSubState) == 0) {
        next_sub_state(p);
        set_pw(p, pl::kVx, 1024);
        player_anim(p, kAnimExit, 0);
        return;
    }
    // walk() steps the animation as well, so it advances two steps a call, in keeping with a vx
    // twice the 512 of the stage 4 walk.
    player_anim_step(p);
    walk(p);
    edge_reached(p);
}

// Stage 4: a walk into a band, a jump, a second walk and a jump that falls on.
void exit_two_jumps(uint32_t p) {
    // kMashCount serves here as the "first jump landed" flag: 0 through the first walk and jump, 1
    // from the landing on. Sub-states run 0, 2, 4, 6, 8, 10, 12, 14, then 16 and again 4 to 14.
    // `sub` is read once, so a new sub-state takes effect on the next call.
    const uint8_t sub = pb(p, pl::kSubState);
    switch (sub) {
    case 0:
        set_pb(p, pl::kMashCount, 0);
        set_pw(p, pl::kVx, 512);
        player_anim(p, kAnimExit, 0);
        next_sub_state(p);
        break;
    case 2:
    case 16:
        if (sub == 2) toward_band(p, camera_y() + 72, camera_y() + 88, 512);
        walk(p);
        // The first walk jumps from x 688, the second from x 880; both enter the same take-off at
        // sub-state 4.
        if (x_of(p) >= (sub == 2 ? 688 : 880)) set_pb(p, pl::kSubState, 4);
        break;
    case 4:
        // Sub-state 6 counts this down before any movement: 4, 3, 2, 1, and on its fourth call 0,
        // which starts the jump.
        set_pb(p, pl::kTimer, 4);
        set_pw(p, pl::kVz, 0);
        // The second jump goes forward at double speed.
        set_pw(p, pl::kVx, pb(p, pl::kMashCount) != 0 ? 1024 : 512);
        set_pw(p, pl::kVy, 1024);
        set_pw(p, pl::kAy, static_cast<uint16_t>(-32));
        next_sub_state(p);
        break;
    case 6:
        set_pb(p, pl::kTimer, pb(p, pl::kTimer) - 1u);
        if (pb(p, pl::kTimer) == 0) next_sub_state(p);
        break;
    case 8:
    case 10:
    case 12:
    case 14: {
        player_move_xy(p);
        const int16_t y = pws(p, pl::kYPixel);
        // The jump's phases: 8 lasts until the height reaches 40, 10 until the vertical velocity
        // turns negative, 12 until the height is below 36, and 14 is the rest of the fall.
        const bool done = sub == 8 ? y >= 40 : sub == 10 ? pws(p, pl::kVy) < 0 : sub == 12 ? y < 36 : false;
        if (done) next_sub_state(p);
        // Only the first jump lands. With kMashCount already 1 this test fails, so the second fall
        // goes on below height 0 until the exit edge is reached.
        if (sub == 14 && pb(p, pl::kMashCount) == 0 && y <= 0) {
            set_pl(p, pl::kY, 0);
            set_pw(p, pl::kVx, 512);
            set_pb(p, pl::kMashCount, 1);
            player_sound(kLandingSound);
            set_pb(p, pl::kSubState, 16);
        }
        break;
    }
    default: break;
    }
    // Tested in every sub-state, jumps included, so the edge ends the walk at whatever phase it is
    // in.
    edge_reached(p);
}

// Stage 13: a walk that ends where the camera stops.
void exit_to_camera(uint32_t p) {
    switch (pb(p, pl::kSubState)) {
    case 0:
        set_pb(p, pl::kFacing, 0);
        set_pl(p, pl::kY, 0);
        player_stop(p);
        set_pw(p, pl::kVx, 640);
        player_anim(p, kAnimExit, 0);
        next_sub_state(p);
        return;
    case 2:
        toward_band(p, camera_y() + 60, camera_y() + 68, 256);
        walk(p);
        // Leaving the switch with break reaches the hand-back of control below, while a return
        // keeps the script running. The camera is tested before the player's x, so a camera
        // already at its goal ends the walk at once.
        if (camera_x() >= kStage13CameraGoal) break;
        if (x_of(p) >= kStage13Wait) set_pb(p, pl::kSubState, 4);
        return;
    case 4:
        // No walk() here: the player stands still at the waiting point until the camera has
        // arrived.
        if (camera_x() >= kStage13CameraGoal) break;
        return;
    default: return;
    }
    stand(p);
    a5_wb(kStageCleared, 0);
    set_pw(p, pl::kVx, 0);
    set_pw(p, pl::kVz, 0);
}

// A window of 16 values, one wider on the negative side: for a goal x of 2176 the player's x may
// be 2169 to 2184. An exact match could be stepped over by a move of more than one pixel.
bool near(int d) { return d >= -8 && d <= 7; }

// The last stage: each player walks to its own exit point and poses.
void exit_last_stage(uint32_t p) {
    const PointXZ& goal = kLastStageExitPoints[player_number(p)];
    switch (pb(p, pl::kSubState)) {
    case 0:
        player_stop(p);
        set_pb(p, pl::kDirection, 0);
        m68k_set_low_w(M68kRegs.D0, kLastStageMotion);
        with_record(p, obj_set_motion_table_b);
        player_anim(p, kAnimExit, 0);
        next_sub_state(p);
        break;
    case 2: {
        m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(goal.x));
        m68k_set_low_w(M68kRegs.D2, static_cast<uint16_t>(goal.z));
        with_record(p, obj_direction_to_point);
        // The direction is worked out again on each call, so the path corrects itself as the
        // player nears the goal. The mask keeps it within 0 to 31.
        set_pb(p, pl::kDirection, M68kRegs.D0 & 31);
        with_record(p, obj_move_dir_xz);
        player_anim_step(p);
        set_pb(p, pl::kFacing, pws(p, pl::kVx) < 0 ? 0x20 : 0);
        // Both axes must be within the window; until then the walk goes on.
        if (!near(goal.x - x_of(p)) || !near(goal.z - pws(p, pl::kZPixel))) break;
        set_pb(p, pl::kSubState, 4);
        set_pb(p, pl::kFacing, 0);
        player_stop(p);
        set_pb(p, pl::kTimer, 0);
        set_pb(p, pl::kMashTimer, 0);
        player_sound(static_cast<uint16_t>(kVoiceSound + player_number(p)));
        player_anim(p, kAnimPose, 0);
        break;
    }
    case 4:
        if (player_anim_step(p)) {
            set_pb(p, pl::kSubState, 6);
            set_pb(p, pl::kTimer, kPoseWait);
        }
        break;
    case 6: {
        // The wait after the pose takes 255 calls; the checks of the other players start on the
        // call after that.
        if (pb(p, pl::kTimer) != 0) {
            set_pb(p, pl::kTimer, pb(p, pl::kTimer) - 1u);
            break;
        }
        const int me = player_number(p);
        // The stage end is signalled only when each other player is inactive or has finished too.
        // A player still on its way makes this one return and ask again on the next call.
        for (int n = 0; n < kPlayerCount; ++n) {
            if (n == me) continue;
            M68kRegs.A1 = a5_address(player_record(n));
            player_exit_done();
            if (M68kRegs.D0 != 0) return;
        }
        a5_wb(kCameraMode, 0);
        a5_wb(kBackgroundMode, 6);
        a5_wb(kStageEndSignal, 1);
        break;
    }
    default: break;
    }
}

}  // namespace

void player_stage_exit() {
    // The record's address is kept in a local and put back at the end, so the caller finds A0
    // unchanged whatever the handlers do with it.
    const uint32_t p = M68kRegs.A0;
    switch (pb(p, pl::kState)) {
    case 0: {
        set_pb(p, pl::kVisible, 1);
        const uint8_t kind = kExitWalkByStage[a5_b(kStageNumber) & 15];
        // The table's kind is itself the next state: stage 13 gives 8, so the next call runs
        // exit_to_camera. Kind 0 means no walk, and control returns to the player at once.
        set_pb(p, pl::kState, kind);
        if (kind == 0) {
            stand(p);
            a5_wb(kPlayersHidden, 0);
            a5_wb(kStageCleared, 0);
        } else {
            // The walks do their set-up in sub-state 0, so a value left from an earlier script
            // would skip it.
            set_pb(p, pl::kSubState, 0);
            set_pb(p, pl::kFacing, 0);
            set_pl(p, pl::kY, 0);
            player_stop(p);
        }
        break;
    }
    case 2: at_edge(p); break;
    case 4: exit_run(p); break;
    case 6: exit_two_jumps(p); break;
    case 8: exit_to_camera(p); break;
    case 10: exit_last_stage(p); break;
    default: break;
    }
    M68kRegs.A0 = p;
}

void player_exit_done() {
    const uint32_t r = M68kRegs.A1;
    // An inactive player counts as done, so an empty place can't hold up the stage end.
    bool done = pb(r, pl::kActive) == 0;
    // Sub-state and timer are read as exit progress only when the mode, sub-mode and state show
    // that the last stage's walk is running; an active player doing something else is not done.
    if (!done && pb(r, pl::kMode) == kModeScripted && pb(r, pl::kSubMode) == 12 && pb(r, pl::kState) == 10) {
        const uint8_t sub = pb(r, pl::kSubState);
        done = sub > 6 || (sub == 6 && pb(r, pl::kTimer) == 0);
    }
    M68kRegs.D0 = done ? 0 : 1;
    m68k_flags_logic_l(static_cast<uint32_t>(M68kRegs.D0));
}

}  // namespace tallowmere
