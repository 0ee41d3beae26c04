// Flank planes: the start of both variants, the step scripts, the eleven
// states' chain, the dives and further dives, and the rolls.
#include <gtest/gtest.h>

#include "games/vantrel/data/flank_scripts.h"
#include "games/vantrel/program/enemies/flank.h"
#include "games/vantrel/tests/enemy_fixture.h"

namespace {

using namespace vantrel;
using vantrel_test::EnemyTest;

// These tests put a flank plane at a chosen point of its state chain, usually on the last frame of
// a script, and step it once to see which state and script follow. The plane flies four-byte steps
// read through path, with c22 counting the frames left in the current one; the low entry's script
// has shorter steps. Where the script ends, the next choice depends on the ship's position and on
// the side the plane came from. The helper uses row 0 throughout, so flank_step(0) always moves
// the plane placed last.
class FlankTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // Must follow the base set-up, which prepares the play state. The fire stop keeps the
        // plane from shooting, so only its flight is tested.
        enemy_fire_flags = kFireStop;
        player_x = 120;
        player_y = 40;
    }
    static EnemyObject& flank(int x, int y, uint8_t state, uint8_t motion) {
        EnemyObject& o = place(0, 0x01, 0x80, x, y, 6);
        o.state = state;
        o.motion = motion;
        o.speed = 2;
        return o;
    }
    // The plane on the last frame of the script's last step.
    static void at_end(EnemyObject& o, const uint8_t* script) {
        const uint8_t* last = script;
        while (last[4] != 0) last += 4;
        o.path = last;
        o.c22 = 1;
    }
};

TEST_F(FlankTest, TheStartPicksTheSideAndTheVariant) {
    struct Case {
        uint8_t colour, frame;
        int x, y;
        uint8_t heading, code, motion;
        const uint8_t* script;
    };
    // The random byte is 21 (r & 31 = 21).
    const Case cases[] = {
        {0, 4, 239, 128 + 21, 0, 104, 3, kFlankA},
        {0, 0, 1, 128 + 21, 0, 104, 11, kFlankA},
        {1, 4, 239, 8 + 21, 4, 108, 137, kFlankB},
        {1, 0, 1, 8 + 21, 12, 100, 128, kFlankB},
    };
    for (const Case& c : cases) {
        vantrel_test::enemy_state_reset();
        frame_counter = c.frame;
        mix_byte = 0;
        // The pool byte is raised to 21 before use, and the high entry starts at 128 + 21 = 149,
        // the low one at 8 + 21 = 29.
        random_pool[0] = 20;
        EnemyObject& o = place(0, 0x01, 0x80, 0, 0, 6);
        o.colour = c.colour;
        flank_step(0);
        EXPECT_EQ(o.sprite.x, c.x);
        EXPECT_EQ(object_y9(o), c.y);
        EXPECT_EQ(o.heading, c.heading);
        EXPECT_EQ(o.sprite.code, c.code);
        EXPECT_EQ(o.motion, c.motion);
        EXPECT_EQ(o.path.get(), c.script);
        EXPECT_EQ(o.c22, c.script[0]);
        EXPECT_EQ(o.state, 1);
        EXPECT_EQ(counted_game[0], 1);
        if (c.colour == 1) {
            EXPECT_EQ(o.c24, 64);
            EXPECT_EQ(o.speed, 2);
        }
    }
}

TEST_F(FlankTest, AScriptIsMirroredForAPlaneFromTheLeft) {
    for (bool mirrored : {false, true}) {
        EnemyObject& o = flank(120, 150, 1, mirrored ? 11 : 3);
        flank_script_begin(o, kFlankA);  // 30 frames of heading 4, (0, -2)
        // Mirroring turns a heading h into 16 - h and reverses dx: 4 becomes 12, and 30 frames of
        // -2 from 120 end at 180 instead of 60.
        EXPECT_EQ(o.heading, mirrored ? 12 : 4);
        for (int f = 0; f < 30; ++f) EXPECT_EQ(flank_script_step(o), 0);
        EXPECT_EQ(o.sprite.x, mirrored ? 180 : 60);
        EXPECT_EQ(o.heading, mirrored ? 11 : 5);  // the next step's heading, mirrored
        EXPECT_EQ(o.sprite.code, heading_sprite_code(o));
    }
}

