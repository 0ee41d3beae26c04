// Path planes: the start of each path type, the side starts, the on-screen
// handlers, the flights of types 0-5, the script's segments, the mirrored
// headings and the squadron members' step scripts.
#include <gtest/gtest.h>

#include "games/vantrel/data/enemy_paths.h"
#include "games/vantrel/program/enemies/path_planes.h"
#include "games/vantrel/tests/enemy_fixture.h"

namespace {

using namespace vantrel;
using vantrel_test::EnemyTest;

// Helpers for placing one plane in row 0 with its sprite at table entry 6. Calling flyer again
// overwrites that same row, so a reference from an earlier call then shows the newer plane.
class PathTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        enemy_fire_flags = kFireStop;  // no shots in the way
    }
    // The next object_random of row 0 gives r.
    static void next_random(uint8_t r) { random_pool[0] = static_cast<uint8_t>(r - 1); }
    // A plane of the path type already flying (state 2) at (x, y9).
    static EnemyObject& flyer(int type, int x, int y9, uint8_t heading, uint8_t motion, uint8_t family = 0) {
        // The y is a nine-bit value: 256 and above stand for lines outside the playfield, and 256
        // + 240 means 16 below its bottom edge.
        EnemyObject& o = place(0, 0x01, family, x, y9, 6);
        o.path_type = static_cast<uint8_t>(type);
        o.state = 2;
        o.heading = heading;
        o.motion = motion;
        o.speed = 2;
        // Points behind the first entry of a script that has no further segment, so a plane stays
        // with its type unless a test gives it another path.
        o.path = kPathTable[0] + 1;
        return o;
    }
};

// r is the random value the start draws and frame the frame counter; the remaining fields are what
// the start must leave in the object. A code of 0 means the sprite code is not checked.
struct StartCase {
    const char* what;
    uint8_t path_id, r, frame;
    int x, y9;
    uint8_t heading, code, step, motion;
};

// The two type 0 cases differ only in bit 6 of r: 0x05 gives x 13 and 0x45 gives 173. The start C
// case stands at y 132 with the frame counter at 0, five less than the 137 it has among the early
// side starts, where the counter is 5.
const StartCase kStartCases[] = {
    {"type 0 on the right", 0, 0x45, 0, 173, 255, 12, 32, 6, 2},
    {"type 0 on the left", 0, 0x05, 0, 13, 255, 12, 32, 6, 2},
    {"type 1", 1, 0x85, 0, 53, 255, 32, 32, 6, 2},
    {"type 2", 2, 0x0A, 0, 90, 255, 32, 32, 6, 2},
    {"type 5 from the right, mirrored", 5, 0x0B, 0, 239, 139, 24, 16, 5, 0x09},
    {"type 5 from the left, mirrored", 5, 0x03, 0, 1, 131, 40, 48, 4, 0x08},
    {"type 5 whose third segment is of type 3", 7, 0x03, 0, 1, 131, 40, 48, 4, 0x00},
    {"type 3 by r: start C", 3, 0x08, 0, 239, 132, 4, 0, 5, 0x01},
    {"type 4 by r and the frame: start G", 4, 0x04, 5, 1, 137, 0, 0, 2, 0x0B},
};

class PathStart : public PathTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(PathStart, PlacesThePlaneByItsPathType) {
    const StartCase& c = GetParam();
    // The side starts take their height from the frame counter, so it has to be fixed before the
    // start is called.
    frame_counter = c.frame;
    // Placed at (0, 0) without heading or step, so that what is checked below has come from the
    // start itself.
    EnemyObject& o = place(0, 0x01, 0, 0, 0, 6);
    o.path_id = c.path_id;
    o.colour = 2;
    next_random(c.r);
    path_plane_start(0);
    EXPECT_EQ(o.sprite.x, c.x) << c.what;
    EXPECT_EQ(object_y9(o), c.y9) << c.what;
    EXPECT_EQ(o.heading, c.heading) << c.what;
    if (c.code != 0) {
        EXPECT_EQ(o.sprite.code, c.code) << c.what;
    }
    EXPECT_EQ(o.c22, c.step) << c.what;
    EXPECT_EQ(o.motion, c.motion) << c.what;
    EXPECT_EQ(o.state, 1);
    EXPECT_EQ(o.blink, 1);
    EXPECT_EQ(o.sprite.attr & 15, 4);  // colour 2's palette
    // The start counts the plane once in the totals of the game and once in those of the stage.
    EXPECT_EQ(counted_game[0], 1);
    EXPECT_EQ(counted_stage[0], 1);
}

