// The fly-in and the earthquake: the planes following their speed lists to
// the lists' ends, fire skipping straight to the first stage with the players
// at their start points (players 1 and 3: combination 6), the aircraft held
// at its map point on plane B; the earthquake shaking plane B only and its
// end putting plane B back beside plane A.
#include <gtest/gtest.h>

#include <cstring>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/opening/fly_in.h"
#include "games/mira2/objects/opening/fly_in_data.h"
#include "games/mira2/objects/segments/screens_ids.h"
#include "games/mira2/tests/screens/screens_fixture.h"

namespace {

using namespace mira2;
using mira2_test::g_frame;
using mira2_test::run_cycle;

constexpr int32_t kPx = 65536;

class FlyIn : public mira2_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        saved_ = game_state;
    }
    void TearDown() override {
        game_state = saved_;
        ScreensTest::TearDown();
    }

private:
    GameState saved_{};
};

struct FlyRun {
    int start = -1, end = -1;
    int32_t a_x_last = 0, b_x_last = 0;  // the planes at the lists' last frame
    int32_t aircraft_x = 0, b_x_then = 0;
    GameState after;
};
FlyRun g_fly;
uint8_t g_continue[3];
int g_fire_at = -1;

FlyRun run_fly_in() {
    g_fly = {};
    console::RunConfig config = harness::test_config();
    config.disc_dir = harness::test_disc_dir();
    run_cycle(config, 400, [] {
        for (int p = 0; p < 3; ++p) game_state.flow.continue_state[p] = g_continue[p];
        // The players' presses of the frame, before the fly-in's turn.
        task_create(7, [] {
            for (;;) {
                game_state.sound_pads.control_presses[0] = g_frame == g_fire_at ? 0x10 : 0;
                task_sleep(1);
            }
        });
        task_create(8, [] {
            task_sleep(2);
            g_fly.start = g_frame;
            opening_demo_run();
            g_fly.end = g_frame;
            g_fly.after = game_state;
            for (;;) task_sleep(1);
        });
        task_create(15, [] {
            for (;;) {
                if (g_fly.start >= 0 && g_fly.end < 0) {
                    g_fly.a_x_last = game_state.world.plane_a.x;
                    g_fly.b_x_last = game_state.world.plane_b.x;
                    // The object task (slot 1) steps the aircraft before the
                    // fly-in (slot 8) moves the plane: it holds the frame before's.
                    if (g_frame == g_fly.start + 39) g_fly.b_x_then = game_state.world.plane_b.x;
                    if (g_frame == g_fly.start + 40) g_fly.aircraft_x = game_state.objects.pool_a[kAircraftSlot].head.x;
                }
                task_sleep(1);
            }
        });
    });
    return g_fly;
}

TEST_F(FlyIn, ThePlanesFollowTheirListsToTheEndThenTheFirstStageStarts) {
    g_continue[0] = kContinueInPlay, g_continue[1] = g_continue[2] = kContinueNever;
    g_fire_at = -1;
    const FlyRun r = run_fly_in();
    // One frame, the fade-in (15 steps of 2), then 180 frames of plane B's
    // list (plane A's 160 ended before).
    EXPECT_EQ(r.end - r.start, 1 + 30 + 180);
    EXPECT_EQ(r.a_x_last, (688 - 4 * 60 - 2 * 60 - 40) * kPx);
    EXPECT_EQ(r.b_x_last, (768 - 2 * 90 - 90) * kPx);
    // The aircraft at its map point on plane B.
    EXPECT_EQ(r.aircraft_x, (1288 - (r.b_x_then >> 16)) * kPx);
    // The stage's start: positions 0, no cut scene, no object task, the pools empty.
    EXPECT_EQ(r.after.world.plane_a.x, 0);
    EXPECT_EQ(r.after.world.plane_b.x, 0);
    EXPECT_EQ(r.after.flow.chain_stop, 0);
    EXPECT_EQ(r.after.slots[1].state, kTaskFree);
    EXPECT_EQ(r.after.objects.pool_a[kAircraftSlot].head.state, kObjFree);
    EXPECT_EQ(r.after.players[0].head.x, start_points[1][0].x * kPx);
    EXPECT_EQ(r.after.screens.start_flag[0], kGameTrue);
    EXPECT_EQ(r.after.screens.start_flag[1], 0);
}

