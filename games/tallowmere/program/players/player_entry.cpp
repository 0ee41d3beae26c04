// The players' arrival, ready pose and re-appearance (player_entry.h).
#include "games/tallowmere/program/players/player_entry.h"

#include "games/tallowmere/program/attacks/attack_objects.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/camera/playfield.h"
#include "games/tallowmere/program/players/player_common.h"
#include "games/tallowmere/program/players/player_tables.h"
#include "games/tallowmere/program/records/progression.h"

namespace tallowmere {

namespace {

constexpr uint16_t kLandingSound = 33;
constexpr uint8_t kWalkInFrames = 96;
constexpr int16_t kWalkInSpeed = 512;
// Negative because heights grow upwards: the drop is over when the Y pixel word falls below 0.
constexpr int16_t kDropGravity = -16;
constexpr int16_t kStage5DropSpeed = 768;
constexpr uint8_t kLifeProtection = 180;

// The low four bits keep the index within 0 to 15 for the tables read with it; a stage byte of
// 0x15 gives 5.
int stage() { return a5_b(kStageNumber) & 15; }

// Vitality, attack and defence for class and level.
void stats(uint32_t p) { with_record(p, player_stats_update); }

// To the ready handler in state 2, sub-state 2 (arrived: no protection), and
// the pose.
void arrived(uint32_t p) {
    // State 2 makes player_ready skip its own state 0 set-up, which is why the pose is made here.
    // Sub-state 2 is what it later reads to give 0 frames of protection instead of 180.
    player_mode_set(p, kModeScripted, 4, 2, 2);
    with_record(p, player_ready_pose);
}

// Runs once, while the state is 0. Setting state 2 sends the next call to enter_run, so nothing
// moves on the set-up frame.
void enter_setup(uint32_t p, EntryStyle style) {
    set_pb(p, pl::kState, 2);
    with_record(p, player_start_place);
    set_pb(p, pl::kFacing, 0);
    switch (style) {
    case kEntryWalkIn:
        player_anim(p, kAnimWalk, 0);
        player_stop(p);
        // The speed goes in after player_stop, so that the stop cannot wipe it out; the drop's
        // gravity and speed below follow the same order.
        set_pw(p, pl::kVx, static_cast<uint16_t>(kWalkInSpeed));
        set_pb(p, pl::kTimer, kWalkInFrames);
        break;
    case kEntryAppear:
        player_anim(p, kAnimAppear, 0);
        player_stop(p);
        break;
    case kEntryDrop:
        // The start height is chosen so that height plus depth equals the camera's Y plus 256:
        // with the camera at 16 and a depth of 40 it is 232. It needs the depth that
        // player_start_place has just written.
        set_pw(p, pl::kYPixel, a5_rw(kCameraY) + 256u - pw(p, pl::kZPixel));
        player_anim(p, kAnimDrop, 0);
        player_stop(p);
        set_pw(p, pl::kAy, static_cast<uint16_t>(kDropGravity));
        if (stage() == 5) set_pw(p, pl::kVx, static_cast<uint16_t>(kStage5DropSpeed));
        break;
    }
    stats(p);
}

void enter_run(uint32_t p, EntryStyle style) {
    switch (style) {
    case kEntryWalkIn:
        player_anim_step(p);
        player_move_xz(p);
        // The timer starts at 96 and drops before the test, so the player walks for 96 calls and
        // arrives on the last of them.
        set_pb(p, pl::kTimer, pb(p, pl::kTimer) - 1u);
        if (pb(p, pl::kTimer) == 0) {
            set_pw(p, pl::kVx, 0);
            arrived(p);
        }
        break;
    case kEntryAppear:
        with_record(p, obj_visibility_test);  // writes the visible byte
        // The visibility test has to run even while the players are hidden. Returning here leaves
        // state 2 in place, so the same check is made again next frame.
        if (a5_b(kPlayersHidden) != 0) return;
        arrived(p);
        break;
    case kEntryDrop:
        player_move_xy(p);
        // A height of exactly 0 still counts as falling. Once it is negative the whole long is
        // cleared, so no fraction of a pixel is left under the ground.
        if (pws(p, pl::kYPixel) >= 0) return;
        set_pl(p, pl::kY, 0);
        set_pw(p, pl::kVx, 0);
        set_pw(p, pl::kVy, 0);
        player_sound(kLandingSound);
        arrived(p);
        break;
    }
}

}  // namespace

void player_start_place() {
    const uint32_t p = M68kRegs.A0;
    const PointXZ& at = kStartPositions[stage()][player_number(p)];
    set_pw(p, pl::kXPixel, static_cast<uint16_t>(at.x));
    set_pw(p, pl::kZPixel, static_cast<uint16_t>(at.z));
    set_pl(p, pl::kY, 0);
}

void player_ready_pose() {
    const uint32_t p = M68kRegs.A0;
    set_pb(p, obj::shadow, 4);
    set_pb(p, pl::kVoicePending, 1);
    player_anim(p, kAnimReady, 0);
    with_record(p, spawn_attack_type28);
}

void player_enter() {
    const uint32_t p = M68kRegs.A0;
    // The style is looked up anew on each call, so set-up and run agree as long as the stage
    // number stays the same during the arrival.
    const EntryStyle style = kEntryStyleByStage[stage()];
    if (pb(p, pl::kState) == 0)
        enter_setup(p, style);
    else
        enter_run(p, style);
    M68kRegs.A0 = p;
}

void player_ready() {
    const uint32_t p = M68kRegs.A0;
    // While the players are hidden the record is parked at the origin in state 0. That makes the
    // first frame after hiding take the branch below, which finds a place and sets up the pose
    // again.
    if (a5_b(kPlayersHidden) != 0) {
        set_pb(p, pl::kVisible, 0);
        set_pb(p, pl::kState, 0);
        set_pl(p, pl::kX, 0);
        set_pl(p, pl::kY, 0);
        set_pl(p, pl::kZ, 0);
        return;
    }
    if (pb(p, pl::kState) == 0) {
        set_pb(p, pl::kState, 2);
        set_pb(p, pl::kVisible, 1);
        with_record(p, obj_place_free);
        stats(p);
        with_record(p, player_ready_pose);
        return;
    }
    const bool ended = player_anim_step(p);
    player_voice(p);
    if (!ended) return;
    // The sub-state has to be read before player_mode_set overwrites it with 0. A player back from
    // a lost life has 0 here and gets 180 frames; one arriving at a stage has 2 and gets none.
    set_pb(p, pl::kProtect, pb(p, pl::kSubState) == 0 ? kLifeProtection : 0);
    player_mode_set(p, kModeControl, 0, 0, 0);
}

// There are two ways in. State 0 leads to state 2, the plain re-appearance, and state 4 leads to
// state 6, which also flickers. Both share the step after the switch, and both run it on their
// first frame too.
void player_appear() {
    const uint32_t p = M68kRegs.A0;
    switch (pb(p, pl::kState)) {
    case 0:
        set_pb(p, pl::kState, 2);
        player_stop(p);
        // Sequence 2 is for class 0 with sub-state 0; other cases use sequence 0. The sub-state is
        // cleared on the next line, so the choice has to come first.
        player_anim(p, kAnimAppear, player_class(p) == 0 && pb(p, pl::kSubState) == 0 ? 2 : 0);
        set_pb(p, pl::kSubState, 0);
        if (a5_b(kFreezeByte) == 0) with_record(p, spawn_attack_type28);
        break;
    case 4:
        set_pb(p, pl::kState, 6);
        player_stop(p);
        set_pb(p, pl::kDisplayFlags + 1, 6);
        set_pb(p, pl::kSteady, 1);
        player_anim(p, kAnimAppear, 0);
        [[fallthrough]];
    case 6: {
        const uint8_t flicker = a5_rw(kModeFrames) & 1;
        // Bit 1 is kept and bit 0 follows the frame counter: frame 7 sets it, frame 8 clears it.
        // The other bits are dropped.
        set_pb(p, pl::kDisplayFlags, (pb(p, pl::kDisplayFlags) & 2) | flicker);
        break;
    }
    case 2: break;
    default: return;
    }
    // The step of states 2 and 6.
    player_map_collide(p);
    const bool ended = player_anim_step(p);
    player_voice(p);
    player_keep_in_window(p);
    if (!ended) return;
    player_mode_set(p, kModeControl, 0, 0, 0);
    set_pb(p, pl::kProtect, 100);
    // One word write sets both display bytes, 5 in the first and 2 in the second, which also ends
    // the flicker of state 6.
    set_pw(p, pl::kDisplayFlags, 0x0502);
}

}  // namespace tallowmere
