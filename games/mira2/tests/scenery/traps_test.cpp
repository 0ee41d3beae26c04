// Trap posts: the post and its pillar in two consecutive slots or nothing,
// their kinds and places by side; the watch's reach (31 pixels triggers, 32
// does not, a player below state 64 never); the sweep arming and disarming
// the pillar's tall box; the post's 170 hit points and its destruction taking
// the pillar at once.
#include <gtest/gtest.h>

#include "games/mira2/objects/segments/scenery_ids.h"
#include "games/mira2/objects/traps/trap_scripts.h"
#include "games/mira2/objects/traps/traps.h"
#include "games/mira2/tests/scenery/scenery_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2Traps = SceneryTest;

TEST_F(Mira2Traps, PostAndPillarTakeTwoConsecutiveSlotsOrNothing) {
    free_runs({{3, 1}, {10, 1}, {20, 1}});
    record_at(0, 0, 7, 200, 120);
    trap_post_r(nullptr);
    EXPECT_EQ(used(pool_a(), kPoolASlots), kPoolASlots - 3);
    EXPECT_FALSE(record_alive(7));  // the record may spawn again

    free_runs({{3, 1}, {10, 2}});
    record_at(0, 0, 7, 200, 120);
    trap_post_r(nullptr);
    EXPECT_EQ(used(pool_a(), kPoolASlots), kPoolASlots - 1);  // slot 3 stays free
    EXPECT_TRUE(record_alive(7));
    EXPECT_EQ(pool_a()[10].head.param, 680);
    EXPECT_EQ(pool_a()[11].head.param, 681);
    EXPECT_EQ(pool_a()[11].spawn_tag, 0);
}

TEST_F(Mira2Traps, KindsAndPlacesBySide) {
    struct Case {
        uint8_t side;
        int pillar_dy;
        int script_side;
    };
    for (const Case c : {Case{'R', -24, 0}, Case{'L', 24, 1}}) {
        SCOPED_TRACE(c.side);
        std::memset(pool_a(), 0, sizeof(GameObject) * kPoolASlots);
        spawn_point(200, 120);
        trap_post_new(c.side);
        const GameObject& post = pool_a()[0];
        const GameObject& pillar = pool_a()[1];
        EXPECT_EQ(post.hp, 170);
        EXPECT_EQ(post.layer, 2);
        EXPECT_EQ(post.score_kind, 10);
        EXPECT_EQ(post.flags, 0x05);
        EXPECT_EQ(post.class_b, 1);
        EXPECT_EQ(post.touch_w, 16);
        EXPECT_EQ(post.shot_h, 16);
        EXPECT_EQ(post.work[kTrapSideByte], c.side);
        EXPECT_EQ(post.script, trap_scripts.idle[c.script_side]);
        EXPECT_EQ(post.handler_other, scenery_handler(kSceneryTrapPostHit));
        EXPECT_EQ(px(post.head.x), 200);
        EXPECT_EQ(px(post.head.y), 120);
        EXPECT_EQ(pillar.attack, 12);
        EXPECT_EQ(pillar.layer, 4);
        EXPECT_EQ(pillar.flags, 0x1b);
        EXPECT_EQ(pillar.class_b, 2);
        EXPECT_EQ(pillar.touch_w, 0);
        EXPECT_EQ(pillar.shot_w, 0);
        EXPECT_EQ(px(pillar.head.x), 204);
        EXPECT_EQ(px(pillar.head.y), 120 + c.pillar_dy);
    }
    // Any side but 'R' takes the left-hand pictures.
    std::memset(pool_a(), 0, sizeof(GameObject) * kPoolASlots);
    trap_post_new('X');
    EXPECT_EQ(pool_a()[0].script, trap_scripts.idle[1]);
}

