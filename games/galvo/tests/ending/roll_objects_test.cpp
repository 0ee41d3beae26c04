// The roll call's objects and holds: the caption's turn and zoom and its
// rise, the thrown object's end, the closing pose's pick and character 10's
// pair, and a vignette's hold.
#include <gtest/gtest.h>

#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/ending/ending_scenes.h"
#include "games/galvo/tests/ending/ending_fixture.h"

namespace galvo {
namespace {

using RollObjectsTest = EndingFlowTest;

EffectObject* spawned(uint8_t type, uint8_t sub_type, int16_t x, int16_t y) {
    EffectObject* o = ending_spawn(type, sub_type, x, y);
    EXPECT_NE(o, nullptr);
    return o;
}

int count_of(uint8_t type) {
    int n = 0;
    for (const EffectObject& o : effect_pool) n += o.in_use && o.type == type;
    return n;
}

TEST_F(RollObjectsTest, ACaptionTurnsOrZoomsInThenRisesAndReportsItsText) {
    obj_pools_reset();
    roll_call.position = 1;  // caption sub-type 1: the turn
    EffectObject* turning = spawned(82, 0, 100, -300);
    effects_run();  // its start
    for (int i = 0; i < 10; ++i) effects_run();  // the countdown
    std::vector<uint16_t> angles;
    for (int i = 0; i < 18; ++i) {
        effects_run();
        angles.push_back(turning->angle);
    }
    std::vector<uint16_t> expected;
    for (uint16_t a = 16; a <= 240; a += 16) expected.push_back(a);
    while (expected.size() < angles.size()) expected.push_back(0);
    EXPECT_EQ(angles, expected);

    obj_pools_reset();
    roll_call.position = 0;  // sub-type 0: the zoom
    EffectObject* zooming = spawned(82, 0, 100, -300);
    for (int i = 0; i < 11; ++i) effects_run();
    effects_run();
    EXPECT_EQ(zooming->zoom, -16);
    for (int i = 0; i < 16; ++i) effects_run();
    EXPECT_EQ(zooming->zoom, 0) << "16 frames to 0";
    effects_run();
    EXPECT_EQ(zooming->zoom, 0) << "and it stays";
}

TEST_F(RollObjectsTest, TheRiseFrom152ReachesItsNextStateInOneStepAndTheCaptionThenReports) {
    obj_pools_reset();
    roll_call.position = 0;
    roll_call.done = 0;
    EffectObject* c = spawned(82, 0, 100, 152);
    for (int i = 0; i < 11; ++i) effects_run();
    effects_run();  // the first step: the start values
    ASSERT_EQ(c->state, 1);
    effects_run();  // the rise: 152 to 158
    EXPECT_EQ(c->y_px(), 158);
    EXPECT_EQ(c->state, 2);
    EXPECT_EQ(c->zoom, 0);
    EXPECT_EQ(c->sub_state, 0);
    int reported = -1;
    for (int f = 0; f < 40 && reported < 0; ++f) {
        effects_run();
        if (roll_call.done == 1) reported = f;
    }
    EXPECT_GE(reported, 29);
    EXPECT_LE(reported, 31) << "30 frames after its text";
}

TEST_F(RollObjectsTest, AThrownObjectLeavingTheScreenGoesQuietlyAndOneStruckBursts) {
    obj_pools_reset();
    EffectObject* p = spawned(81, 0, 100, 40);
    effects_run();
    p->visible = 0;
    effects_run();
    EXPECT_EQ(p->in_use, 0);
    EXPECT_EQ(count_of(32), 0) << "no burst";

    obj_pools_reset();
    p = spawned(81, 2, 100, 40);
    effects_run();
    effect_fields(p).timer = -1;
    effects_run();
    EXPECT_EQ(p->in_use, 0);
    EXPECT_EQ(count_of(32), 1) << "exactly one burst";
}

TEST_F(RollObjectsTest, TheClosingPoseIsTheSecondForAnEvenDrawAndCharacter10sPairComesOnceWithTheFirst) {
    for (int parity = 0; parity < 2; ++parity) {
        // A random state whose next byte's low five bits have this parity.
        uint16_t seed = 1;
        for (;; ++seed) {
            random_state = seed;
            if (((random_byte() & 31) & 1) == parity) break;
        }
        obj_pools_reset();
        EffectObject* a = spawned(80, 10, 0, 0);
        effects_run();  // the start
        a->state = 2, a->sub_state = 0, a->step = 0;
        effects_run();  // the idle again, 45 frames
        for (int i = 0; i < 44; ++i) effects_run();
        random_state = seed;
        effects_run();  // the pick
        ASSERT_EQ(a->sub_state, 1);
        const bool second = a->image >= 11;
        EXPECT_EQ(second, parity == 0) << "parity " << parity;
        for (int i = 0; i < 200; ++i) effects_run();
        EXPECT_EQ(count_of(194), parity == 1 ? 2 : 0) << "parity " << parity;
        EXPECT_EQ(roll_call.done, -1) << "the pose's end";
    }
}

TEST_F(RollObjectsTest, AVignettesHoldLasts200StepsAfterTheFirstSignalAndWaitsForThePosesEnd) {
    obj_pools_reset();
    game_flow.detail = 1;
    game_flow.screen_prepared = 0;
    game_flow.timers[3] = 200;
    roll_call.done = 0;
    for (int i = 0; i < 50; ++i) roll_scene_hold();
    EXPECT_EQ(game_flow.screen_prepared, 0) << "no signal yet";
    roll_call.done = 1;
    int steps = 0;
    while (game_flow.screen_prepared < 2 && steps < 1000) roll_scene_hold(), ++steps;
    EXPECT_EQ(steps, 200);
    for (int i = 0; i < 100; ++i) roll_scene_hold();
    EXPECT_EQ(game_flow.detail, 1) << "the pose has not ended";
    roll_call.done = -1;
    roll_scene_hold();
    EXPECT_EQ(game_flow.detail, 2);
}

}  // namespace
}  // namespace galvo
