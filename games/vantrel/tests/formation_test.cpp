// Formation flyers: the start by pattern and stage, the move tables, the
// steering decisions of the sixteen headings and their timing.
#include <gtest/gtest.h>

#include "games/vantrel/program/enemies/formation.h"
#include "games/vantrel/program/enemies/path_planes.h"
#include "games/vantrel/tests/enemy_fixture.h"

namespace {

using namespace vantrel;
using vantrel_test::EnemyTest;

// Shared ground for the formation tests. Heights grow upwards here, and headings run round in
// sixteen steps: 0 is up, 4 left, 8 down and 12 right, so a turn up from 15 comes back to 0 and a
// turn down from 0 gives 15.
class FormationTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // Set after the base set-up, so that nothing done there can overwrite it.
        enemy_fire_flags = kFireStop;
    }
    // Places object 0 with sprite 6 as a flyer that is past its entry and already steering. Every
    // call reuses that same object, so a reference from an earlier call names the new flyer too.
    static EnemyObject& flyer(uint8_t heading, int x, int y9) {
        EnemyObject& o = place(0, 0x01, kFormationFlyer, x, y9, 6);
        o.heading = heading;
        // Kept equal to the heading, as the start and the steering leave it.
        o.c22 = heading;
        o.b37 = 2;  // the last turn: down
        o.state = 2;
        // Worked out last, because the code is taken from the object's heading.
        o.sprite.code = heading_sprite_code(o);
        return o;
    }
};

// Inputs of a start, then the state expected from it. c is the byte put into the random pool, y9
// the height as object_y9 reads it, and time the steering frames in timer16.
struct StartCase {
    const char* what;
    uint8_t c, type, stage, frame;
    int x, heading, y9;
    uint16_t time;
};

const StartCase kStartCases[] = {
    {"pattern 0 from the left", 0x05, 0, 0, 10, 1, 13, 107, 360},
    {"pattern 0 from the right", 0x02, 0, 0, 10, 239, 3, 107, 360},
    {"pattern 2 with its smaller y mask", 0x03, 2, 0, 100, 239, 4, 165, 360},
    {"stage 30 steers for 1920 frames", 0x00, 0, 30, 0, 239, 1, 1 + 96 + 8 * 2, 1920},
    {"stage 31 too", 0x00, 0, 31, 0, 239, 2, 2 + 96 + 8 * 3, 1920},
};

// The fixture is not itself parameterised, so the parameter interface is added beside it and its
// set-up still runs for each row.
class FormationStartCases : public FormationTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(FormationStartCases, EntersFromTheSideTheRequestPickChooses) {
    const StartCase& c = GetParam();
    // The start takes its pick from this entry. The low four bits also set the entry's length:
    // 0x05 gives 16 + 5 = 21 frames, 0x02 gives 18.
    random_pool[15] = c.c;
    formation_type = c.type;
    stage_index = c.stage;
    frame_counter = c.frame;
    // Placed at 0, 0, so the position checked below can only come from the start.
    EnemyObject& o = place(0, 0x01, kFormationFlyer, 0, 0, 6);
    path_plane_start(0);
    EXPECT_EQ(o.sprite.x, c.x) << c.what;
    EXPECT_EQ(o.heading, c.heading) << c.what;
    EXPECT_EQ(o.c22, c.heading) << c.what;
    EXPECT_EQ(object_y9(o), c.y9) << c.what;
    EXPECT_EQ(o.timer16, c.time) << c.what;
    EXPECT_EQ(o.c21, 16 + (c.c & 15)) << c.what;
    EXPECT_EQ(o.c24, c.type) << c.what;
    EXPECT_EQ(o.state, 1);
    EXPECT_EQ(sprite_table[6].x, c.x);
}