TEST_F(Mira2Traps, APlayerWithinThirtyOnePixelsSetsTheTrapOff) {
    struct Case {
        int dx;
        uint8_t state;
        bool fires;
    };
    const Case cases[] = {{31, 128, true},  {-31, 128, true}, {32, 128, false}, {-32, 128, false},
                          {0, 64, true},    {0, 32, false},   {0, 0, false},    {200, 128, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dx " << c.dx << " state " << int(c.state));
        std::memset(pool_a(), 0, sizeof(GameObject) * kPoolASlots);
        spawn_point(200, 120);
        trap_post_new('R');
        PlayerState& p = place_player(0, 204 + c.dx, 30);
        p.head.state = c.state;
        run_frames(4);  // the watch tests every second frame
        GameObject& pillar = pool_a()[1];
        EXPECT_EQ(px(pillar.head.y) < 96, c.fires);
        EXPECT_EQ(pool_a()[0].sprite == kTrapSprite + 2, c.fires);  // the post's active picture
    }
}

TEST_F(Mira2Traps, TheSweepArmsThePillarAndReturnsToTheWatch) {
    spawn_point(200, 120);
    trap_post_new('R');
    place_player(0, 210, 30);
    GameObject& post = pool_a()[0];
    GameObject& pillar = pool_a()[1];
    int frames = 0;
    while (px(pillar.head.y) == 96 && frames < 10) run_frame(), ++frames;
    ASSERT_EQ(px(pillar.head.y), 96 - kTrapRisePixels);  // the first rise
    frames = 0;
    std::vector<int> rises;
    while (pillar.touch_w == 0 && frames < 40) {
        const int y = px(pillar.head.y);
        run_frame(), ++frames;
        if (px(pillar.head.y) != y) rises.push_back(frames);
    }
    EXPECT_EQ(pillar.touch_w, 8);
    EXPECT_EQ(pillar.touch_h, 64);
    EXPECT_EQ(pillar.shot_w, 8);
    EXPECT_EQ(pillar.shot_h, 64);
    EXPECT_EQ(px(pillar.head.y), 96 - kTrapRiseSteps * kTrapRisePixels);
    // Rising: 8 pixels every third frame, four times, then armed.
    EXPECT_EQ(rises, (std::vector<int>{3, 6, 9}));
    EXPECT_EQ(frames, 3 * kTrapRiseSteps);
    place_player(0, 100, 30);  // gone: the trap sinks and waits
    frames = 0;
    while (pillar.touch_w != 0 && frames < 100) run_frame(), ++frames;
    EXPECT_EQ(pillar.touch_h, 0);
    EXPECT_EQ(pillar.shot_h, 0);
    EXPECT_EQ(post.script, trap_scripts.idle[0]);
    EXPECT_EQ(post.anim_timer, 1);
    run_frames(3 * kTrapRiseSteps + 2);
    EXPECT_EQ(px(pillar.head.y), 96);
    EXPECT_EQ(pillar.head.state, kObjActive);
}

TEST_F(Mira2Traps, ThePostTakes170PointsAndTakesThePillarWithIt) {
    spawn_point(200, 120);
    trap_post_new('L');
    place_player(0, 204, 30);
    run_frames(6);  // in the middle of a sweep
    GameObject& post = pool_a()[0];
    GameObject& pillar = pool_a()[1];
    ASSERT_LT(px(pillar.head.y), 144);
    shoot(post, 169);
    run_frame();
    EXPECT_EQ(post.head.state, kObjActive);
    EXPECT_EQ(post.hp, 1);
    EXPECT_EQ(sounds(), std::vector<int>{47});
    EXPECT_EQ(pillar.head.state, kObjActive);
    run_frames(3);  // past the hit timer
    shoot(post, 1);
    EXPECT_EQ(post.head.state, kObjDestroyed);
    run_frame();
    EXPECT_EQ(pillar.head.state, kObjFree);
    EXPECT_EQ(post.handler_active, kHandlerAnimStep);
    EXPECT_EQ(post.handler_other, kHandlerAnimStep);
    // The pillar is never tested against shots or the mega crash.
    EXPECT_EQ(trap_pillar_kind.flags & (kObjNoShotTest | kObjNoCrashTest), kObjNoShotTest | kObjNoCrashTest);
}

TEST_F(Mira2Traps, APillarWhosePostIsGoneFreesItself) {
    spawn_point(200, 120);
    trap_post_new('R');
    pool_a()[0].head.state = kObjFree;
    run_frame();
    EXPECT_EQ(pool_a()[1].head.state, kObjFree);
}

}  // namespace
