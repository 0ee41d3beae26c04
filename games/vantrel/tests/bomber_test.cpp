// Two-sprite bombers: the start after its delay, the descending variant's
// phases and script, the climbing variant, the second sprite, the gone test
// and the blink and hit flash.
#include <gtest/gtest.h>

#include "games/vantrel/data/bomber_scripts.h"
#include "games/vantrel/program/enemies/bomber.h"
#include "games/vantrel/tests/enemy_fixture.h"

namespace {

using namespace vantrel;
using vantrel_test::EnemyTest;

// Drives the bomber routines directly on a bomber placed by hand in record 0, without the spawner,
// and checks the record, the sprite table and the sprite entries afterwards. The bomber owns two
// entries, 6 for its first sprite and 7 for its second, so tests of its removal look at both.
// Heights are nine-bit values, and those from 256 up stand for places outside the visible lines.
// Tests that set state to 1 skip the start and go straight to the flight.
class BomberTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        enemy_fire_flags = kFireStop;
        player_x = 200;  // out of the way of the rams
        player_y = 10;
    }
    // Takes the same record on each call, so loops over cases start from a newly placed bomber.
    // The slot field holds the entry number times four, and entry 7 is marked as used by hand so
    // that its release can be seen.
    static EnemyObject& bomber(int x, int y9, uint8_t group = 0) {
        EnemyObject& o = place(0, 0x01, 0xC0, x, y9, 6);
        o.sprite2.slot = 7 * 4;
        sprite_slot_used[7] = 0x80;
        o.group = group;
        return o;
    }
};

// The escort and the shot both lie within reach of the bomber, so the different results show that
// the delay blocks shots but not ramming. One step takes the delay from 3 to 2.
TEST_F(BomberTest, ADelayedBomberWaitsUndrawnAndUnshotButRamsAtItsSpawnPlace) {
    EnemyObject& o = bomber(100, 200);
    o.c22 = 3;
    escort(escort_left, 100, 200);  // inside the bomber's box
    escort_left.flags = 0x83;
    shoot(0, 100, 210);
    bomber_step(0);
    EXPECT_EQ(escort_left.flags & 0x04, 0x04);  // rammed
    EXPECT_EQ(o.hits, 0);
    EXPECT_EQ(player_shots[0].flags & 0x04, 0);  // the shot passed
    EXPECT_EQ(sprite_table[6].x, 0);
    EXPECT_EQ(o.c22, 2);
}

TEST_F(BomberTest, TheStartSetsTheCodesOfItsVariant) {
    struct Case {
        uint8_t group;
        uint8_t code, code2, heading;
    };
    // The first sprite's code is the second's plus 2 in each case. It wraps as a byte in the last
    // one, where 254 + 2 gives 0.
    const Case cases[] = {{0x00, 162, 160, 8}, {0x80, 62, 60, 0}, {0x88, 58, 56, 0}, {0x90, 130, 128, 0}, {0x98, 0, 254, 0}};
    frame_counter = 0x41;  // its fire timer: 16 + 5
    for (const Case& c : cases) {
        EnemyObject& o = bomber(100, 200, c.group);
        bomber_start(o);
        EXPECT_EQ(o.sprite.code, c.code) << int{c.group};
        EXPECT_EQ(o.sprite2.code, c.code2) << int{c.group};
        EXPECT_EQ(o.heading, c.heading) << int{c.group};
        EXPECT_EQ(o.fire_timer, 21);
        EXPECT_EQ(o.state, 1);
        EXPECT_EQ(o.blink, 1);
        EXPECT_EQ(o.sprite2.x, 100);
        EXPECT_EQ(o.sprite2.y, 216);
        if (c.group == 0) {
            EXPECT_EQ(o.c24, 12);
            // The length of the first phase: the next test sees phase 1 begin at frame 48.
            EXPECT_EQ(o.c25, 48);
        }
    }
    // Each of the five starts counts one bomber.
    EXPECT_EQ(counted_game[0], 5);
}