TEST_F(FlankTest, AFinishedScriptEndsOrWithRetreatRepeatsItsLastStep) {
    EnemyObject& o = flank(120, 150, 1, 3);
    at_end(o, kFlankA);
    EXPECT_EQ(flank_script_step(o), 1);
    // The same slot as o, placed afresh, so the finished plane leaves nothing behind.
    EnemyObject& r = flank(120, 150, 1, 3);
    at_end(r, kFlankA);
    retreat = 1;
    EXPECT_EQ(flank_script_step(r), 0);
    EXPECT_EQ(r.c22, 10);  // the last step's duration again
    // Longer than two rounds of the 10-frame step, so it has to be loaded again and again without
    // reporting an end.
    for (int f = 0; f < 25; ++f) EXPECT_EQ(flank_script_step(r), 0);
}

TEST_F(FlankTest, TheLowEntryMovesOnlyAcrossTwiceAsFastInRetreat) {
    for (bool in_retreat : {false, true}) {
        retreat = in_retreat ? 1 : 0;
        EnemyObject& o = flank(1, 30, 1, 128);
        o.path = kFlankB;
        o.c22 = kFlankB[0];
        for (int f = 0; f < 10; ++f) flank_step(0);
        // Ten frames at speed 2 give 20, and in retreat the speed counts double.
        EXPECT_EQ(o.sprite.x, 1 + (in_retreat ? 40 : 20));
        EXPECT_EQ(object_y9(o), 30);
    }
    retreat = 0;
    EnemyObject& o = flank(100, 30, 1, 128);
    // Script B has two-byte steps, so at_end, which walks in fours, cannot be used here.
    o.path = kFlankB + 2;  // the last step
    o.c22 = 1;
    flank_step(0);
    EXPECT_EQ(o.path.get(), kFlankC);
    EXPECT_EQ(o.state, 2);
}

TEST_F(FlankTest, AfterScriptCItClimbsThenTakesScriptA) {
    frame_counter = 3;
    EnemyObject& o = flank(100, 120, 2, 0x80);
    at_end(o, kFlankC);
    flank_step(0);  // y 122
    EXPECT_EQ(o.state, 3);
    EXPECT_EQ(o.c22, 4);
    // Climbing it is drawn without the off-playfield test; from 128 up it counts.
    o.sprite.x = 242;
    for (int f = 0; f < 4; ++f) flank_step(0);
    EXPECT_EQ(o.status, 0x01);
    EXPECT_EQ(object_y9(o), 130);
    EXPECT_EQ(o.state, 3);
    EXPECT_EQ(sprite_table[6].x, 242);
    // The heights are 124, 126, 128 and 130, then 132 and 134. The wait of 4 counts from 128 on
    // and so ends on the second of these steps.
    for (int f = 0; f < 2; ++f) flank_step(0);
    EXPECT_EQ(o.state, 4);
    EXPECT_EQ(o.path.get(), kFlankA);
}

TEST_F(FlankTest, ScriptAEndsInADiveWithTheShipLowElseInTheLoop) {
    struct Case {
        uint8_t ship_y;
        uint8_t state;
        const uint8_t* script;
    };
    // 112 is the first height that gives the loop. At 111 the ship is 30 or so ahead, which is
    // near enough for dive E.
    for (const Case c : {Case{111, 9, kFlankE}, Case{112, 5, kFlankD}}) {
        player_y = c.ship_y;
        EnemyObject& o = flank(150, 150, 4, 3);
        at_end(o, kFlankA);
        flank_step(0);
        EXPECT_EQ(o.state, c.state) << int{c.ship_y};
        EXPECT_EQ(o.path.get(), c.script) << int{c.ship_y};
        if (c.state == 5) {
            EXPECT_EQ(o.c21, 2);
        }
    }
}