// The tests are named by index because gtest allows only letters, digits and underscores in such
// names, and the descriptions hold spaces and commas.
INSTANTIATE_TEST_SUITE_P(Cases, PathStart, ::testing::ValuesIn(kStartCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// A plane with a group number skips the placing by path type: it keeps its x of 77, has its old
// hits cleared and goes to state 1. It is still counted like any other plane.
TEST_F(PathTest, AGroupMemberGoesStraightToItsEntry) {
    EnemyObject& o = place(0, 0x01, 0, 77, 300, 6);
    o.group = 40;
    o.hits = 3;
    path_plane_start(0);
    EXPECT_EQ(o.state, 1);
    EXPECT_EQ(o.hits, 0);
    EXPECT_EQ(o.sprite.x, 77);
    EXPECT_EQ(counted_game[0], 1);
}

// early_y and late_y are the heights before and from the stage limit. Late is lower by 80 for A
// and H, by 48 for B and G, and by 40 for the other four.
struct SideCase {
    SideStart start;
    int x, early_y, late_y;
    uint8_t heading, step, motion;
    bool timed;
};

// s = 5 (the frame counter), t = s + 4 (the ship's x 100).
const SideCase kSideCases[] = {
    {SideStart::kA, 1, 229, 149, 8, 0, 2, false},    {SideStart::kB, 239, 137, 89, 0, 3, 3, false},
    {SideStart::kC, 239, 137, 97, 4, 5, 1, true},    {SideStart::kD, 239, 153, 113, 4, 5, 1, false},
    {SideStart::kE, 1, 153, 113, 12, 4, 8, false},   {SideStart::kF, 1, 137, 97, 12, 4, 8, true},
    {SideStart::kG, 1, 137, 89, 0, 2, 11, false},    {SideStart::kH, 239, 229, 149, 8, 1, 10, false},
};

class SideStarts : public PathTest, public ::testing::WithParamInterface<std::tuple<SideCase, bool>> {};

TEST_P(SideStarts, EnterAtASideHigherInEarlyStages) {
    const auto& [c, early] = GetParam();
    frame_counter = 5;
    game_level = 1;  // stages below 13 are early
    // Stages 12 and 13 lie on either side of the limit, so an error of one in the comparison would
    // fail half the cases.
    stage_index = early ? 12 : 13;
    EnemyObject& o = place(0, 0x01, 0, 0, 0, 6);
    // Bit 2, the mark of a turn under way, is set as well and must be gone afterwards: start A has
    // to leave 0x82, not 0x86.
    o.motion = 0x84;  // bit 7 stays
    o.c21 = 9;
    next_random(20);
    side_start(o, 0, c.start);
    EXPECT_EQ(o.sprite.x, c.x);
    EXPECT_EQ(object_y9(o), early ? c.early_y : c.late_y);
    EXPECT_EQ(o.heading, c.heading);
    EXPECT_EQ(o.c22, c.step);
    EXPECT_EQ(o.motion, c.motion | 0x80);
    EXPECT_EQ(o.speed, 2);
    EXPECT_EQ(o.c21, 0);
    // The sprite code must fit the new heading, so it has to be worked out after the heading is
    // set.
    EXPECT_EQ(o.sprite.code, heading_sprite_code(o));
    // Family bit 3 marks a start with a timer, C and F here; its length is 2 plus the random
    // value, so 22 for the 20 set above.
    EXPECT_EQ((o.family & 0x08) != 0, c.timed);
    if (c.timed) {
        EXPECT_EQ(o.c25, 2 + 20);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SideStarts, ::testing::Combine(::testing::ValuesIn(kSideCases), ::testing::Bool()),
                         [](const auto& info) {
                             // Combine varies its last parameter fastest, false before true, so
                             // indices 0 and 1 are both start A: they become start0 and
                             // start0_early.
                             return "start" + std::to_string(info.index / 2) + (std::get<1>(info.param) ? "_early" : "");
                         });

// Entering moves one line a call, from 510 over 511 to 512, which is 0 in nine bits. Reaching the
// playfield runs the type's on-screen handler within the same call, but the sprite entry stays
// hidden until the flight writes it a frame later, already 2 lines further up.
TEST_F(PathTest, ThePlaneEntersByItsStepAndTurnsToItsFlightOnThePlayfield) {
    EnemyObject& o = place(0, 0x01, 0, 60, 256 + 254, 6);  // two lines below the edge
    o.path_type = 1;
    o.state = 1;
    o.c22 = 7;  // straight up
    o.heading = 5;
    path_plane_enter(0);
    EXPECT_EQ(o.state, 1);
    EXPECT_EQ(sprite_table[6].y, 255);
    path_plane_enter(0);  // y 0: on the playfield, not drawn this frame
    EXPECT_EQ(object_y9(o), 0);
    EXPECT_EQ(o.state, 2);
    EXPECT_EQ(o.heading, 24);  // the type-1 on-screen heading
    EXPECT_EQ(sprite_table[6].y, 255);
    EXPECT_EQ(sprite_table[6].attr & kAttrY8, kAttrY8);
    path_plane_fly(0);
    EXPECT_EQ(sprite_table[6].y, 2);
    EXPECT_EQ(sprite_table[6].attr & kAttrY8, 0);
}

// The fields before heading_after are the plane as it arrives, the last three what the handler
// must leave. Motion 0xFF and family 0x3F in some cases show which bits are cleared: type 0 turns
// 0xFF into 0x8B, dropping bits 2, 4, 5 and 6, while types 1 and 3 leave 0x83, dropping bits 2 to
// 6.
struct OnScreenCase {
    const char* what;
    uint8_t type;
    int x, y;
    uint8_t heading, motion, family;
    uint8_t heading_after, motion_after, family_after;
};

// The ship at (100, 40).
const OnScreenCase kOnScreenCases[] = {
    {"type 0 straight above: nearer across", 0, 108, 200, 12, 0xFF, 0x3F, 72, 0x8B, 0x01},
    {"type 0 far to the right: nearer up or down", 0, 200, 60, 20, 0x00, 0x00, 52, 0x00, 0x02},
    {"type 0 as far across as up", 0, 124, 72, 56, 0x00, 0x00, 56, 0x00, 0x04},
    {"type 0 left and above", 0, 60, 200, 57, 0x00, 0x00, 56, 0x00, 0x01},
    {"type 1, a direction heading", 1, 60, 200, 5, 0xFF, 0x3F, 24, 0x83, 0x00},
    {"type 1, a turn frame", 1, 60, 200, 60, 0x00, 0x00, 24, 0x00, 0x00},
    {"type 1, a roll frame stays", 1, 60, 200, 32, 0x00, 0x00, 32, 0x00, 0x00},
    {"type 2 mirrors", 2, 60, 200, 32, 0x03, 0x00, 32, 0x0B, 0x00},
    {"type 3", 3, 60, 200, 20, 0xFF, 0x3F, 0, 0x83, 0x08},
    {"type 3, a late roll frame", 3, 60, 200, 40, 0x00, 0x00, 12, 0x00, 0x00},
    {"type 4 mirrors", 4, 60, 200, 7, 0x01, 0x00, 7, 0x09, 0x00},
    {"type 5", 5, 60, 200, 60, 0x1F, 0x00, 44, 0x0F, 0x00},
    {"type 5, a direction heading", 5, 60, 200, 5, 0x00, 0x00, 24, 0x00, 0x00},
};

class OnScreen : public PathTest, public ::testing::WithParamInterface<OnScreenCase> {};

TEST_P(OnScreen, SetsUpTheFlightOfTheType) {
    const OnScreenCase& c = GetParam();
    EnemyObject& o = flyer(c.type, c.x, c.y, c.heading, c.motion, c.family);
    // flyer sets state 2, so it is put back to 1; otherwise the check for state 2 would prove
    // nothing.
    o.state = 1;
    path_on_screen(o);
    EXPECT_EQ(o.heading, c.heading_after) << c.what;
    EXPECT_EQ(o.motion, c.motion_after) << c.what;
    EXPECT_EQ(o.family, c.family_after) << c.what;
    EXPECT_EQ(o.state, 2) << c.what;
    EXPECT_EQ(o.speed, 2) << c.what;
    EXPECT_EQ(o.sprite.code, heading_sprite_code(o)) << c.what;
    // Type 5 alone prepares its roll here: with c23 at 1, the first flight frame already changes
    // the roll frame.
    if (c.type == 5) {
        EXPECT_EQ(o.c22, 4);
        EXPECT_EQ(o.c23, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OnScreen, ::testing::ValuesIn(kOnScreenCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// ---- Type 0 ------------------------------------------------------------------------

TEST_F(PathTest, TypeZeroFliesDownAndDriftsTowardTheShipByItsApproach) {
    // Bit 1 of the approach says that the ship is to the left and bit 0 picks the faster drift: 1
    // moves one pixel a frame, 0 one every second frame, 3 and 2 the same to the left, and 4 not
    // at all.
    struct Case {
        uint8_t approach;
        int dx;  // over four frames
    };
    for (const Case c : {Case{1, 4}, Case{0, 2}, Case{3, -4}, Case{2, -2}, Case{4, 0}}) {
        // The x follows from the approach: 20 for 0 and 1, 120 for 2 and 3, 220 for 4, so that the
        // plane stands on the side its approach claims.
        EnemyObject& o = flyer(0, 20 + 100 * (c.approach >> 1), 220, 72, 0x02, c.approach);
        for (int f = 0; f < 4; ++f) path_flight(o);
        EXPECT_EQ(o.sprite.x, 20 + 100 * (c.approach >> 1) + c.dx) << int{c.approach};
        EXPECT_EQ(object_y9(o), 212) << int{c.approach};
        EXPECT_EQ(o.motion & 0x04, 0) << int{c.approach};
    }
}

TEST_F(PathTest, TypeZeroTurnsAtTheTurnLine) {
    EnemyObject& o = flyer(0, 20, 70, 72, 0x02, 1);
    std::vector<int> turned_at;
    // Each flight frame takes off 2 lines, so the fourth one brings y from 70 to 62. The limit of
    // 6 frames makes a turn that never comes fail the checks instead of hanging the test.
    for (int f = 0; f < 6 && (o.motion & 0x04) == 0; ++f) path_flight(o);
    // y 68, 66, 64 are above the line (40 & 248) + 20; at 62 the turn begins.
    EXPECT_EQ(object_y9(o), 62);
    EXPECT_EQ(o.motion & 0x04, 0x04);
    // Beginning a turn consumes the first two bytes of its script, a duration into c24 and a
    // heading, so the stored pointer stands 2 past the start.
    EXPECT_EQ(o.script.get(), kType0Turns[2] + 2);  // approach bit 0: the second script
    EXPECT_EQ(o.c24, kType0Turns[2][0]);
    EXPECT_EQ(o.heading, kType0Turns[2][1]);
    EXPECT_EQ(o.family & 0x10, 0);  // the ship is to its right: not mirrored
}

// The turn line depends on the ship's height, so a ship at y 200 puts a plane that has just
// entered within reach of it. The plane starts at 255, enters to 254 and flies to 252, and the
// turn has begun in that first flight frame.
TEST_F(PathTest, ATypeZeroPlaneEnteringNearTheShipTurnsAtOnce) {
    player_y = 200;
    EnemyObject& o = place(0, 0x01, 0, 0, 0, 6);
    o.path_id = 0;
    next_random(0x06);  // x 14
    path_plane_start(0);
    o.sprite.x = 110;
    path_plane_enter(0);
    EXPECT_EQ(o.state, 2);
    path_plane_fly(0);
    EXPECT_EQ(o.motion & 0x04, 0x04);
    EXPECT_EQ(object_y9(o), 252);
}

TEST_F(PathTest, APlaneBelowTheBottomEdgeNeverTurnsByTheLine) {
    // The nine-bit y of 496 stands for -16. Four frames of 2 lines up give 504, still below the
    // edge, and no turn may begin on the way.
    EnemyObject& o = flyer(0, 20, 256 + 240, 72, 0x03, 1);  // moving up from y -16
    for (int f = 0; f < 4; ++f) path_flight(o);
    EXPECT_EQ(o.motion & 0x04, 0);
    EXPECT_EQ(object_y9(o), 256 + 248);
}

TEST_F(PathTest, AfterItsTurnATypeZeroPlaneFliesBackAndTakesTheNextSegment) {
    for (bool more : {false, true}) {
        // The reset belongs to every round because the first leaves its plane and counters behind;
        // the fire stop is set again after it.
        vantrel_test::enemy_state_reset();
        enemy_fire_flags = kFireStop;
        EnemyObject& o = flyer(0, 20, 62, 72, 0x02, 1);
        o.path = kPathTable[6] + 1;  // {3, 255} follows
        if (!more) o.path = kPathTable[0] + 1;
        path_flight(o);
        int frames = 0;
        // Motion bit 2 stays set as long as the turn lasts. The limit of 100 frames turns a turn
        // without end into a failed assertion.
        while ((o.motion & 0x04) != 0 && frames < 100) {
            path_flight(o);
            ++frames;
        }
        ASSERT_LT(frames, 100);
        EXPECT_EQ(o.motion & 0x2D, 0x29);  // bits 0 (now up) and 3 inverted, bit 5 set
        EXPECT_EQ(o.c24, 32);
        // c24 holds the 32 frames of flying back. When they have run out the script is asked for
        // its next segment: {3, 255} gives type 3, whereas without one c24 becomes 255 and the
        // type stays 0.
        for (int f = 0; f < 32; ++f) path_flight(o);
        if (more) {
            EXPECT_EQ(o.path_type, 3);
            EXPECT_EQ(o.state, 2);  // type 3's on-screen handler ran at once
        } else {
            EXPECT_EQ(o.path_type, 0);
            EXPECT_EQ(o.c24, 255);
        }
    }
}

TEST_F(PathTest, AMirroredTypeZeroTurnShiftsItsHeadingsByFour) {
    EnemyObject& o = flyer(0, 20, 62, 72, 0x0A, 1);
    path_flight(o);  // the turn begins
    const uint8_t* script = kType0Turns[2];
    for (int f = 0; f < script[0]; ++f) path_flight(o);
    // Behind the opening duration and heading a step takes four bytes: dy, dx, next duration, next
    // heading. The second heading is therefore byte 5, and it is taken after script[0] frames.
    const uint8_t h = script[5];
    // A sum that is a multiple of 8 is replaced by 4 less than the heading: 57 would become 61,
    // but 60 becomes 56 instead of 64.
    EXPECT_EQ(o.heading, (h + 4) % 8 == 0 ? h - 4 : h + 4);
}

TEST_F(PathTest, WithRetreatAFinishedTurnStartsNoSegment) {
    EnemyObject& o = flyer(0, 20, 62, 72, 0x22, 1);  // after its turn
    o.path = kPathTable[6] + 1;
    // One frame is left of the flight back, so this call is the one that would take the waiting
    // type 3 segment; retreat stops it.
    o.c24 = 1;
    retreat = 1;
    path_flight(o);
    EXPECT_EQ(o.path_type, 0);
    EXPECT_EQ(o.c24, 255);
}

// ---- Types 1 and 2 -----------------------------------------------------------------

TEST_F(PathTest, TypesOneAndTwoFlyTheirFixedSteps) {
    struct Case {
        uint8_t motion;
        int dx, dy;
    };
    const Case cases[] = {{0x00, 0, 2},   {0x01, -2, -2}, {0x02, 2, 0},  {0x03, -2, 0},
                          {0x40, -2, 1},  {0x41, -1, -1}, {0x42, 1, -2}, {0x43, 0, -2}};
    for (const Case& c : cases) {
        // At y 220 the plane is 180 lines above the ship, too far for the turn that would replace
        // the fixed step.
        EnemyObject& o = flyer(1, 30, 220, 32, c.motion);
        path_flight(o);
        EXPECT_EQ(o.sprite.x, 30 + c.dx) << int{c.motion};
        EXPECT_EQ(object_y9(o), 220 + c.dy) << int{c.motion};
    }
}

TEST_F(PathTest, TypesOneAndTwoTurnAwayWhenCloseAboveTheShip) {
    struct Case {
        const char* what;
        int x, y9;
        bool turns;
        uint8_t heading;
    };
    // A turn needs the plane 0 to 87 lines above the ship and less than 64 across, measured from x
    // 108, which is the ship's 100 plus 8. Left of the ship the heading goes from 32 to 39; right
    // of it the turn is mirrored, with motion bit 3 set, and goes to 33.
    const Case cases[] = {
        {"87 lines above, left of the ship", 60, 40 + 87, true, 39},
        {"right of the ship", 150, 100, true, 33},
        {"88 lines above", 60, 40 + 88, false, 32},
        {"level with the ship", 60, 40, true, 39},
        {"below the ship", 60, 39, false, 32},
        {"64 across", 108 + 64, 100, false, 32},
    };
    for (const Case& c : cases) {
        EnemyObject& o = flyer(1, c.x, c.y9, 32, 0x02);
        path_flight(o);
        EXPECT_EQ((o.motion & 0x04) != 0, c.turns) << c.what;
        EXPECT_EQ(o.heading, c.heading) << c.what;
        if (c.turns) {
            EXPECT_EQ((o.motion & 0x08) != 0, c.heading == 33) << c.what;
        }
    }
}

TEST_F(PathTest, TheTypeOneTurnTurnsTheHeadingAtItsThirteenthStep) {
    EnemyObject& o = flyer(1, 150, 100, 32, 0x02);
    path_flight(o);  // the turn begins: heading 33, mirrored
    int frames = 0;
    // c23 counts the steps of the turn, and the heading must move on exactly when it reaches 13.
    // The second condition only keeps a stuck counter from looping for ever.
    while (o.c23 < 13 && frames < 200) {
        path_flight(o);
        ++frames;
    }
    EXPECT_EQ(o.c23, 13);
    EXPECT_EQ(o.heading, 34);
}

// ---- Types 3 and 4 -----------------------------------------------------------------

TEST_F(PathTest, TheScriptHeadingFollowsTheRunAndTheMirror) {
    struct Case {
        uint8_t motion, h, result;
    };
    // Unmirrored, runs 1 and 3 keep the script's heading and runs 0 and 2 add 8: 3 becomes 11.
    // Mirrored, the heading is first taken from 16: 3 becomes 13, which runs 0 and 3 keep and runs
    // 1 and 2 turn by 8 into 5.
    const Case cases[] = {{0x01, 3, 3},   {0x00, 3, 11},  {0x02, 3, 11}, {0x03, 3, 3},
                          {0x09, 3, 5},   {0x0A, 3, 5},   {0x08, 3, 13}, {0x0B, 3, 13}};
    for (const Case& c : cases) {
        EnemyObject& o = flyer(3, 60, 200, 0, c.motion);
        EXPECT_EQ(script_heading(o, c.h), c.result) << int{c.motion};
    }
}

TEST_F(PathTest, APlaneFliesTowardTheShipByItsRunSideAndLevel) {
    struct Case {
        uint8_t motion;
        int x, y;
        bool toward;
    };
    // The quadrant table 0, 2, 3, 1, 3, 0, 1, 2 by mirror x 4 + (ship left) x 2 + (ship below).
    const Case cases[] = {{0x00, 20, 20, true},   {0x02, 20, 200, true},  {0x03, 200, 20, true},
                          {0x01, 200, 200, true}, {0x01, 20, 20, false},  {0x0B, 20, 20, true},
                          {0x08, 20, 200, true},  {0x09, 200, 20, true},  {0x0A, 200, 200, true},
                          {0x0A, 20, 20, false}};
    for (const Case& c : cases) {
        EnemyObject& o = flyer(3, c.x, c.y, 0, c.motion);
        EXPECT_EQ(flies_toward_player(o), c.toward) << int{c.motion} << " at " << c.x << "," << c.y;
    }
}

TEST_F(PathTest, TheTurnPairComesFromTheDistanceToTheShip) {
    struct Case {
        const char* what;
        int x, y, ship_y;
        uint8_t family;
        int pair;
    };
    // Flying right (quadrant 0) with the ship ahead, to the right and above.
    const Case cases[] = {
        {"closer than 40", 80, 99, 100, 0, 0}, {"40", 68, 99, 100, 0, 0},   {"56", 52, 99, 100, 0, 1},
        {"72", 36, 99, 100, 0, 2},             {"88", 20, 99, 100, 0, 3},   {"104", 4, 99, 100, 0, 4},
        {"120 and more", 100, 60, 200, 0, 5},  {"after a turn on target", 80, 99, 100, 0x04, 5},
    };
    for (const Case& c : cases) {
        player_y = static_cast<uint8_t>(c.ship_y);
        EnemyObject& o = flyer(3, c.x, c.y, 0, 0x00, c.family);
        path_flight(o);
        ASSERT_EQ(o.motion & 0x04, 0x04) << c.what;
        // Beginning the turn moved the script pointer past two bytes, so stepping back gives the
        // script's start. Either script of the pair is accepted, since which one is taken depends
        // on the quadrant class.
        const uint8_t* script = o.script.get() - 2;
        EXPECT_TRUE(script == kTurnPairs[c.pair][0] || script == kTurnPairs[c.pair][1]) << c.what;
    }
    // Flying away from the ship: the first pair, whatever the distance.
    EnemyObject& away = flyer(3, 4, 20, 0, 0x01);
    path_flight(away);
    const uint8_t* script = away.script.get() - 2;
    EXPECT_TRUE(script == kTurnPairs[0][0] || script == kTurnPairs[0][1]);
}

TEST_F(PathTest, TheQuadrantClassPicksTheScriptOfThePair) {
    struct Case {
        uint8_t motion;
        int second;
    };
    // Classes: 0 -> 3, 3 -> 0 (their inverses), 1 and 2 stay; a mirrored
    // plane's class takes bit 1.
    const Case cases[] = {{0x00, 1}, {0x01, 1}, {0x02, 0}, {0x03, 0}, {0x08, 1}, {0x09, 1}, {0x0A, 0}, {0x0B, 0}};
    // An odd class takes the second script. Run 0 becomes class 3 and run 1 stays 1, so both take
    // it; run 3 becomes 0 and run 2 stays 2, so both take the first. Mirroring alters only bit 1
    // of the class and so never changes the choice.
    for (const Case& c : cases) {
        EnemyObject& o = flyer(3, 120, 120, 0, c.motion);
        turn_pair_begin(o, kTurnPairs[2]);
        EXPECT_EQ(o.script.get(), kTurnPairs[2][c.second] + 2) << int{c.motion};
    }
}

// Runs the turn begun to its end; the frames it took.
int finish_turn(EnemyObject& o) {
    // A result of 100 means that the turn did not end, which the callers assert against.
    int frames = 0;
    while ((o.motion & 0x04) != 0 && frames < 100) {
        turn_pair_step(o, false);
        ++frames;
    }
    return frames;
}

TEST_F(PathTest, ATurnEndingAwayFromItsTargetTakesTheHeadingsQuadrantAsItsRun) {
    EnemyObject& o = flyer(3, 120, 120, 0, 0x01);  // flying left
    turn_pair_begin(o, kTurnPairs[2]);              // class 1: the second script, 0 to 12
    EXPECT_EQ(o.c29, 0);                            // the target: the first heading
    EXPECT_EQ(o.family & 0x01, 0x01);
    ASSERT_LT(finish_turn(o), 100);
    // The turn stops at 12 while its target is 0, so family bit 2, on target, stays clear and no
    // new segment may start from here.
    EXPECT_EQ(o.heading, 12);
    EXPECT_EQ(o.family & 0x07, 0x01);  // not on target; bit 1 (between quadrants) cleared
    EXPECT_EQ(o.motion & 3, 0);        // quadrant 12 stands for run 0
}

TEST_F(PathTest, ATurnEndingOnItsTargetLetsTheNextSegmentStartWhenHeadingDown) {
    EnemyObject& o = flyer(3, 120, 120, 0, 0x00);  // flying right: headings turned by 8
    o.path = kPathTable[5] + 2;                    // {4, 255} follows
    turn_pair_begin(o, kTurnPairs[1]);              // a swing out and back
    // Run 0 adds 8 to the script's headings, so a target of 0 in the script becomes 8 and the turn
    // ends on it. That gives run 2, downward, in which the next segment may be taken.
    EXPECT_EQ(o.c29, 8);
    ASSERT_LT(finish_turn(o), 100);
    EXPECT_EQ(o.heading, 8);
    EXPECT_EQ(o.family & 0x07, 0x04);  // on target
    EXPECT_EQ(o.motion & 3, 2);
    path_flight(o);
    EXPECT_EQ(o.path_type, 4);
    EXPECT_EQ(o.motion & 0x08, 0x08);  // type 4's on-screen handler ran
    // With retreat set the segment waits: another turn is chosen instead.
    EnemyObject& r = flyer(3, 120, 120, 8, 0x02, 0x04);
    // The plane is placed as the finished turn left the first one: heading 8, run 2 and family bit
    // 2 set. Only retreat differs, so it alone accounts for the new turn.
    r.path = kPathTable[5] + 2;
    retreat = 1;
    path_flight(r);
    EXPECT_EQ(r.path_type, 3);
    EXPECT_EQ(r.motion & 0x04, 0x04);
}

// ---- Type 5 ------------------------------------------------------------------------

TEST_F(PathTest, TypeFiveRollsAFrameEveryFourFramesAndTakesTheNextSegmentLevel) {
    EnemyObject& o = flyer(5, 100, 150, 26, 0x01);  // rolling, flying left
    // c23 counts down to the next roll frame. At 1 the first flight changes 26 to 27 at once, and
    // each later change takes four more frames.
    o.c23 = 1;
    o.path = kPathTable[5] + 1;  // {5, 4, 255}
    std::vector<int> headings;
    for (int f = 0; f < 9; ++f) {
        path_flight(o);
        headings.push_back(o.heading);
    }
    EXPECT_EQ(headings, (std::vector<int>{27, 27, 27, 27, 28, 28, 28, 28, 29}));
    EXPECT_EQ(o.sprite.x, 100 - 18);
    // Down (motion bit 4 set) the frames count down to 24: the next segment.
    EnemyObject& d = flyer(5, 100, 150, 25, 0x12);
    // Here 25 becomes 24, the level frame, in the very first flight. The segment is taken in that
    // same call, moving the path on by one entry, and the plane still flies its 2 lines down.
    d.c23 = 1;
    d.path = kPathTable[5] + 1;
    path_flight(d);
    EXPECT_EQ(d.heading, 24);
    EXPECT_EQ(d.path_type, 5);
    EXPECT_EQ(d.path.get(), kPathTable[5] + 2);
    EXPECT_EQ(object_y9(d), 148);
}

TEST_F(PathTest, RunsMoveBySpeedRightLeftDownOrUp) {
    struct Case {
        uint8_t motion;
        int dx, dy;
    };
    for (const Case c : {Case{0, 3, 0}, Case{1, -3, 0}, Case{2, 0, -3}, Case{3, 0, 3}}) {
        EnemyObject& o = flyer(5, 100, 100, 0, c.motion);
        // Different from the 2 that flyer sets, so a step that ignored the speed would fail.
        o.speed = 3;
        int8_t dx, dy;
        run_step(o, &dx, &dy);
        EXPECT_EQ(dx, c.dx);
        EXPECT_EQ(dy, c.dy);
    }
}

TEST_F(PathTest, TheNextSegmentStartsAtOnceUnlessTheScriptEndsOrRetreatIsSet) {
    EnemyObject& o = flyer(5, 100, 100, 24, 0x01);
    o.path = kPathTable[5] + 2;  // {4, 255}
    // The first call takes the 4 and leaves the path on the 255, so the second finds the end of
    // the script and changes nothing.
    EXPECT_EQ(path_next_segment(o), 1);
    EXPECT_EQ(o.path_type, 4);
    EXPECT_EQ(o.state, 2);
    EXPECT_EQ(path_next_segment(o), 0);  // 255: none
    EnemyObject& r = flyer(5, 100, 100, 24, 0x01);
    r.path = kPathTable[5] + 2;
    retreat = 1;
    EXPECT_EQ(path_next_segment(r), 0);
    EXPECT_EQ(r.path_type, 5);
}

TEST_F(PathTest, MirroredHeadings) {
    struct Case {
        uint8_t motion, group, h, result;
    };
    // Headings up to 15 are mirrored as 16 minus the heading, with 0 staying 0; the direct ones
    // from 24 to 40 as 64 minus it, so 24 and 40 change places. The roll frame 34 is changed only
    // when group bit 6 and both low motion bits are set, giving 72 - 34 = 38.
    const Case cases[] = {
        {0x00, 40, 3, 3},      // not mirrored
        {0x20, 40, 3, 13},     {0x20, 40, 0, 0},      {0x20, 40, 24, 40},   {0x20, 40, 40, 24},
        {0x23, 0x40, 34, 38},  // a roll of a group with bit 6 and motion 3
        {0x22, 0x40, 34, 34},  {0x23, 40, 34, 34},    {0x20, 40, 50, 50},
    };
    for (const Case& c : cases) {
        EnemyObject& o = flyer(0, 10, 10, 0, c.motion);
        o.group = c.group;
        EXPECT_EQ(heading_mirror(o, c.h), c.result) << int{c.motion} << "/" << int{c.group} << "/" << int{c.h};
    }
}

// ---- Squadron members --------------------------------------------------------------

uint8_t record[2];
// Steps: (dy, dx, next duration, next heading); 255 takes the duration from
// list 1 by the member's number; 0 ends.
const uint8_t kMemberSteps[] = {2, 1, 255, 1, 3, 0, 2, 0, 0};

// Puts a member in its entry state with a delay in c22, the entry steps still to fly in c21 and 3
// frames for its first script step in c24. Every member made shares the one record, and each call
// sets it back to {1, 1}, so a test that needs other counts must write them afterwards.
class MemberTest : public PathTest {
protected:
    EnemyObject& member(int row, uint8_t group, int y9, uint8_t delay, uint8_t steps) {
        EnemyObject& o = place(row, 0x11, 0, 100, y9, 6 + row);
        o.group = group;
        o.state = 1;
        o.c22 = delay;
        o.c21 = steps;
        o.c24 = 3;
        o.path = kMemberSteps;
        o.script = record;
        record[0] = record[1] = 1;
        return o;
    }
};

TEST_F(MemberTest, AMemberWaitsOutItsDelayThenCountsItsStepsToFlight) {
    EnemyObject& o = member(0, 40, 256 + 250, 2, 4);
    // These two calls only use up the delay. Each of the next three moves 2 up and 1 right, from y
    // 506, which is -6, to 0 and from x 100 to 103. The fourth step empties c21 and begins the
    // flight.
    group_member_step(o);
    group_member_step(o);
    EXPECT_EQ(object_y9(o), 256 + 250);
    for (int f = 0; f < 3; ++f) group_member_step(o);
    EXPECT_EQ(object_y9(o), 0);  // 3 steps of 2 up: onto the playfield
    EXPECT_EQ(o.sprite.x, 103);
    EXPECT_EQ(o.state, 1);
    // On the playfield: seen (status bit 4 cleared, motion bit 4 set).
    EXPECT_EQ(o.status & 0x10, 0);
    EXPECT_EQ(o.motion & 0x10, 0x10);
    group_member_step(o);
    EXPECT_EQ(o.state, 2);
}

TEST_F(MemberTest, AWaitingGroupStaysInPlaceAndAMirroredOneFliesTheOtherWay) {
    // Group bit 7 makes the member wait although its delay is 0. Its sprite entry must still be
    // written each frame, or a waiting squadron would not be shown.
    EnemyObject& w = member(0, 0x80 | 5, 100, 0, 4);
    for (int f = 0; f < 5; ++f) group_member_step(w);
    EXPECT_EQ(w.sprite.x, 100);
    EXPECT_EQ(object_y9(w), 100);
    EXPECT_EQ(sprite_table[6].x, 100);
    EnemyObject& m = member(1, 40, 100, 0, 4);
    // Motion bit 5 mirrors the member, so the script's dx of 1 is applied as -1.
    m.motion = 0x20;
    group_member_step(m);
    EXPECT_EQ(m.sprite.x, 99);
}

TEST_F(MemberTest, TheExtraLifeCarrierMarksTheStageScriptWhenSeen) {
    struct Case {
        uint8_t group, motion;
        uint8_t shown;
    };
    // Both conditions are needed: group 40 with motion 3 and group 100 with motion 4 each leave
    // the mark at 0.
    for (const Case c : {Case{40, 4, 4}, Case{40, 3, 0}, Case{100, 4, 0}}) {
        // Cleared for every case, because the first one sets it to 4 and the others expect 0.
        extra_life_shown = 0;
        EnemyObject& o = member(0, c.group, 100, 0, 4);
        o.motion = c.motion;
        group_member_step(o);
        EXPECT_EQ(extra_life_shown, c.shown) << int{c.group} << "/" << int{c.motion};
    }
}

TEST_F(MemberTest, InFlightAMemberTakesItsDurationsAndEndsOnItsLastStep) {
    EnemyObject& o = member(0, 32 | 3, 100, 0, 1);
    group_member_step(o);  // seen; state 2
    ASSERT_EQ(o.state, 2);
    // The entry step above did not touch c24, so its 3 frames are all used here and the new
    // duration is seen whole.
    for (int f = 0; f < 3; ++f) group_member_step(o);
    // The first step ran out: the duration of list 1, member 3, heading 3.
    EXPECT_EQ(o.c24, kGroupDurations[1][3]);
    EXPECT_EQ(o.heading, 3);
    // With the duration byte 255 a step is five bytes long, as a list number follows it: 2, 1,
    // 255, 1, 3. The next step therefore begins at byte 5, not 4.
    EXPECT_EQ(o.path.get(), kMemberSteps + 5);
    for (int f = 0; f < kGroupDurations[1][3]; ++f) group_member_step(o);
    // The duration behind the second step is 0, the end of the script. c24 is set to 127 and the
    // member keeps flying that step instead of reading further.
    EXPECT_EQ(o.c24, 127);  // the last step goes on
}

TEST_F(MemberTest, AMemberLeavingThePlayfieldIsNotShotDownAndTheLastSetsGroupGone) {
    EnemyObject& o = member(0, 40, 250, 0, 1);
    // Written after member(), which sets both counts to 1. With two members left, the first one to
    // leave must lower record[1] to 1 without setting group_gone, and record[0] must not change.
    record[0] = 2;
    record[1] = 2;
    group_member_step(o);  // to 252, state 2
    int frames = 0;
    while (o.status != 0 && frames < 10) {
        group_member_step(o);
        ++frames;
    }
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(record[0], 2);
    EXPECT_EQ(record[1], 1);
    EXPECT_EQ(group_gone, 0);
    EXPECT_EQ(kills_game[0], 0);
    EnemyObject& last = member(1, 40, 252, 0, 1);
    record[0] = 2;
    record[1] = 1;
    // From 252 the first call goes to 254 and begins the flight; the second reaches 256, off the
    // playfield. That takes record[1] from 1 to 0, and only then is group_gone set.
    group_member_step(last);
    group_member_step(last);
    EXPECT_EQ(last.status, 0);
    EXPECT_EQ(group_gone, 1);
}

}  // namespace
