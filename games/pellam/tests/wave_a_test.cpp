// Wave group A through its runner: start, wait, enter, the three movement
// patterns, leaving, the explosion and the damaged look; and the runner's
// dispatch rules that every group shares.
#include <gtest/gtest.h>

#include <vector>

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

// Drives group A records frame by frame through tr_run_wave_a and checks the fields the runner
// leaves in them. A test resets the machine with start_at(), fills a record, and calls run_frame()
// until a state or action changes, with a frame limit so that a stuck member fails instead of
// hanging. Some tests let the start action run first and then overwrite state and action to jump
// to a later stage. The action word holds the action in its high byte and the step in its low
// byte, so 0x0201 is action 2, step 1.
uint8_t* member(int slot) { return mem.wave_a + slot * kObjectRecordSize; }

// Scroll mode 0 lets the background scroll, and waiting members drift with it; modes 1 and 2 hold
// it. Tests that measure a member's own movement use mode 1, so that no drift is added to X.
void start_at(uint16_t camera, uint8_t scroll_mode) {
    machine_after_reset();
    set_be16(mem.camera_x, camera);
    mem.scroll_mode = scroll_mode;
}

TEST(PellamWaveA, StartWaitsAtTheRightEdge) {
    start_at(0x1000, 1);
    uint8_t* r = place_member(member(0), 0, 0x60, 2, 3);
    run_frame(tr_run_wave_a);
    EXPECT_EQ(r[obj::kState], 0x82) << "a waiting member can neither be hit nor hurt";
    EXPECT_EQ(r[obj::kHits], 5);
    // The record was placed with X 0; the start action itself puts the member 0xF8 (248) pixels
    // right of the camera.
    EXPECT_EQ(be16(r + obj::kX), 0x10F8);
    EXPECT_EQ(mem.live_a, 1);
    EXPECT_EQ(action_of(r), 0x0100);
    EXPECT_EQ(r[obj::kSpriteCode], 0x8F);

    // The timer counts 32-frame periods of the frame counter: 2 periods
    // reach 0 at frame 64; the next frame ends the wait, the one after enters.
    int frames = 1;
    // The count begins at 1 because the start frame above has already run.
    while (action_of(r) == 0x0100 && frames < 200) {
        run_frame(tr_run_wave_a);
        ++frames;
    }
    EXPECT_EQ(frames, 65);
    EXPECT_EQ(be16(r + obj::kX), 0x10F8) << "no drift while the scroll is held";
}

TEST(PellamWaveA, NeighboursSpinOutOfStep) {
    start_at(0x1000, 1);
    for (int s = 0; s < 5; ++s) place_member(member(s), 0, 0x60, 5);
    run_frame(tr_run_wave_a);
    // Slot s runs with work0 = 16 - s and starts at frame (work0 AND 3).
    const uint8_t codes[5] = {0x8F, 0x8C, 0x8D, 0x8E, 0x8F};
    // The code after one frame is 0x8F less the start frame. Slot 1 has work0 15, and 15 AND 3 is
    // 3, so it shows 0x8C; slot 4 has work0 12, which gives 0 and the same 0x8F as slot 0.
    for (int s = 0; s < 5; ++s) EXPECT_EQ(member(s)[obj::kSpriteCode], codes[s]) << s;
    EXPECT_EQ(mem.live_a, 5);
}

TEST(PellamWaveA, WaitingMemberDriftsOnlyWhileScrolling) {
    for (uint8_t mode : {0, 1, 2}) {
        start_at(0x0800, mode);
        uint8_t* r = place_member(member(0), 0, 0x60, 1);
        for (int f = 0; f < 10; ++f) run_frame(tr_run_wave_a);
        // X and its fraction byte are joined into one number in 1/256 pixels. Ten frames at 141
        // add 1410, which is 5 pixels and 130/256, so a check of whole pixels alone would miss
        // small errors in the speed.
        const uint32_t x = uint32_t{be16(r + obj::kX)} << 8 | r[obj::kXFrac];
        EXPECT_EQ(x, (0x08F8u << 8) + (mode == 0 ? 10 * 141 : 0)) << int(mode);
    }
}

