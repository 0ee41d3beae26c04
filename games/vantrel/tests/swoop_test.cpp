// Swooping planes: their starts, the swing chosen by distance and quadrant,
// the runs by heading, the timed run and the roll.
#include <gtest/gtest.h>

#include "games/vantrel/data/enemy_paths.h"
#include "games/vantrel/program/enemies/path_planes.h"
#include "games/vantrel/program/enemies/swoop.h"
#include "games/vantrel/tests/enemy_fixture.h"

namespace {

using namespace vantrel;
using vantrel_test::EnemyTest;

// The family number sits in the top two bits, here 1. The lower bits are left for flags, which the
// tests add with an OR: 0x08 for a timed run, 0x10 for a roller.
constexpr uint8_t kSwoop = 0x40;

class SwoopTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        enemy_fire_flags = kFireStop;
    }
    // A plane in flight without going through swoop_start. The speed of 2 is what the positions in
    // the tests rest on. y9 may go beyond 255, as in 256 + 176, and it grows upward. Each call
    // uses object 0 and sprite entry 6 again, so a test follows one plane at a time.
    static EnemyObject& plane(int x, int y9, uint8_t heading, uint8_t motion, uint8_t family = kSwoop) {
        EnemyObject& o = place(0, 0x01, family, x, y9, 6);
        o.heading = heading;
        o.motion = motion;
        o.state = 2;
        o.speed = 2;
        o.path_type = 3;
        o.path = kPathTable[3] + 1;
        return o;
    }
    // The plane's running script is one of the pair's.
    static bool from_pair(const EnemyObject& o, int pair) {
        // The pointer is compared two bytes past a script's start, so this holds just after a
        // choice and not later in the swing. Either script of the pair will do: the side of the
        // turn is not checked.
        return o.script.get() == kTurnPairs[pair][0] + 2 || o.script.get() == kTurnPairs[pair][1] + 2;
    }
};

// path_id, r and colour go in; the rest is what swoop_start must leave, with step compared to c22.
struct StartCase {
    uint8_t path_id, r, colour;
    int x;
    uint8_t heading, step;
    bool timed, roller;
};

// Only r 3 gives a timed run, and colour 1 makes a roller only together with it: H has colour 1
// too but r 1, and stays an ordinary plane.
const StartCase kStartCases[] = {
    {3, 0, 0, 1, 8, 0, false, false},    // A
    {3, 1, 0, 239, 4, 5, false, false},  // D
    {3, 2, 0, 239, 0, 3, false, false},  // B
    {3, 3, 0, 239, 4, 5, true, false},   // C
    {3, 3, 1, 239, 4, 5, true, true},    // C, colour 1: a roller
    {4, 0, 1, 239, 8, 1, false, false},  // H
    {4, 1, 0, 1, 12, 4, false, false},   // E
    {4, 2, 0, 1, 0, 2, false, false},    // G
    {4, 3, 1, 1, 12, 4, true, true},     // F, colour 1: a roller
};

