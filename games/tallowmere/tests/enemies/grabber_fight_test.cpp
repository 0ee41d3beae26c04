// A grabbing brute against a player run by the real players' runner: it
// walks in, grabs the standing player, who takes the held pose, lifts and
// drains a point every 4 frames, throws the player into the knock-down from
// its side, pauses and goes for the player again once the player is up.
#include <gtest/gtest.h>

#include <vector>

#include "games/tallowmere/program/enemies/grabber20.h"
#include "games/tallowmere/program/players/player_cells.h"
#include "games/tallowmere/program/players/player_runner.h"
#include "games/tallowmere/tests/enemies/enemies_fixture.h"
#include "games/tallowmere/tests/support/type_standin_log.h"

namespace tallowmere_test {
namespace {

using GrabberFight = EnemiesTest;
using namespace grabber;

TEST_F(GrabberFight, ABruteGrabsDrainsAndThrowsARealPlayer) {
    // The stage clock running, so that no time-out takes the player.
    image_ptr(kImageStageTimer)[0] = 2;
    image_ptr(kImageStageTimer)[2] = 50;
    const uint32_t p = player_in_play(0, 140, 40);
    obj_set_b(p, pl::kClass, 2);
    obj_set_b(p, pl::kLives, 2);
    obj_set_w(p, obj::vitality, 60);
    obj_set_w(p, pl::kMaxVitality, 60);
    obj_set_b(p, obj::sub_state2, 2);  // standing in play
    const uint32_t o = spawn_a(20, 1, 260, 40);

    int grabbed_at = -1, thrown_at = -1, up_at = -1, held_frames = 0;
    int16_t vitality_at_grab = 0, highest = 0;
    std::vector<int> held_pose;
    for (int f = 0; f < 1500 && up_at < 0; ++f) {
        frame();
        players_run();
        const uint8_t routine = obj_b(p, obj::routine), sub = obj_b(p, obj::sub_state);
        if (grabbed_at < 0 && routine == 4 && sub == 4) {
            grabbed_at = f;
            vitality_at_grab = obj_ws(p, obj::vitality);
        }
        if (grabbed_at >= 0 && thrown_at < 0 && routine == 4 && sub == 4) {
            ++held_frames;
            if (held_pose.empty() || held_pose.back() != obj_b(p, obj::sub_state2)) held_pose.push_back(obj_b(p, obj::sub_state2));
            if (obj_ws(p, obj::y_pixel) > highest) highest = obj_ws(p, obj::y_pixel);
        }
        if (grabbed_at >= 0 && thrown_at < 0 && routine == 4 && sub == 12) {
            thrown_at = f;
            EXPECT_EQ(vitality_at_grab - obj_ws(p, obj::vitality), 16) << "a point every 4 frames of the hold";
            EXPECT_EQ(obj_b(o, obj::sub_state), kGrabPause);
            EXPECT_LT(obj_ws(p, obj::x_pixel), obj_ws(o, obj::x_pixel));
            EXPECT_LT(obj_ws(p, obj::vx), 0) << "thrown away to its side";
        }
        if (thrown_at >= 0 && routine == 2) up_at = f;
    }
    ASSERT_GE(grabbed_at, 0) << "it walks in and grabs";
    ASSERT_GE(thrown_at, 0) << "it throws";
    EXPECT_EQ(held_pose.front(), 6) << "the held pose took over at once";
    EXPECT_EQ(highest, 28) << "lifted by class 2's height";
    EXPECT_GE(held_frames, 64);
    ASSERT_GE(up_at, 0) << "the player gets up";
    EXPECT_EQ(recorder->noMiss, 0);
    // After the pause it goes for the player again.
    int n = 0;
    while (obj_b(o, obj::sub_state) == kGrabPause && n < 100) frame(), ++n;
    EXPECT_NE(obj_b(o, obj::sub_state), kGrabPause);
    EXPECT_TRUE(type_standin_log().empty());
}

}  // namespace
}  // namespace tallowmere_test
