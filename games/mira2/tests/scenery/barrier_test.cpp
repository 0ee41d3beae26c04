// The creeping barrier: four consecutive slots or nothing; the body 16
// pixels right of the spawn point and its parts 71 pixels behind it; the
// creep of a quarter pixel a frame; the parts following the body but the
// runner's y its own (16 up, 32 down, 16 up over 128-frame records); hits,
// the destruction and the leaving at x < 0 removing the parts.
#include <gtest/gtest.h>

#include "games/mira2/objects/barriers/barrier.h"
#include "games/mira2/objects/barriers/barrier_scripts.h"
#include "games/mira2/objects/segments/scenery_ids.h"
#include "games/mira2/tests/scenery/scenery_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2Barrier = SceneryTest;

TEST_F(Mira2Barrier, FourConsecutiveSlotsOrNothing) {
    free_runs({{0, 3}, {5, 3}, {36, 3}});
    record_at(0, 0, 4, 200, 120);
    barrier_spawn();
    EXPECT_EQ(used(pool_a(), kPoolASlots), kPoolASlots - 9);
    EXPECT_FALSE(record_alive(4));

    free_runs({{0, 3}, {5, 3}, {36, 4}});
    record_at(0, 0, 4, 200, 120);
    barrier_spawn();
    EXPECT_EQ(used(pool_a(), kPoolASlots), kPoolASlots - 6);
    EXPECT_TRUE(record_alive(4));
    const GameObject& body = pool_a()[36];
    EXPECT_EQ(body.head.param, 730);
    EXPECT_EQ(px(body.head.x), 216);
    EXPECT_EQ(px(body.head.y), 120);
    EXPECT_EQ(body.hp, 200);
    EXPECT_EQ(body.attack, 100);
    EXPECT_EQ(body.score_kind, 12);
    EXPECT_EQ(body.touch_w, 20);
    EXPECT_EQ(body.shot_h, 56);
    EXPECT_EQ(body.flags, 0x01);
    EXPECT_EQ(body.class_b, 2);
    const int dys[3] = {-56, 56, 0};
    for (int p = 0; p < 3; ++p) {
        GameObject& part = pool_a()[37 + p];
        SCOPED_TRACE(p);
        EXPECT_EQ(part.head.param, 731 + p);
        EXPECT_EQ(part.layer, 4);
        EXPECT_EQ(part.flags, 0x1d);
        EXPECT_EQ(part.touch_w, 0);
        EXPECT_EQ(part.spawn_tag, 0);
        EXPECT_EQ(px(part.head.x), 216 - 71);
        EXPECT_EQ(px(part.head.y), 120 + dys[p]);
        EXPECT_EQ(barrier_part_work(part).owner.get(), &body);
        EXPECT_EQ(barrier_part_work(part).part_dx, -71);
        EXPECT_EQ(barrier_part_work(part).part_dy, dys[p]);
    }
}

TEST_F(Mira2Barrier, CreepsLeftAndThePartsFollowButTheRunnerKeepsItsY) {
    spawn_point(284, 120);  // the body at 300
    barrier_spawn();
    GameObject& body = pool_a()[0];
    run_frames(128);  // a quarter pixel a frame: 32 pixels in 128 frames
    EXPECT_EQ(px(body.head.x), 300 - 32);
    EXPECT_EQ(px(pool_a()[1].head.x), 300 - 32 - 71);
    EXPECT_EQ(px(pool_a()[3].head.y), 120 - 16);  // the runner: 16 up in its first record
    body.head.y += fixed(10);
    run_frames(128);
    EXPECT_EQ(px(pool_a()[1].head.y), 130 - 56);
    EXPECT_EQ(px(pool_a()[2].head.y), 130 + 56);
    EXPECT_EQ(px(pool_a()[3].head.y), 120);  // 16 down in its second record: its own y, not the body's
    run_frames(256);
    EXPECT_EQ(px(pool_a()[3].head.y), 120);  // 32 down, 16 up: back where it started
}

TEST_F(Mira2Barrier, HitsFlashTheParts) {
    spawn_point(184, 120);
    barrier_spawn();
    GameObject& body = pool_a()[0];
    run_frame();
    shoot(body, 50);
    run_frame();
    EXPECT_EQ(body.head.state, kObjActive);
    EXPECT_EQ(body.hp, 150);
    EXPECT_EQ(sounds(), std::vector<int>{47});
    EXPECT_NE(pool_a()[1].flash_timer, 0);
    EXPECT_EQ(pool_a()[1].flash_timer, body.flash_timer);
}

TEST_F(Mira2Barrier, DestructionAndLeavingRemoveTheParts) {
    for (int leave = 0; leave < 2; ++leave) {
        SCOPED_TRACE(leave ? "leaving" : "destroyed");
        std::memset(pool_a(), 0, sizeof(GameObject) * kPoolASlots);
        spawn_point(184, 120);
        barrier_spawn();
        GameObject& body = pool_a()[0];
        run_frame();
        if (leave)
            body.head.x = -fixed(1);
        else
            shoot(body, 200);
        run_frame();
        // The parts are gone at once (the blasts may take their slots).
        for (int p = 731; p <= 733; ++p) EXPECT_EQ(count_param(p), 0) << p;
        EXPECT_EQ(body.touch_w, 0);
        EXPECT_EQ(body.shot_w, 0);
        EXPECT_EQ(body.handler_active, kHandlerAnimStep);
        if (!leave) { EXPECT_EQ(body.handler_other, kHandlerAnimStep); }
        run_frames(30);
        EXPECT_EQ(count_param(730), 0);
        for (int p = 731; p <= 733; ++p) EXPECT_EQ(count_param(p), 0) << p;
    }
}

}  // namespace