TEST_F(FlankTest, TheLoopRunsTwiceThenFliesOffOrDives) {
    struct Case {
        const char* what;
        uint8_t ship_x, ship_y, motion;
        int x, y;
        uint8_t state;
        const uint8_t* script;
    };
    const Case cases[] = {
        {"the ship low: fly off", 120, 100, 3, 150, 150, 6, kFlankI},
        {"a plane from the right with the ship to its left: fly off", 100, 150, 3, 150, 150, 6, kFlankI},
        {"a plane from the left with the ship to its right: fly off", 200, 150, 11, 150, 150, 6, kFlankI},
        {"otherwise 240 away: the fly-off as its dive", 250, 150, 3, 10, 150, 7, kFlankI},
        {"otherwise near: the nearest dive", 160, 150, 3, 150, 150, 7, kFlankJ},
        {"otherwise 160 away: a further dive", 250, 150, 3, 90, 150, 7, kFlankFurtherDives[1]},
    };
    for (const Case& c : cases) {
        player_x = c.ship_x;
        player_y = c.ship_y;
        EnemyObject& o = flank(c.x, c.y, 5, c.motion);
        o.c21 = 2;
        at_end(o, kFlankD);
        flank_step(0);
        EXPECT_EQ(o.path.get(), kFlankH) << c.what;
        at_end(o, kFlankH);
        // The step before has moved the plane, and the choice depends on its distance to the ship,
        // so the case's position is put back.
        o.sprite.x = static_cast<uint8_t>(c.x);
        object_set_y9(o, static_cast<unsigned>(c.y));
        flank_step(0);
        EXPECT_EQ(o.state, c.state) << c.what;
        EXPECT_EQ(o.path.get(), c.script) << c.what;
    }
}

TEST_F(FlankTest, FlyingOffItRepeatsScriptKOnceThenHoldsIt) {
    EnemyObject& o = flank(150, 100, 6, 3);
    o.c21 = 2;
    at_end(o, kFlankI);
    flank_step(0);
    EXPECT_EQ(o.path.get(), kFlankK);
    at_end(o, kFlankK);
    flank_step(0);
    // The second end uses up c21. The step is then held for 255 frames instead of a new script
    // being taken.
    EXPECT_EQ(o.c22, 255);
    EXPECT_EQ(o.path.get(), kFlankK);
}

TEST_F(FlankTest, TheDiveComesFromTheDistanceAhead) {
    struct Case {
        const char* what;
        uint8_t motion, ship_x;
        int x;
        const uint8_t* script;
    };
    // Ahead is x minus the ship's x for a plane from the right and the reverse when mirrored. From
    // 176 on, each 16 moves one place along the table: 192 - 176 = 16 gives the second. From 224
    // on it is dive F.
    const Case cases[] = {
        {"the ship behind: dive E", 3, 200, 150, kFlankE},
        {"175 ahead: dive E", 3, 10, 185, kFlankE},
        {"176 ahead: the first of the table", 3, 10, 186, kFlankDives[0]},
        {"208 ahead: the third", 3, 10, 218, kFlankDives[2]},
        {"224 ahead: dive F", 3, 10, 234, kFlankF},
        {"mirrored, 192 ahead: the second", 11, 200, 8, kFlankDives[1]},
        {"mirrored, the ship behind: dive E", 11, 10, 100, kFlankE},
    };
    for (const Case& c : cases) {
        player_x = c.ship_x;
        EnemyObject& o = flank(c.x, 150, 1, c.motion);
        flank_dive_choose(o);
        EXPECT_EQ(o.path.get(), c.script) << c.what;
        EXPECT_EQ(o.state, 9) << c.what;
    }
}

