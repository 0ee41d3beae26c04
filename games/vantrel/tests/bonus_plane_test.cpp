// The bonus plane: its entry on alternate sides, the crossing with its
// propeller, the fall after it is shot, the pick-up worth 5000 and its loss.
#include <gtest/gtest.h>

#include "games/vantrel/data/bomber_scripts.h"
#include "games/vantrel/program/enemies/bonus_plane.h"
#include "games/vantrel/tests/enemy_fixture.h"

namespace {

using namespace vantrel;
using vantrel_test::EnemyTest;

class BonusPlaneTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        enemy_fire_flags = kFireStop;
        player_x = 100;
        player_y = 120;  // above its low crossing
    }
    static EnemyObject& bonus_plane() {
        EnemyObject& o = place(0, 0xD1, 0x00, 0, 0, 6);
        return o;
    }
    // Frames of the object task for row 0 until `done` or `limit` frames.
    template <typename Done>
    static int run(Done&& done, int limit) {
        int frames = 0;
        while (!done() && frames < limit) {
            enemy_object_step(0);
            ++frames;
        }
        return frames;
    }
};

TEST_F(BonusPlaneTest, ItEntersOnAlternateSides) {
    for (int count = 1; count <= 2; ++count) {
        bonus_plane_count = static_cast<uint8_t>(count);
        EnemyObject& o = bonus_plane();
        enemy_object_step(0);
        const bool left = (count & 1) != 0;
        EXPECT_EQ(o.sprite.x, left ? 1 : 239);
        EXPECT_EQ(o.heading, left ? 12 : 4);
        EXPECT_EQ(o.motion & 0x08, left ? 0 : 0x08);
        EXPECT_EQ(object_y9(o), 8);
        EXPECT_EQ(o.status & 0x10, 0);
        EXPECT_EQ(o.state, 1);
        EXPECT_EQ(o.c22, kBonusCrossing[0]);
    }
    EXPECT_EQ(counted_game[0], 2);
}

TEST_F(BonusPlaneTest, ItsPropellerTurnsEveryFrameWhileThePaletteStays) {
    bonus_plane_count = 1;
    EnemyObject& o = bonus_plane();
    enemy_object_step(0);
    std::vector<int> codes;
    for (int f = 0; f < 6; ++f) {
        enemy_object_step(0);
        codes.push_back(sprite_table[6].code);
        EXPECT_EQ(sprite_table[6].attr, 0);
    }
    EXPECT_EQ(codes, (std::vector<int>{49, 48, 49, 48, 49, 48}));
    EXPECT_EQ(o.sprite.x, 1 + 2 * 6);
}

TEST_F(BonusPlaneTest, UnshotItCrossesAndLeavesAtTheOtherSide) {
    bonus_plane_count = 2;
    EnemyObject& o = bonus_plane();
    const int frames = run([&] { return o.status == 0; }, 1000);
    EXPECT_LT(frames, 1000);
    EXPECT_EQ(score(), 0);
    EXPECT_FALSE(entry_taken(6));
}

TEST_F(BonusPlaneTest, ShotDownItPaysItsPlaneScoreFallsAndIsWorth5000WhenTouched) {
    set_cheat(0, true);
    bonus_plane_count = 1;
    EnemyObject& o = bonus_plane();
    enemy_object_step(0);
    for (int f = 0; f < 40; ++f) enemy_object_step(0);  // x 81
    shoot(0, o.sprite.x - 8, 8);
    enemy_object_step(0);
    EXPECT_EQ(score(), 2 * 30);  // a path plane's class-0 score, doubled
    enemy_object_step(0);        // the destruction's start: the fall
    EXPECT_EQ(o.state, 2);
    EXPECT_EQ(o.status & 0x16, 0x10);
    EXPECT_EQ(o.path.get(), kBonusBounce);
    // The heading turns up by one every second frame (not mirrored).
    const uint8_t heading = o.heading;
    enemy_object_step(0);
    enemy_object_step(0);
    EXPECT_EQ(o.heading, (heading + 1) & 15);
    // At the bounce's end: the pick-up.
    run([&] { return o.state == 4; }, 200);
    ASSERT_EQ(o.state, 4);
    EXPECT_EQ(sprite_table[6].code, 190);
    EXPECT_EQ(sprite_table[6].attr & 15, 14);
    // The ship flies onto it: 5000 once, the score picture for 20 frames.
    player_x = o.sprite.x;
    player_y = o.sprite.y;
    enemy_object_step(0);
    EXPECT_EQ(score(), 2 * 30 + 5000);
    EXPECT_EQ(o.state, 5);
    EXPECT_EQ(sprite_table[6].code, 222);
    EXPECT_EQ(sprite_table[6].attr, 78);
    for (int f = 0; f < 19; ++f) enemy_object_step(0);
    EXPECT_EQ(o.status & kObjActive, kObjActive);
    enemy_object_step(0);
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(score(), 2 * 30 + 5000);
}

TEST_F(BonusPlaneTest, APickUpThatDriftsOffTheBottomIsLostWithoutPoints) {
    EnemyObject& o = bonus_plane();
    o.state = 4;
    o.sprite.code = 190;
    object_set_y9(o, 1);
    player_x = 200;
    scroll_control = 3;  // a line every frame for the test
    const int frames = run([&] { return o.status == 0; }, 100);
    EXPECT_EQ(frames, 18);  // y 1 down to -16, gone the frame after
    EXPECT_EQ(score(), 0);
}

TEST_F(BonusPlaneTest, FallingBelowTheBottomEdgeItIsRemoved) {
    EnemyObject& o = bonus_plane();
    o.state = 2;
    o.path = kBonusBounce + 9;  // its last step: 3 lines down a frame
    o.c22 = 8;
    o.c21 = 2;
    object_set_y9(o, 256 + 243);
    enemy_object_step(0);
    EXPECT_EQ(o.status, 0x00);
}

}  // namespace
