// Wave groups B and C through their runners: B's start, wait and path to its
// removal; C's fly-in window, hover time, aim on its own frame and dive; the
// explosion and the squad-bonus explosion.
#include <gtest/gtest.h>

#include "games/pellam/program/enemies/enemy_paths.h"
#include "games/pellam/program/enemies/group_runner.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/tests/enemy_fixture.h"
#include "games/pellam/tests/program_fixture.h"

namespace {

using namespace pellam;
using pellam_test::action_of;
using pellam_test::machine_after_reset;
using pellam_test::place_member;
using pellam_test::run_frame;
using pellam_test::screen_x_of;

// Runs group B and C records through their own runners and checks timing, headings, targets and
// the live counts. A test sets camera and scroll mode with start_at(), places a record, and steps
// run_frame() until a field changes or a frame limit is reached. Later stages are reached by
// letting the start frame run and then writing state, action or path fields by hand; done the
// other way round, the start action would not have run. Both groups read the shared camera, and
// group C also reads the frame counter, the aggression value and the player craft.
void start_at(uint16_t camera, uint8_t scroll_mode) {
    machine_after_reset();
    set_be16(mem.camera_x, camera);
    mem.scroll_mode = scroll_mode;
}

// Returns a pointer into machine memory, so a test sees what the runner writes through the same
// pointer. The slot must lie inside the group.
uint8_t* b(int slot) { return mem.wave_b + slot * kObjectRecordSize; }
uint8_t* c(int slot) { return mem.wave_c + slot * kObjectRecordSize; }

TEST(PellamWaveB, TimerZeroIsLiveInItsStartFrame) {
    start_at(0x2000, 1);
    uint8_t* r = place_member(b(0), 0x20F8, 0x80, 0);
    // With timer 0 there is no waiting frame: one run takes the record from placed to live, at
    // step 0 of action 1 and with its first heading loaded.
    run_frame(tr_run_wave_b);
    EXPECT_EQ(r[obj::kState], 1);
    EXPECT_EQ(action_of(r), 0x0100);
    EXPECT_EQ(r[obj::kHeading], 10);
    EXPECT_EQ(mem.live_b, 1);
    // The first entry has been read; heading 10 holds while its 8 frames run
    // down, and the ninth flying frame reads heading 9.
    for (int f = 1; f <= 9; ++f) {
        run_frame(tr_run_wave_b);
        EXPECT_EQ(r[obj::kHeading], f < 9 ? 10 : 9) << f;
    }
}

TEST(PellamWaveB, WaitCountsFramesAndDriftsWhileScrolling) {
    for (uint8_t mode : {0, 1}) {
        start_at(0x2000, mode);
        uint8_t* r = place_member(b(2), 0x20F8, 0x80, 5);
        int frames = 0;
        while (r[obj::kState] != 1 && frames < 50) {
            run_frame(tr_run_wave_b);
            ++frames;
        }
        EXPECT_EQ(frames, 6) << "5 frames of waiting, live on the sixth";
        const uint32_t x = uint32_t{be16(r + obj::kX)} << 8 | r[obj::kXFrac];
        // Five of the six frames drift while scrolling: 5 times 141 is 705, or 2 pixels and
        // 193/256. With the scroll held X keeps its placed value to the last fraction bit.
        EXPECT_EQ(x, (0x20F8u << 8) + (mode == 0 ? 5 * 141 : 0)) << int(mode);
    }
}

// The frame that reads the end entry still moves the member; it vanishes on
// the next frame and is freed on the one after.
TEST(PellamWaveB, PathEndRemovesTheMember) {
    start_at(0x2000, 1);
    uint8_t* r = place_member(b(0), 0x2080, 0x80, 0);
    run_frame(tr_run_wave_b);
    // Points the member at the last path entry, at two bytes an entry, and the zero delay makes
    // the next frame read it. This reaches the end of the path without flying all of it.
    set_ref_field(r + obj::kWavePath, kWaveBPathTable[0] + 2 * (kWaveBPathEntries - 1));
    r[obj::kWavePathDelay] = 0;
    r[obj::kHeading] = 9;
    const uint16_t x = be16(r + obj::kX);
    run_frame(tr_run_wave_b);
    // The move still uses the old heading 9, although the same frame has put 255 in the heading
    // field.
    EXPECT_EQ(be16(r + obj::kX), x - 2) << "heading 9: two pixels towards smaller X";
    EXPECT_EQ(r[obj::kHeading], 255);
    EXPECT_EQ(action_of(r), 0x0202);
    run_frame(tr_run_wave_b);
    EXPECT_EQ(r[obj::kState], 255);
    // A vanished member still counts as live; the count drops to 0 in the frame that frees the
    // record.
    EXPECT_EQ(mem.live_b, 1);
    run_frame(tr_run_wave_b);
    EXPECT_EQ(r[obj::kState], 0);
    EXPECT_EQ(action_of(r), 0x0000);
    EXPECT_EQ(mem.live_b, 0);
}

TEST(PellamWaveB, FlyingThePathUntilItLeaves) {
    start_at(0x2000, 0);
    uint8_t* r = place_member(b(0), 0x20F8, 0x80, 0);
    int frames = 0, vanished_at = -1;
    while (r[obj::kState] != 0 && frames < 1000) {
        run_frame(tr_run_wave_b);
        ++frames;
        if (r[obj::kState] == 255 && vanished_at < 0) vanished_at = frames;
    }
    EXPECT_EQ(r[obj::kState], 0);
    // State 255 lasts exactly one frame before the record is freed, here after a full flight with
    // the scroll running.
    EXPECT_EQ(vanished_at, frames - 1);
    EXPECT_EQ(mem.live_b, 0);
}

TEST(PellamWaveB, ExplosionAndSquadBonus) {
    // Two entry steps of the same action, for the plain and the squad-bonus explosion. Both must
    // take the same time: 1 + 32 + 1 + 1 = 35 frames.
    for (uint16_t action : {0x0200, 0x0204}) {
        start_at(0x2000, 1);
        uint8_t* r = place_member(b(1), 0x2080, 0x80, 0);
        run_frame(tr_run_wave_b);
        r[obj::kState] = 2;
        set_be16(r + obj::kAction, action);
        int frames = 0;
        while (r[obj::kState] != 0 && frames < 100) {
            run_frame(tr_run_wave_b);
            ++frames;
        }
        EXPECT_EQ(frames, 35) << "start, 32 counting frames, vanish, free";
        EXPECT_EQ(mem.live_b, 0);
    }
}

TEST(PellamWaveC, FlyInStopsWithinFourPixelsOfItsGoal) {
    for (uint16_t goal : {0x0050, 0x0090, 0x00D0, 0x0020}) {
        start_at(0x3000, 1);
        uint8_t* r = place_member(c(0), 0x30F8, 0x80, 0, 9);
        set_be16(r + obj::kGoalX, goal);
        int frames = 0;
        // Looks at the action byte alone, so the loop passes through the start and fly-in actions
        // whatever their step and stops at the hover action.
        while (r[obj::kAction] < 2 && frames < 300) {
            run_frame(tr_run_wave_c);
            ++frames;
        }
        // The goal is a screen position, so it is compared with screen X and not with the world X
        // in the record. The difference is signed, because the member may stop on either side.
        const int d = int(goal) - int(screen_x_of(r));
        EXPECT_LE(d, 4) << goal;
        EXPECT_GE(d, -4) << goal;
        EXPECT_EQ(action_of(r), 0x0200);
        EXPECT_EQ(mem.live_c, 1);
    }
}

TEST(PellamWaveC, HoverTimeShrinksWithAggression) {
    const struct {
        uint8_t aggression_high;
        // The time is 240 less 24 for each unit of bits 4 and 5: 0x20 gives 2, so 240 - 48 = 192.
        // The low four bits do not matter, as 0x30 and 0x3E agree, and 0x40 has both bits clear
        // and is back at 240.
        int frames;
    } cases[] = {{0x00, 240}, {0x0F, 240}, {0x10, 216}, {0x20, 192}, {0x30, 168}, {0x3E, 168}, {0x40, 240}};
    for (const auto& k : cases) {
        start_at(0x3000, 1);
        uint8_t* r = place_member(c(1), 0x3080, 0x80, 0, 9);
        run_frame(tr_run_wave_c);
        r[obj::kState] = 1;
        set_be16(r + obj::kAction, 0x0200);
        // Set before the hover start frame, so that the value is there when the hover begins. That
        // frame is not part of the count below.
        mem.aggression[0] = k.aggression_high;
        run_frame(tr_run_wave_c);  // hover start
        const uint16_t x = be16(r + obj::kX);
        int frames = 0;
        while (action_of(r) == 0x0201 && frames < 400) {
            run_frame(tr_run_wave_c);
            ++frames;
        }
        EXPECT_EQ(frames, k.frames) << std::hex << int(k.aggression_high);
        EXPECT_EQ(be16(r + obj::kX), x) << "heading 0 is still while the scroll is held";
    }
}

TEST(PellamWaveC, AimsOnItsOwnFrameAndDives) {
    start_at(0x3000, 1);
    // State 1 makes player one's craft a target. It stands 96 pixels away from the member in both
    // X and Y, on the diagonal.
    mem.craft_p1[obj::kState] = 1;
    set_be16(mem.craft_p1 + obj::kX, 0x3020);
    mem.craft_p1[obj::kY] = 0x20;
    uint8_t* r = place_member(c(0), 0x3080, 0x80, 0, 9);
    run_frame(tr_run_wave_c);
    r[obj::kState] = 1;
    set_be16(r + obj::kAction, 0x0202);
    // Slot 0 runs with work0 = 4: it aims when (3 + frame low byte) AND 7 is 0.
    set_be16(mem.frame_count, 0x0100);
    int frames = 0;
    while (action_of(r) == 0x0202 && frames < 20) {
        run_frame(tr_run_wave_c);
        ++frames;
    }
    // The low byte goes 1, 2, 3, 4, 5 because the counter advances before the group runs; 5 is the
    // first with (3 + 5) AND 7 equal to 0.
    EXPECT_EQ(mem.frame_count[1], 5);
    EXPECT_EQ(ref_field(r + obj::kTarget), mem.craft_p1);
    EXPECT_EQ(r[obj::kHeading], 7) << "the craft is at smaller X and Y: quadrant 3, class 2";
    EXPECT_EQ(r[obj::kTimer], 24);
    EXPECT_EQ(action_of(r), 0x0203);

    // Diving down-left it leaves through the bottom (Y 248 and more).
    frames = 0;
    while (r[obj::kState] != 0 && frames < 300) {
        run_frame(tr_run_wave_c);
        ++frames;
    }
    EXPECT_EQ(r[obj::kState], 0);
    EXPECT_EQ(mem.live_c, 0);
}

TEST(PellamWaveC, AimsAtPlayerOneWhenNoCraftIsLeft) {
    start_at(0x3000, 1);
    uint8_t* r = place_member(c(3), 0x3080, 0x80, 0, 9);
    run_frame(tr_run_wave_c);
    r[obj::kState] = 1;
    set_be16(r + obj::kAction, 0x0202);
    // Eight frames pass through all values of the frame counter AND 7, so the member gets its
    // aiming frame whatever its slot and the starting count. With no craft set live, the target
    // must still be a real record.
    for (int f = 0; f < 8; ++f) run_frame(tr_run_wave_c);
    EXPECT_EQ(ref_field(r + obj::kTarget), mem.craft_p1);
    EXPECT_EQ(action_of(r), 0x0203);
}

}  // namespace