TEST_F(FlyIn, FireSkipsStraightToTheStartPointsOfTheCombination) {
    // Players 1 and 3: combination 1 + 5 = 6.
    g_continue[0] = kContinueInPlay, g_continue[1] = kContinueNever, g_continue[2] = kContinueJoining;
    g_fire_at = 2 + 31 + 20;
    const FlyRun r = run_fly_in();
    EXPECT_EQ(r.end, g_fire_at);
    for (const int p : {0, 2}) {
        EXPECT_EQ(r.after.players[p].head.x, start_points[6][p].x * kPx) << p;
        EXPECT_EQ(r.after.players[p].head.y, start_points[6][p].y * kPx) << p;
        EXPECT_EQ(r.after.screens.start_flag[p], kGameTrue);
    }
    EXPECT_EQ(r.after.players[1].head.x, 0);
    EXPECT_EQ(r.after.screens.start_flag[1], 0);
    EXPECT_EQ(r.after.flow.chain_stop, 0);
}

TEST_F(FlyIn, CombinationsCountPlayersOneThreeAndFive) {
    struct Case {
        uint8_t c[3];
        int combination;
    } cases[] = {{{128, 0, 0}, 1}, {{0, 64, 0}, 3}, {{128, 128, 0}, 4}, {{0, 0, 128}, 5},
                 {{128, 16, 64}, 6}, {{0, 128, 128}, 8}, {{128, 128, 128}, 9}};
    for (const Case& c : cases) {
        for (int p = 0; p < 3; ++p) game_state.flow.continue_state[p] = c.c[p];
        EXPECT_EQ(present_combination(), c.combination);
    }
}

GameObject& spawn_quake() {
    game_state.world.spawn_x = 400, game_state.world.spawn_y = 100;
    game_state.world.plane_a = {1000 * kPx, 32 * kPx, 1000 * kPx, 32 * kPx};
    quake_spawn(nullptr);
    return game_state.objects.pool_a[0];
}

int16_t work16(const GameObject& o, int at) {
    int16_t v;
    std::memcpy(&v, &o.work[at], 2);
    return v;
}

TEST_F(FlyIn, TheQuakeWaitsThenShakesPlaneBOnly) {
    GameObject& q = spawn_quake();
    EXPECT_EQ(q.head.param, 670);
    EXPECT_EQ(q.layer, 255);
    EXPECT_EQ(q.flags, 0x1f);
    EXPECT_EQ(work16(q, kWorkQuakeMapX), 1400);
    EXPECT_EQ(work16(q, kWorkQuakeMapY), 132);
    EXPECT_EQ(q.work[kWorkQuakeArmed], 1);
    EXPECT_EQ(q.handler_active, screens_id(kQuakeWait));
    for (int f = 0; f < 5; ++f) obj_run(q);
    EXPECT_EQ(game_state.screens.quake_state, 0);  // still right of 336
    q.head.x = 335 * kPx;
    obj_run(q);
    EXPECT_EQ(q.handler_active, screens_id(kQuakeShake));
    EXPECT_EQ(game_state.screens.quake_state, 7);
    const PlanePosition a = game_state.world.plane_a;
    for (int f = 0; f < 40; ++f) {
        game_state.frame_counter = static_cast<uint8_t>(f);
        obj_run(q);
        const int32_t bx = game_state.world.plane_b.x >> 16, by = game_state.world.plane_b.y >> 16;
        // Map position + 0-3 - own position - 1, each way.
        EXPECT_GE(bx, 1400 - 335 - 1);
        EXPECT_LE(bx, 1400 - 335 + 2);
        EXPECT_GE(by, 132 - 100 - 1);
        EXPECT_LE(by, 132 - 100 + 2);
        EXPECT_EQ(game_state.world.plane_a.x, a.x);
        EXPECT_EQ(game_state.world.plane_a.y, a.y);
        EXPECT_EQ(q.head.x, 335 * kPx);
        EXPECT_EQ(q.head.y, 100 * kPx);
    }
}

TEST_F(FlyIn, TheQuakesEndPutsPlaneBBesidePlaneAAndFreesIt) {
    GameObject& q = spawn_quake();
    q.head.x = 335 * kPx;
    obj_run(q);  // shaking from here: 180 frames, then the end
    int frames = 0;
    while (q.head.state != kObjFree && frames < 400) {
        game_state.frame_counter = static_cast<uint8_t>(frames);
        obj_run(q);
        ++frames;
    }
    EXPECT_EQ(q.head.state, kObjFree);
    EXPECT_GE(frames, 179);
    EXPECT_LE(frames, 181);
    EXPECT_EQ(game_state.screens.quake_state, 0);
    EXPECT_EQ(game_state.game_flags, 0x12CE);
    EXPECT_EQ(game_state.world.plane_b.x, (1000 + 384) * kPx);
    EXPECT_EQ(game_state.world.plane_b.y, 32 * kPx);
}

}  // namespace
