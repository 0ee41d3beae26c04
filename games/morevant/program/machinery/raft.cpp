/*
 * Takes a raft through its life as a chain of blocking loops, one per phase, each giving up the
 * frame through enemy::next_frame. The parameter picks the opening: the first two variants wait to
 * be boarded, then drift to an end x, circle and sink, while the others stay in loops of their
 * own. The holding, standing and drifting steps come from the raft coupling and share
 * kRaftStanding. The stand test has to run before a move that carries, because it records the
 * offsets the carry uses.
 */
#include "games/morevant/program/machinery/raft.h"

#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/hit_scans.h"
#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/machinery/carried_pieces.h"
#include "games/morevant/program/machinery/raft_coupling.h"
#include "games/morevant/program/motion/direction_steps.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"

namespace morevant {

namespace {

constexpr uint32_t kCentreX = 0x17, kCentreY = 0x1A;

bool standing() { return obj::f(kRaftStanding) != 0; }
uint16_t surface() { return cells::w(kSurfaceLine); }

void motion(uint8_t entry) {
    *reg_a.w = entry;
    xr_obj_set_motion_from_table();
}

// The frames of the waits: until the player stands on it.
void hold_stand_float_until_boarded(void (*hold)()) {
    // The hold comes first so that the stand test records the corrected player position. One frame
    // passes even if he is already standing.
    do {
        enemy::next_frame();
        hold();
        xr_raft_stand_test();
        xr_raft_drift_and_float();
    } while (!standing());
}

[[noreturn]] void drift_whirl_and_go_under();

void first_raft() {
    if (cells::b(kFirstRaftDropped) == 0) {
        // No float step here: the raft hangs where it was placed until it is boarded.
        do {
            enemy::next_frame();
            xr_raft_stand_test();
        } while (!standing());
        cells::b(kFirstRaftDropped) = 1;
        // This count also sets the decoration variant going, which idles while it is 0.
        ++cells::b(kRaftProgress);
        motion(0x1C);
        ++cells::b(kStageEventByte);
        xr_raft_hold_player();
        do {
            enemy::next_frame();
            xr_raft_hold_player();
            xr_raft_stand_test();
            xr_obj_accel_y_and_move();
            xr_raft_carry_if_standing();
            if (obj::w(obj::kVelY) > 0x0600) obj::set_w(obj::kVelY, 0x0600);
        } while (surface() >= obj::w(obj::kY));
        obj::set_w(obj::kY, surface());
        obj::f(obj::kSpawnPoint) = 4;
        *reg_a.w = kLineEffectType;
        xr_spawn_object();
        ++cells::b(kPlayerCarried);
        xr_raft_carry_if_standing();
        xr_obj_activate();
        obj::f(kRaftFrames) = 12;
        for (int i = 0; i < 12; ++i) {
            enemy::next_frame();
            xr_raft_hold_player();
            xr_raft_stand_test();
            xr_raft_drift_and_float();
        }
    } else {
        // A raft that has dropped before goes straight to the surface, with no fall or splash. The
        // stand test still precedes the carry to give it offsets.
        ++cells::b(kStageEventByte);
        obj::set_w(obj::kY, surface());
        xr_raft_stand_test();
        ++cells::b(kPlayerCarried);
        xr_raft_carry_if_standing();
        xr_obj_activate();
    }
    hold_stand_float_until_boarded(xr_raft_hold_player);
    // xr_raft_drift does nothing unless bit 1 of the camera mode is set, so this is what lets the
    // first raft drift.
    cells::b(kCameraFlag) = 2;
    cells::b(kCameraMode) = 2;
}

void drift_whirl_and_go_under() {
    do {
        enemy::next_frame();
        xr_raft_follow_player();
        xr_raft_stand_test();
        xr_raft_set_push_flag();
        xr_raft_drift_and_float();
    } while (obj::w(obj::kX) < obj::w(kRaftEndX));
    xr_raft_whirl_setup();
    for (;;) {
        // The pace is the number of frames spent on one direction step, so a smaller pace turns
        // the raft faster.
        obj::f(kRaftFrames) = obj::f(kRaftPace);
        do {
            enemy::next_frame();
            // The centre follows the surface line, so the circle moves with the water.
            obj::set_w(kCentreY, surface());
            xr_raft_hold_player_unless_jumping();
            xr_raft_stand_test();
            xr_raft_set_push_flag();
            *reg_a.w = obj::f(kRaftRadius);
            *reg_x.w = 0x1C;
            xr_obj_step_by_table_scaled();
            xr_raft_carry_if_standing();
        } while (--obj::f(kRaftFrames) != 0);
        // Starting from 31, the first step gives 32 and shrinks the radius at once; after that it
        // shrinks every 16 steps, hence 1 + 19 * 16 = 305.
        obj::f(kRaftWhirlDirection) = (obj::f(kRaftWhirlDirection) + 1) & 0x3F;
        if ((obj::f(kRaftWhirlDirection) & 0x0F) != 0) continue;
        if (--obj::f(kRaftRadius) == 0) break;
        // The pace falls from 5 to 1 at radius 16, 12, 8 and 4. Radius 0 has left the loop above,
        // so the pace does not reach 0, which the byte countdown would turn into 256 frames.
        if ((obj::f(kRaftRadius) & 3) == 0) --obj::f(kRaftPace);
    }
    enemy::set_params(0x21, 0xBC);
    motion(0x1C);
    obj::f(kRaftFrames) = 0x1E;
    for (int i = 0; i < 0x1E; ++i) {
        enemy::next_frame();
        xr_obj_accel_y_and_move();
    }
    xr_obj_delete_and_exit();
}

[[noreturn]] void bounded_raft() {
    do enemy::next_frame();
    while ((obj::f(obj::kRunFlags) & 0x40) == 0);
    xr_obj_activate();
    // The left bound is where the raft stands when it first comes into view.
    obj::set_w(kRaftStartX, obj::w(obj::kX));
    do {
        enemy::next_frame();
        xr_raft_stand_test();
        xr_raft_drift_and_float();
    } while (!standing());
    for (;;) {
        enemy::next_frame();
        xr_raft_follow_player();
        if (obj::w(kRaftStartX) > obj::w(obj::kX)) {
            obj::set_w(obj::kX, obj::w(kRaftStartX));
        } else if (obj::w(kRaftEndX) >= obj::w(obj::kX)) {
            xr_raft_stand_test();
            xr_raft_set_push_flag();
            xr_raft_drift_and_float();
            continue;
        } else {
            // One past the end keeps the raft in this branch until the player draws it back left.
            // At either bound it can no longer follow, so the player is held instead, and it does
            // not drift.
            obj::set_w(obj::kX, obj::w(kRaftEndX) + 1);
        }
        xr_raft_hold_player_unless_jumping();
        xr_obj_delete_if_flag_clear();
        xr_raft_stand_test();
        xr_raft_set_push_flag();
        xr_raft_float();
    }
}

}  // namespace

void xr_raft_entry() {
    obj::f(kRaftStanding) = 0;
    obj::f(obj::kDrawFlags) = 3;
    enemy::set_params(0x21, 0xBA);
    const uint8_t v = obj::f(obj::kParameter);
    // The offset is cut to a byte; variant 2 reads the word at 0xC8DE.
    obj::set_w(kRaftEndX, cells::rom_w(0, kRaftEnds + static_cast<uint8_t>(2 * v)));
    switch (v) {
        case 0: first_raft(); break;
        case 1:
            xr_obj_activate();
            hold_stand_float_until_boarded(xr_raft_hold_player_unless_jumping);
            break;
        // Neither this nor the default returns, so only variants 0 and 1 reach the whirlpool.
        case 7: xr_raft_decoration();
        default: bounded_raft();
    }
    drift_whirl_and_go_under();
}

// Finds a centre that puts the raft on the rim without a jump. The raft is moved 20 out in
// direction 0, then the two positions are swapped: the moved one becomes the centre and the raft
// goes back. Seen from there the raft lies in direction 32, half of the 64, so 31 is stored for
// the first step to reach it.
void xr_raft_whirl_setup() {
    obj::f(kRaftWhirlDirection) = 0;
    obj::set_w(kCentreX, obj::w(obj::kX));
    obj::set_w(kCentreY, obj::w(obj::kY));
    obj::f(kRaftRadius) = 20;
    *reg_a.w = 20;
    *reg_x.w = 0x1C;
    xr_obj_move_by_table();
    xr_raft_hold_player();
    const uint16_t x = obj::w(obj::kX), y = obj::w(obj::kY);
    obj::set_w(obj::kX, obj::w(kCentreX));
    obj::set_w(obj::kY, obj::w(kCentreY));
    obj::set_w(kCentreX, x);
    obj::set_w(kCentreY, y);
    xr_raft_carry_if_standing();
    obj::f(kRaftWhirlDirection) = 31;
    obj::f(kRaftPace) = 5;
}

void xr_raft_decoration() {
    obj::f(obj::kDrawFlags) = 2;
    enemy::set_params(0x21, 0xAC);
    for (;;) {
        // Until the first raft drops, neither the timer nor the off-screen test runs, so a waiting
        // decoration is not deleted here.
        enemy::next_frame();
        if (cells::b(kRaftProgress) == 0) continue;
        xr_obj_tick_timer();
        xr_obj_delete_if_flag_clear();
    }
}

void xr_obj_frame_tick() { xr_obj_tick_timer(); }

}  // namespace morevant