TEST_F(BomberTest, TheDescendingBomberSwingsThroughItsScriptTwiceThenFliesOff) {
    EnemyObject& o = bomber(60, 255);
    bomber_step(0);  // the start
    std::vector<std::pair<int, int>> phases;  // (phase, frame it began)
    int frame = 0;
    uint8_t last = o.c21;
    // The frame cap ends the loop if the bomber never leaves; the checks below then report the
    // failure.
    while (o.status != 0 && frame < 2000) {
        bomber_step(0);
        ++frame;
        if (o.c21 != last) phases.emplace_back(o.c21, frame);
        last = o.c21;
    }
    ASSERT_GE(phases.size(), 4u);
    const int script_frames = [] {
        int n = 0;
        // Script entries are four bytes long, the first being a duration in frames, and a duration
        // of 0 ends the script. Summing them here keeps the expected times right when the table
        // changes.
        for (const uint8_t* e = kBomberScript; e[0] != 0; e += 4) n += e[0];
        return n;
    }();
    EXPECT_EQ(phases[0], std::make_pair(1, 48));
    EXPECT_EQ(phases[1], std::make_pair(2, 48 + script_frames));
    EXPECT_EQ(phases[2], std::make_pair(3, 48 + script_frames + 80));
    // Phase 3 runs the script a second time, so its length counts twice: 48 frames, the script, 80
    // frames, the script again.
    EXPECT_EQ(phases[3], std::make_pair(4, 48 + 2 * script_frames + 80));
    EXPECT_EQ(o.family & 0x10, 0x10);
    EXPECT_FALSE(entry_taken(6));
    EXPECT_FALSE(entry_taken(7));
}

TEST_F(BomberTest, TheScriptsSpeedsMoveByEighthsOfAPixelAndMirrorAcross) {
    for (bool mirrored : {false, true}) {
        EnemyObject& o = bomber(100, 200);
        o.motion = mirrored ? 0x20 : 0;
        o.state = 1;
        o.c21 = 1;
        bomber_step_script(o, kBomberScript);  // speeds (97, 24): 1.5 down, 0.375 across
        // Eight frames make the fractions whole: 8 * 1.5 is 12 lines down and 8 * 0.375 is 3
        // pixels across, to 103 or, mirrored, to 97.
        for (int f = 0; f < 8; ++f) bomber_script_move(o);
        EXPECT_EQ(object_y9(o), 200 - 12);
        EXPECT_EQ(o.sprite.x, mirrored ? 97 : 103);
        EXPECT_EQ(o.sprite2.y, 200 - 12 + 16);
        EXPECT_EQ(o.sprite.code, 4 * 8 + 130);
        EXPECT_EQ(o.sprite2.code, 4 * 8 + 128);
    }
}

TEST_F(BomberTest, InRetreatItDescendsAtOneAndAQuarterAndKeepsItsPhase) {
    EnemyObject& o = bomber(60, 250);
    o.state = 1;
    // Shorter than the four frames flown, so the phase would change during the test if the count
    // were still running in retreat.
    o.c25 = 2;
    retreat = 1;
    for (int f = 0; f < 4; ++f) bomber_fly(o);
    // Four frames at 1.25 lines make 5, from 250 to 245.
    EXPECT_EQ(object_y9(o), 245);
    EXPECT_EQ(o.c21, 0);
    EXPECT_EQ(o.c25, 2);
}

TEST_F(BomberTest, TheSecondSpriteFollows16LinesUp) {
    struct Case {
        int y9;
        int y2;
        bool high;  // the second sprite's bit 8
    };
    // The sum is taken in nine bits: 239 + 16 is 255, 240 + 16 is 256 and so sets bit 8 with a low
    // byte of 0, and 506 + 16 is 522, which wraps past 512 to 10 with bit 8 clear.
    for (const Case c : {Case{100, 116, false}, Case{239, 255, false}, Case{240, 0, true}, Case{256 + 250, 10, false}}) {
        EnemyObject& o = bomber(80, c.y9);
        // These bits must reach the second sprite unchanged, while its bit 8 of y is worked out
        // separately and not copied from the first.
        o.sprite.attr |= 0x23;
        bomber_second_sprite_follow(o);
        EXPECT_EQ(o.sprite2.y, c.y2) << c.y9;
        EXPECT_EQ((o.sprite2.attr & kAttrY8) != 0, c.high) << c.y9;
        EXPECT_EQ(o.sprite2.attr & 0x23, 0x23);
        EXPECT_EQ(o.sprite2.x, 80);
    }
}