// Names use the row's index because test names allow no spaces or punctuation. Inserting a row
// renumbers those after it; the text in what identifies a failing row.
INSTANTIATE_TEST_SUITE_P(Cases, FormationStartCases, ::testing::ValuesIn(kStartCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// Two frames are needed to see an odd heading. Heading 1 moves once as 0 does, (0, 1), and once as
// 2 does, (-1, 1), which adds up to (-1, 2).
TEST_F(FormationTest, PatternZeroMovesAPixelAFrameAndOddHeadingsAlternateNeighbours) {
    struct Case {
        uint8_t heading;
        int dx, dy;  // over two frames
    };
    const Case cases[] = {{0, 0, 2},   {2, -2, 2},  {4, -2, 0}, {6, -2, -2}, {8, 0, -2},
                          {10, 2, -2}, {12, 2, 0},  {14, 2, 2}, {1, -1, 2},  {9, 1, -2}};
    for (const Case& c : cases) {
        EnemyObject& o = flyer(c.heading, 100, 100);
        formation_move(o);
        formation_move(o);
        EXPECT_EQ(o.sprite.x, 100 + c.dx) << int{c.heading};
        EXPECT_EQ(object_y9(o), 100 + c.dy) << int{c.heading};
    }
}

TEST_F(FormationTest, TheEntryMovesForItsFramesThenSteering) {
    EnemyObject& o = flyer(4, 239, 100);
    o.state = 1;
    // During the entry c21 counts the frames left. The third call still moves the flyer as it
    // changes the state, hence 239 - 3 = 236.
    o.c21 = 3;
    for (int f = 0; f < 2; ++f) path_plane_enter(0);
    EXPECT_EQ(o.state, 1);
    path_plane_enter(0);
    EXPECT_EQ(o.state, 2);
    EXPECT_EQ(o.sprite.x, 236);
}

// Distances are measured from the flyer to the ship's middle: at (140, 72) it is 140 - 108 = 32
// across and 72 - 40 = 32 up, "as far". At (204, 8) it is 96 across and 32 down, three times as
// far across.
struct SteerCase {
    const char* what;
    uint8_t heading;
    int x, y;
    int after;  // the heading after the decision
};

// The ship at (100, 40), its middle at x 108; the last turn was down, so a
// repeat takes the heading down by one.
const SteerCase kSteerCases[] = {
    {"0: above and right: turns", 0, 140, 100, 1},
    {"0: below, far across: turns", 0, 140, 20, 1},
    {"0: below, near across: straight", 0, 116, 20, 0},
    {"0: above, near across: repeats", 0, 116, 100, 15},
    {"0: below and left: turns", 0, 60, 20, 15},
    {"0: below, nearer up than across by half: straight", 0, 124, 0, 0},
    {"4: above and left: turns", 4, 60, 100, 5},
    {"4: above and right, more up than across: turns", 4, 140, 100, 5},
    {"4: far right, a little above: straight", 4, 250, 60, 4},
    {"4: level, right: straight", 4, 140, 45, 4},
    {"4: level, left: repeats", 4, 60, 45, 3},
    {"8: below and right: turns", 8, 140, 20, 7},
    {"8: above and right: turns", 8, 140, 100, 7},
    {"8: high above, near across: straight", 8, 124, 200, 8},
    {"8: straight above: straight", 8, 110, 100, 8},
    {"8: straight below: a random turn", 8, 110, 20, 7},
    {"12: above and right: turns", 12, 140, 100, 11},
    {"12: above and left, more up: turns", 12, 60, 100, 11},
    {"12: far left: straight", 12, 0, 60, 12},
    {"12: level, right: repeats", 12, 140, 45, 11},
    {"12: level, left: straight", 12, 60, 45, 12},
    {"2: as far up as across, above right: the pair rule", 2, 140, 72, 3},
    {"2: as far, below right: straight", 2, 140, 8, 2},
    {"2: as far, above left: repeats", 2, 76, 72, 1},
    {"2: below right, twice as far across: straight", 2, 172, 8, 2},
    {"2: below right, three times as far across: the halved pair", 2, 204, 8, 3},
    {"2: above right, unequal: the pair rule", 2, 204, 100, 3},
    {"6: as far, below left: repeats", 6, 76, 8, 5},
    {"10: above left, farther up: straight", 10, 60, 120, 10},
    {"10: above left, near across: the halved pair", 10, 92, 120, 9},
    {"14: as far, above right: repeats", 14, 140, 72, 13},
    {"1: above left: repeats", 1, 60, 100, 0},
    {"1: below right, more across: the pair rule", 1, 140, 20, 2},
    {"1: above right: the pair rule", 1, 124, 100, 2},
    {"1: below right, more up: straight", 1, 124, 0, 1},
    {"9: below right: repeats", 9, 140, 20, 8},
    {"9: below left: the pair rule", 9, 60, 20, 10},
    {"9: above right: the pair rule", 9, 124, 100, 8},
    {"9: above left, as far: straight", 9, 60, 88, 9},
    {"5: below left: repeats", 5, 60, 20, 4},
    {"5: below right, as far: straight", 5, 124, 20, 5},
    {"13: above left: the pair rule", 13, 60, 88, 12},
    {"3: below right, more across: straight", 3, 140, 20, 3},
    {"3: above left: repeats", 3, 60, 100, 2},
    {"7: below left: repeats", 7, 60, 20, 6},
    {"7: above right, more up: straight", 7, 140, 100, 7},
    {"11: below right: repeats", 11, 140, 20, 10},
    {"15: below left, more across: the pair rule", 15, 60, 20, 14},
};

class Steering : public FormationTest, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(Steering, TurnsByTheRuleOfItsHeading) {
    const SteerCase& c = GetParam();
    EnemyObject& o = flyer(c.heading, c.x, c.y);
    formation_steer(o);
    EXPECT_EQ(o.heading, c.after) << c.what;
    EXPECT_EQ(o.c22, c.after) << c.what;
    EXPECT_EQ(sprite_table[6].x, c.x) << c.what;  // drawn, turned or not
    // The expected code is computed after steering, so a sprite still drawn with the old heading
    // fails on rows that turn.
    EXPECT_EQ(sprite_table[6].code, heading_sprite_code(o)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, Steering, ::testing::ValuesIn(kSteerCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// Same heading and place as the "straight below" row, which turns down to 7; here the counter's
// bit sends it up to 9.
TEST_F(FormationTest, ARandomTurnGoesUpWithBitSevenOfTheFrameCounter) {
    frame_counter = 0x80;
    EnemyObject& o = flyer(8, 110, 20);
    formation_steer(o);
    EXPECT_EQ(o.heading, 9);
    EXPECT_EQ(o.b37, 1);  // remembered for the next repeat
}

TEST_F(FormationTest, AFlyerDecidesEveryIntervalWhileItsTimeLasts) {
    EnemyObject& o = flyer(0, 60, 20);
    o.timer16 = 30;
    // One frame left in the interval, so the very first call decides.
    o.c21 = 1;
    std::vector<int> decided_at;
    for (int f = 0; f < 60; ++f) {
        formation_fly(0);
        // c21 reads 12 only in the frame that reloads it, which marks a decision. The next would
        // fall at frame 36, after the 30 frames have run out.
        if (o.c21 == 12) decided_at.push_back(f);  // the interval starts again
    }
    // At once, then every 12 frames (pattern 0) until the 30 frames are used.
    EXPECT_EQ(decided_at, (std::vector<int>{0, 12, 24}));
    // The calls after the time has run out leave the timer at 0 instead of wrapping it.
    EXPECT_EQ(o.timer16, 0);
}

TEST_F(FormationTest, NoDecisionBelowTheBottomEdgeOrInRetreat) {
    for (bool low : {true, false}) {
        // 256 + 250 = 506 is a nine-bit height 6 below zero. Each pass sets just one of the two
        // conditions, so each must hold back the decision by itself. At (60, 20) the steering
        // table would turn heading 0 to 15.
        EnemyObject& o = flyer(0, 60, low ? 256 + 250 : 20);
        o.timer16 = 30;
        o.c21 = 1;
        retreat = low ? 0 : 1;
        formation_fly(0);
        EXPECT_EQ(o.heading, 0) << low;
        EXPECT_EQ(o.c21, 12) << low;  // the interval starts again
    }
}

TEST_F(FormationTest, AFlyerThatLeavesIsReplacedByTheStream) {
    // The stream is already at its target, so a pending flyer can only stand for the one that
    // leaves.
    stream_target = 2;
    stream_count = 2;
    EnemyObject& o = flyer(12, 255, 100);  // right, at the edge
    formation_fly(0);
    EXPECT_EQ(o.status, 0);
    // The count stays at the target although the object's status is cleared: the replacement is
    // owed through stream_pending.
    EXPECT_EQ(stream_count, 2);
    EXPECT_EQ(stream_pending, 1);
}

}  // namespace