TEST(PellamWaveA, EnteringLeadsToTheNextAction) {
    // Values 0 to 2 of the next-action field lead to the three movement patterns, actions 2 to 4;
    // value 3 leads to action word 0.
    const uint16_t expect[4] = {0x0200, 0x0300, 0x0400, 0x0000};
    for (uint8_t next = 0; next < 4; ++next) {
        start_at(0x1000, 1);
        uint8_t* r = place_member(member(0), 0, 0x60, 0, 3);
        r[obj::kNextAction] = next;
        run_frame(tr_run_wave_a);  // start; timer 0 ends the wait at once
        EXPECT_EQ(action_of(r), 0x0101);
        int frames = 0;
        // State 1 marks the member as live. It must not come before screen X is below 246: after
        // five frames X is 246.125, after six 245.75.
        while (r[obj::kState] != 1 && frames < 100) {
            EXPECT_GE(screen_x_of(r), 246);
            run_frame(tr_run_wave_a);
            ++frames;
        }
        EXPECT_LT(screen_x_of(r), 246);
        EXPECT_EQ(frames, 6) << "0.375 pixel a frame from 248 to below 246";
        EXPECT_EQ(action_of(r), expect[next]) << int(next);
    }
}

TEST(PellamWaveA, ZigZagTurnsAndLeavesWithoutExplosion) {
    start_at(0x1000, 1);
    uint8_t* r = place_member(member(0), 0, 0x60, 0, 3);
    r[obj::kNextAction] = 2;
    std::vector<int> legs;
    uint16_t turn = 0;
    uint8_t heading = 0;
    bool exploded = false;
    int frames = 0;
    while (r[obj::kState] != 0 && frames < 5000) {
        run_frame(tr_run_wave_a);
        ++frames;
        // A change of heading ends one leg and starts the next. The first heading seen just sets
        // the starting X, because no leg came before it, and the last leg is not recorded because
        // the member leaves before turning again.
        if (r[obj::kAction] == 4 && r[obj::kHeading] != heading) {
            if (heading != 0) legs.push_back(int(be16(r + obj::kX)) - int(turn));
            heading = r[obj::kHeading];
            turn = be16(r + obj::kX);
        }
        if (action_of(r) == 0x0500 || action_of(r) == 0x0501) exploded = true;
    }
    ASSERT_GE(legs.size(), 4u);
    // Even legs go 49 pixels towards smaller X and odd legs come back 25, so a pair gains 24
    // pixels to the left and the member does leave in the end.
    for (size_t i = 0; i < legs.size(); ++i) EXPECT_EQ(legs[i], i % 2 == 0 ? -49 : 25) << i;
    EXPECT_EQ(r[obj::kState], 0);
    EXPECT_FALSE(exploded);
    EXPECT_EQ(mem.live_a, 0);
}

TEST(PellamWaveA, ExplosionShowsThe32FramesThenFrees) {
    for (uint8_t owner : {0, 1}) {
        start_at(0x1000, 1);
        uint8_t* r = place_member(member(3), 0, 0x60, 0);
        run_frame(tr_run_wave_a);
        // The explosion is entered by hand, with state 2 and step 0 of action 5, as the start
        // action would otherwise have to be followed by a real hit.
        r[obj::kState] = 2;
        set_be16(r + obj::kAction, 0x0500);
        r[obj::kOwner] = owner;
        int frames = 0;
        while (r[obj::kState] != 0 && frames < 100) {
            run_frame(tr_run_wave_a);
            ++frames;
            if (r[obj::kState] != 0) {
                EXPECT_EQ(r[obj::kAction], 5);
            }
        }
        EXPECT_EQ(frames, 34);  // start, 32 counting frames, free
        // Freeing the record leaves its sprite fields alone, so the last explosion code and the
        // owner's attribute can still be read here.
        EXPECT_EQ(r[obj::kSpriteCode], 0x31);
        EXPECT_EQ(r[obj::kSpriteAttr], owner ? 0xC3 : 0xC4);
        EXPECT_EQ(mem.live_a, 0);
    }
}