class SwoopStart : public SwoopTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(SwoopStart, TakesTheSideStartOfItsPathTypeAndRandomByte) {
    const StartCase& c = GetParam();
    EnemyObject& o = place(0, 0x01, kSwoop, 0, 0, 6);
    o.path_id = c.path_id;
    o.colour = c.colour;
    // The stored byte is one below the wanted remainder: r 0 stores 27 and r 3 stores 30. The 28
    // added is a multiple of 4, so it leaves the remainder alone and keeps r 0 from going below
    // zero.
    random_pool[0] = static_cast<uint8_t>(c.r - 1 + 4 * 7);  // r & 3 is what counts
    swoop_start(0);
    EXPECT_EQ(o.sprite.x, c.x);
    EXPECT_EQ(o.heading, c.heading);
    EXPECT_EQ(o.c22, c.step);
    EXPECT_EQ((o.family & 0x08) != 0, c.timed);
    EXPECT_EQ((o.family & 0x10) != 0, c.roller);
    EXPECT_EQ(o.state, 1);
    EXPECT_EQ(counted_game[0], 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, SwoopStart, ::testing::ValuesIn(kStartCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

struct AimCase {
    const char* what;
    int x, y9;
    uint8_t motion;
    uint8_t choice;
    int pair;
};

// The ship at (100, 40), its middle at 108. Flying down (quadrant 2) with the
// ship below and to the right is flying toward it.
const AimCase kAimCases[] = {
    {"flying away: near whatever the distance", 60, 200, 0x01, 0, kNearPair},
    {"120 lines or more: far", 60, 160, 0x02, 8, kFarPair},
    {"below the bottom edge, 120 below the ship: far", 60, 256 + 176, 0x00, 8, kFarPair},
    {"55 lines or less: near", 60, 95, 0x02, 0, kNearPair},
    {"80 up, 48 across: choice 3", 60, 120, 0x02, 3, 3 + 6},
    {"60 up, 96 across: choice 5", 12, 100, 0x02, 5, 5 + 6},
    {"100 up, 104 across: choice 7", 4, 140, 0x02, 7, 7 + 6},
    {"120 across or more: far", 230, 100, 0x01, 8, kFarPair},
    {"a turn still running: choice 0 with the far pair", 60, 120, 0x06, 0, kFarPair},
};

class SwoopAim : public SwoopTest, public ::testing::WithParamInterface<AimCase> {};

TEST_P(SwoopAim, ChoosesTheSwingByDistanceAndQuadrant) {
    const AimCase& c = GetParam();
    EnemyObject& o = plane(c.x, c.y9, 8, c.motion);
    swoop_aim(o);
    EXPECT_EQ(o.b36, c.choice) << c.what;
    EXPECT_TRUE(from_pair(o, c.pair)) << c.what;
    // Bit 2 of motion says that a swing is running; the loops below wait on it.
    EXPECT_EQ(o.motion & 0x04, 0x04) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, SwoopAim, ::testing::ValuesIn(kAimCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(SwoopTest, FlyingDownCountsTheRunAndAims) {
    EnemyObject& o = plane(60, 200, 8, 0x02);
    swoop_fly(o);
    EXPECT_EQ(o.c21, 1);
    EXPECT_EQ(o.b36, 8);
    EXPECT_TRUE(from_pair(o, kFarPair));
}

TEST_F(SwoopTest, FlyingUpItClimbsTo128ThenTakesTheNextSegmentOrTheNearPair) {
    EnemyObject& o = plane(60, 120, 0, 0x03);
    // A choice other than the expected 8, so that the climb's end is seen to change it. Here 8
    // comes with the near pair, unlike in swoop_aim, so b36 alone does not tell which pair is
    // flown.
    o.b36 = 4;
    int frames = 0;
    while ((o.motion & 0x04) == 0 && frames < 20) {
        swoop_fly(o);
        ++frames;
    }
    EXPECT_EQ(frames, 5);  // 122, 124, 126, 128, then the choice
    EXPECT_EQ(object_y9(o), 130);  // and the swing's first step
    EXPECT_EQ(o.b36, 8);
    EXPECT_TRUE(from_pair(o, kNearPair));
    // With retreat it climbs on and leaves at the top.
    EnemyObject& r = plane(60, 250, 0, 0x03);
    retreat = 1;
    // From 250 at two lines a frame the plane reaches 258 in four frames; it must be gone by then.
    for (int f = 0; f < 4 && r.status != 0; ++f) swoop_fly(r);
    EXPECT_EQ(r.status, 0);
}

TEST_F(SwoopTest, ARunTowardASideEdgeChoosesByTheRoomLeft) {
    struct Case {
        const char* what;
        uint8_t heading, motion;
        int x;
        uint8_t choice;
        int pair;
    };
    // The room on the left is counted to x 16 and on the right to x 224: 216 - 16 is 200, and 224
    // - 10 is 214. At x 10 on the left and 230 on the right that point is already passed, so the
    // near pair is taken.
    const Case cases[] = {
        {"left with little room: near", 4, 0x01, 100, 0, kNearPair},
        {"left at the edge: near", 4, 0x01, 10, 0, kNearPair},
        {"left with 200 to go: choice 5", 4, 0x01, 216, 5, 5 + 6},
        {"mirrored, right with 214 to go: choice 6", 12, 0x08, 10, 6, 6 + 6},
        {"mirrored, right past 224: near", 12, 0x08, 230, 0, kNearPair},
        {"a run away from the edge keeps its choice", 12, 0x00, 100, 2, 2 + 6},
    };
    for (const Case& c : cases) {
        EnemyObject& o = plane(c.x, 150, c.heading, c.motion);
        // No other case expects 2, so it survives only in the run that keeps its choice.
        o.b36 = 2;
        swoop_fly(o);
        EXPECT_EQ(o.b36, c.choice) << c.what;
        EXPECT_TRUE(from_pair(o, c.pair)) << c.what;
    }
    // The same place and heading as the case that took choice 5 above; retreat alone turns it into
    // the far pair.
    EnemyObject& r = plane(216, 150, 4, 0x01);
    retreat = 1;
    swoop_fly(r);
    EXPECT_EQ(r.b36, 8);
    EXPECT_TRUE(from_pair(r, kFarPair));
}

TEST_F(SwoopTest, ASwingThatEndsHeadingDownIsOnTarget) {
    EnemyObject& o = plane(120, 150, 0, 0x03);  // flying up
    swoop_script(o, 4);                         // a half turn onto heading 8
    int frames = 0;
    // The bound makes a swing that never ends fail at the assertion below instead of hanging the
    // test.
    while ((o.motion & 0x04) != 0 && frames < 100) {
        swoop_fly(o);
        ++frames;
    }
    ASSERT_LT(frames, 100);
    EXPECT_EQ(o.heading, 8);
    // The low three bits of the family hold this mark apart from the timed and roller flags above
    // them.
    EXPECT_EQ(o.family & 0x07, 0x04);
    EXPECT_EQ(o.motion & 3, 2);  // its run: down
}

TEST_F(SwoopTest, ATimedRunFliesStraightForItsFrames) {
    EnemyObject& o = plane(239, 150, 4, 0x01, kSwoop | 0x08);
    // Three frames at speed 2 take x from 239 to 233. The third one clears the timed flag but does
    // not start a swing yet; that is left to the fourth call.
    o.c25 = 3;
    for (int f = 0; f < 3; ++f) swoop_fly(o);
    EXPECT_EQ(o.sprite.x, 233);
    EXPECT_EQ(o.family & 0x08, 0);
    EXPECT_EQ(o.motion & 0x04, 0);
    swoop_fly(o);  // now a run toward the left edge: a swing
    EXPECT_EQ(o.motion & 0x04, 0x04);
}

TEST_F(SwoopTest, ARollerRollsAcrossAFrameEveryFourFramesAndLeavesWithoutCounting) {
    // Any start other than 0 would do: the count must still be 2 after both departures below.
    live_enemy_count = 2;
    EnemyObject& o = plane(239, 150, 4, 0x01, kSwoop | 0x10 | 0x08);
    swoop_fly(o);
    EXPECT_EQ(o.heading, 24);  // 2 x (4 & 12) + 16
    EXPECT_EQ(o.family & 0x08, 0);
    std::vector<int> headings;
    for (int f = 0; f < 16; ++f) {
        swoop_fly(o);
        headings.push_back(o.heading);
    }
    // The first call above already showed heading 24, so its four frames are that one and three
    // here; each later heading lasts four.
    EXPECT_EQ(headings, (std::vector<int>{24, 24, 24, 25, 25, 25, 25, 26, 26, 26, 26, 27, 27, 27, 27, 28}));
    // The roll does not slow the plane: 17 calls so far at speed 2 make 34, so x is 205.
    EXPECT_EQ(o.sprite.x, 239 - 2 * 17);
    EXPECT_EQ(sprite_table[6].code, heading_sprite_code(o));
    // At frame 7 of its group the roll turns a quarter: motion bit 4, heading 12.
    o.heading = 31;
    // The frame's count is at its last step, so the very next call must go on from heading 31, the
    // last of the eight from 24 to 31.
    o.c24 = 1;
    swoop_fly(o);
    EXPECT_EQ(o.heading, 12);
    EXPECT_EQ(o.motion & 0x10, 0x10);
    // It goes at the side edge without touching the live count.
    o.sprite.x = 1;
    // With x at 1 and a speed of 2, this step takes it over the left edge. Its sprite entry is
    // given back, but the live count is not lowered.
    swoop_fly(o);
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(live_enemy_count, 2);
    EXPECT_FALSE(entry_taken(6));
    // And at once below the bottom edge.
    EnemyObject& low = plane(100, 256 + 250, 4, 0x01, kSwoop | 0x10);
    swoop_fly(low);
    EXPECT_EQ(low.status, 0);
    EXPECT_EQ(live_enemy_count, 2);
}

}  // namespace