TEST_F(BomberTest, TheGoneTest) {
    struct Case {
        int x, y9;
        int gone;
    };
    // The pairs sit on both sides of each limit: heights 258 to 479 count as gone but 257 and 480
    // do not, and x 240 and 241 count as gone but 242 does not.
    const Case cases[] = {{100, 256 + 2, 1},   {100, 256 + 223, 1}, {100, 256 + 1, 0}, {100, 256 + 224, 0},
                          {240, 100, 1},       {241, 100, 1},       {242, 100, 0},     {100, 100, 0}};
    for (const Case& c : cases) {
        EnemyObject& o = bomber(c.x, c.y9);
        EXPECT_EQ(bomber_gone_test(o), c.gone) << c.x << "," << c.y9;
        EXPECT_EQ(o.status == 0, c.gone == 1);
        EXPECT_EQ(entry_taken(7), c.gone == 0);
    }
}

TEST_F(BomberTest, TheClimbingBomberRisesHalfALineAFrameAndIsFreedPastTheTop) {
    EnemyObject& o = bomber(100, 250, 0x80);
    o.state = 1;
    for (int f = 0; f < 8; ++f) bomber_fly(o);
    // Eight frames at half a line make 4, from 250 to 254.
    EXPECT_EQ(object_y9(o), 254);
    EXPECT_EQ(sprite_table[6].y, 254);
    // Retreat adds a line a frame to the climb, so the next step reaches 255.5, which reads as 255
    // and is still on the screen.
    retreat = 1;
    bomber_fly(o);  // 1.5 lines: 255
    EXPECT_EQ(o.status, 0x01);
    bomber_fly(o);  // past the top into the band below: freed at once
    EXPECT_EQ(o.status, 0);
    EXPECT_FALSE(entry_taken(6));
    EXPECT_FALSE(entry_taken(7));
}

TEST_F(BomberTest, BothSpritesBlinkAndFlashWhenNearlyDestroyed) {
    EnemyObject& o = bomber(100, 200);
    o.state = 1;
    o.c21 = 4;
    o.c25 = 200;
    o.blink = 0x02;  // the hit flash on
    std::vector<int> palettes;
    for (int f = 0; f < 16; ++f) {
        bomber_step(0);
        palettes.push_back(o.sprite.attr & 3);
        EXPECT_EQ(o.sprite.attr & 3, o.sprite2.attr & 3);
    }
    // Bit 0 every second frame; bit 1 every seventh.
    EXPECT_EQ(palettes, (std::vector<int>{0, 1, 1, 0, 0, 1, 1, 2, 2, 3, 3, 2, 2, 3, 1, 0}));
    // The next frame draws them so.
    bomber_step(0);
    EXPECT_EQ(sprite_table[6].attr & 3, 0);
    EXPECT_EQ(sprite_table[7].attr & 3, 0);
}

TEST_F(BomberTest, TheRandomStartAlternatesItsBase) {
    random_pool[0] = 9;
    // Each call raises the random byte first, so from 9 the two calls add 10 and 11. Taking these
    // off leaves the bare bases.
    const int first = bomber_random_x() - 10;
    const int second = bomber_random_x() - 11;
    EXPECT_EQ(first + second, 24 + 72);
    // The sum alone would also fit other pairs of numbers; this pins the bases to 24 and 72, in
    // either order.
    EXPECT_TRUE(first == 24 || first == 72);
    EnemyObject& o = bomber(0, 200, 0x80);
    o.motion = 5;
    bomber_start(o);
    // The start makes the third call, which adds 12 and is back on the base of the first.
    EXPECT_EQ(o.sprite.x, first + 12);
}

}  // namespace