TEST_F(FlankTest, TheRollComesFromTheDistancesAcrossAndUpOrDown) {
    struct Case {
        int across, ship_y;
        const uint8_t* script;
    };
    // The plane at y 100. Rows by the distance across (at most 112), columns
    // by up or down (4 from 128).
    const Case cases[] = {{0, 100, kFlankRolls[0][0]},   {200, 100, kFlankRolls[7][0]}, {0, 255, kFlankRolls[0][4]},
                          {70, 30, kFlankRolls[4][4]},   {70, 68, kFlankRolls[4][2]},   {40, 116, kFlankRolls[2][1]}};
    for (const Case& c : cases) {
        player_y = static_cast<uint8_t>(c.ship_y);
        EnemyObject& o = flank(100, 100, 7, 3);
        flank_roll_choose(o, c.across);
        EXPECT_EQ(o.path.get(), c.script) << c.across << "/" << c.ship_y;
    }
}

TEST_F(FlankTest, AfterADiveItRollsAwayAndTheRollTurnsAFrameEveryTwoFrames) {
    struct Case {
        const char* what;
        uint8_t ship_x, ship_y, motion;
        const uint8_t* script;
    };
    const Case cases[] = {
        {"the ship below, behind a plane from the right: a roll by distance", 200, 40, 3, nullptr},
        {"the ship below, ahead: roll L", 60, 40, 3, kFlankL},
        {"the ship above: roll M", 60, 200, 3, kFlankM},
    };
    for (const Case& c : cases) {
        player_x = c.ship_x;
        player_y = c.ship_y;
        EnemyObject& o = flank(150, 150, 9, c.motion);
        o.heading = 6;
        at_end(o, kFlankE);
        flank_step(0);
        EXPECT_EQ(o.state, 10) << c.what;
        if (c.script != nullptr) {
            EXPECT_EQ(o.path.get(), c.script) << c.what;
        }
        // Keeps the quarter of the old heading and doubles it: 6 & 12 is 4, so the roll starts at
        // 2 * 4 + 16 = 24.
        EXPECT_EQ(o.heading, 2 * (6 & 12) + 16) << c.what;
    }
    // State 10 flies its step backwards and turns the roll.
    EnemyObject& o = flank(150, 150, 10, 3);
    flank_script_begin(o, kFlankL);  // (0, -2) forwards
    // Set after flank_script_begin, which writes the script's own heading.
    o.heading = 24;
    o.c24 = 1;
    std::vector<int> headings;
    for (int f = 0; f < 6; ++f) {
        flank_step(0);
        headings.push_back(o.heading);
    }
    EXPECT_EQ(o.sprite.x, 150 + 12);
    // One below 24 wraps to 31, so the roll runs through eight pictures. With c24 at 1 the first
    // turn comes at once, then one every two frames.
    EXPECT_EQ(headings, (std::vector<int>{31, 31, 30, 30, 29, 29}));
}

TEST_F(FlankTest, TheFurtherDiveEndsInARollHeldAtItsEnd) {
    player_x = 60;  // to the left of a plane from the right: a roll by distance
    player_y = 140;
    EnemyObject& o = flank(150, 150, 7, 3);
    o.heading = 9;
    at_end(o, kFlankJ);
    flank_step(0);
    EXPECT_EQ(o.state, 8);
    // The ship is about 90 across and 10 below: 90 / 16 gives row 5 and 10 / 16 column 0.
    EXPECT_EQ(o.path.get(), kFlankRolls[5][0]);
    // Not doubled here, unlike the roll after dive E: 9 & 12 is 8, which gives 24.
    EXPECT_EQ(o.heading, (9 & 12) + 16);
    EnemyObject& l = flank(150, 150, 7, 3);
    player_x = 200;
    at_end(l, kFlankJ);
    flank_step(0);
    // The sides are the other way round from state 9: here the ship behind the plane gives roll L,
    // and the ship ahead a roll by distance.
    EXPECT_EQ(l.path.get(), kFlankL);
    at_end(l, kFlankL);
    flank_step(0);
    EXPECT_EQ(l.c22, 255);
    EXPECT_EQ(l.state, 8);
}

}  // namespace