TEST(PellamWaveA, LastHitPointTakesTheDamagedLook) {
    const struct {
        uint16_t action;
        bool damaged;
    } cases[] = {{0x0201, true}, {0x0401, true}, {0xFF01, false}};
    for (const auto& c : cases) {
        start_at(0x1000, 1);
        uint8_t* r = place_member(member(0), 0, 0x60, 0);
        run_frame(tr_run_wave_a);
        const uint8_t code = r[obj::kSpriteCode];
        r[obj::kState] = 1;
        set_be16(r + obj::kAction, c.action);
        set_be16(r + obj::kX, 0x1080);
        // The flag alone brings on the damaged look; the hit count is not touched. Actions 2 and 4
        // use the flag up, while the destroyed action ignores it and keeps the old sprite code.
        r[obj::kFlag3] = 1;
        run_frame(tr_run_wave_a);
        EXPECT_EQ(r[obj::kFlag3], c.damaged ? 0 : 1) << std::hex << c.action;
        if (c.damaged) {
            EXPECT_GE(r[obj::kSpriteCode], 0x90);
            EXPECT_LE(r[obj::kSpriteCode], 0x97);
            // The flag is already 0 by now, so these two frames show that the look does not depend
            // on it staying set.
            run_frame(tr_run_wave_a);
            run_frame(tr_run_wave_a);
            EXPECT_GE(r[obj::kSpriteCode], 0x90) << "the damaged look stays";
        } else {
            EXPECT_EQ(r[obj::kSpriteCode], code);
        }
    }
}

// The runner's rules: any non-zero state runs; action 255 runs the shared
// destroyed action; an action or step outside the tables (damaged records)
// runs nothing; the clear sweep follows every action.
TEST(PellamGroupRunner, DispatchRules) {
    struct Case {
        const char* name;
        uint8_t state;
        uint16_t action;
        uint8_t clear;
        uint8_t state_after;
        uint16_t action_after;
    };
    // The last row proves the order. If the sweep came before the action, the destroyed action
    // would run in the same frame and leave state 0x40 and 0xFF01; instead the record keeps state
    // 1 and waits at 0xFF00.
    const Case cases[] = {
        {"free record", 0, 0x0201, 0, 0, 0x0201},
        {"destroyed action", 2, 0xFF00, 0, 0x40, 0xFF01},
        {"destroyed, waiting step", 0x40, 0xFF01, 0, 0x40, 0xFF01},
        {"action outside the table", 1, 0x2000, 0, 1, 0x2000},
        {"action 0x7F", 1, 0x7F00, 0, 1, 0x7F00},
        {"step outside the action", 1, 0x0205, 0, 1, 0x0205},
        {"clear sweep", 1, 0x2000, 1, 1, 0xFF00},
    };
    for (const Case& c : cases) {
        start_at(0x1000, 1);
        uint8_t* r = member(5);
        r[obj::kState] = c.state;
        set_be16(r + obj::kAction, c.action);
        set_be16(r + obj::kX, 0x1060);
        mem.clear_request = c.clear;
        run_frame(tr_run_wave_a);
        EXPECT_EQ(r[obj::kState], c.state_after) << c.name;
        EXPECT_EQ(action_of(r), c.action_after) << c.name;
        // None of these rows runs a movement step, so X must stay as placed, even for the record
        // whose state is 0.
        EXPECT_EQ(be16(r + obj::kX), 0x1060) << c.name;
    }
    // The loop count counts down to 0 over the sixteen records.
    EXPECT_EQ(mem.work[0], 0);
}

}  // namespace
