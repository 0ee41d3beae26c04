// The ending from its first frame to the name entry: the shell told of the
// game's end, the players' states kept aside, the scene's figures placed by
// the player with the most health, the scene going on only once an actor has
// signalled, the caption and the roll in their turn, the planes scrolling,
// and 301 frames after the roll's text only the players who were in the game
// sent to the name entry.
#include <gtest/gtest.h>

#include <cstring>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/text/text_planes.h"
#include "games/mira2/objects/ending/ending.h"
#include "games/mira2/objects/ending/ending_data.h"
#include "games/mira2/objects/ending/staff_roll.h"
#include "games/mira2/objects/segments/screens_ids.h"
#include "games/mira2/tests/screens/screens_fixture.h"
#include "shell/save/system_update.h"

namespace {

using namespace mira2;
using mira2_test::g_frame;
using mira2_test::run_cycle;

class Ending : public mira2_test::ScreensTest {
protected:
    void TearDown() override {
        shell_clear_save_request();
        roll_running = 0;
        ScreensTest::TearDown();
    }
};

struct EndingRun {
    int saved = -1, go = -1, caption = -1, hold = -1, roll_start = -1, done = -1, end = -1;
    bool prop_at_go = false;
    int placed_param[3] = {}, placed_x[3] = {}, placed_y[3] = {};
    int follower_x[3] = {};
    uint8_t states_after_start[3] = {};
    int32_t plane_a_step = 0, plane_b_step = 0;
    uint8_t continue_after[3] = {};
    uint8_t hold_after = 0xFF;
};

EndingRun g_end;
uint8_t g_health[3], g_state[3];

EndingRun run_ending() {
    g_end = {};
    run_cycle(3800, [] {
        for (int p = 0; p < 3; ++p) {
            game_state.players[p].health = g_health[p];
            game_state.players[p].head.state = g_state[p];
            game_state.flow.continue_state[p] = g_state[p] != 0 ? kContinueInPlay : kContinueOut;
        }
        task_create(2, ending_sequence);
        task_create(15, [] {
            int32_t last_a = 0, last_b = 0;
            for (;;) {
                const ScreenWords& s = game_state.screens;
                const int f = g_frame;
                if (f == 0) {
                    g_end.saved = shell_save_requested();
                    for (int p = 0; p < 3; ++p) g_end.states_after_start[p] = game_state.players[p].head.state;
                }
                if (f == 2)
                    for (int k = 0; k < 3; ++k) {
                        const GameObject& o = game_state.objects.pool_a[k];
                        g_end.placed_param[k] = o.head.param;
                        g_end.placed_x[k] = o.head.x >> 16;
                        g_end.placed_y[k] = o.head.y >> 16;
                        g_end.follower_x[k] = pool_c(game_state.objects)[k].head.x >> 16;
                    }
                if (g_end.go < 0 && s.ending_go == kGameTrue) {
                    g_end.go = f;
                    g_end.prop_at_go = scene_slots(game_state.objects)[0].head.param == 768;
                }
                if (g_end.caption < 0 && text_cell_glyph(text_cell_address(ending_caption[0] & 0xFF,
                                                                           ending_caption[0] >> 8, 0)) == 'M')
                    g_end.caption = f;
                if (g_end.hold < 0 && game_state.flow.name_entry_hold == kGameTrue) g_end.hold = f;
                if (g_end.roll_start < 0 && task_slot(8)->state != kTaskFree && g_end.hold >= 0) g_end.roll_start = f;
                if (g_end.done < 0 && s.roll_done == kGameTrue) {
                    g_end.done = f;
                    g_end.plane_a_step = game_state.world.plane_a.y - last_a;
                    g_end.plane_b_step = game_state.world.plane_b.y - last_b;
                }
                if (g_end.end < 0 && game_state.flow.continue_state[0] == kContinueWaiting) {
                    g_end.end = f;
                    for (int p = 0; p < 3; ++p) g_end.continue_after[p] = game_state.flow.continue_state[p];
                }
                if (g_end.end >= 0 && f == g_end.end + 5) g_end.hold_after = game_state.flow.name_entry_hold;
                last_a = game_state.world.plane_a.y;
                last_b = game_state.world.plane_b.y;
                task_sleep(1);
            }
        });
    });
    return g_end;
}

TEST_F(Ending, TheEndingRunsFromTheSceneThroughTheRollToTheNameEntry) {
    g_health[0] = 10, g_health[1] = 30, g_health[2] = 30;
    g_state[0] = 128, g_state[1] = 0, g_state[2] = 128;
    const EndingRun r = run_ending();
    EXPECT_EQ(r.saved, 1);
    for (const uint8_t s : r.states_after_start) EXPECT_EQ(s, 0);
    // Players 2 and 3 tie on health: player 3's table.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(r.placed_param[k], 750 + k);
        EXPECT_EQ(r.placed_x[k], ending_placements[2][k].x) << k;
        EXPECT_EQ(r.placed_y[k], ending_placements[2][k].y) << k;
        EXPECT_EQ(r.follower_x[k], ending_placements[2][k].x - 16) << k;
    }
    // The scene goes on once actor 753 has signalled (after setting up its prop):
    // 60 frames, eight fade steps of 2, 120 frames, the caption.
    ASSERT_GT(r.go, 2 + 30);
    EXPECT_TRUE(r.prop_at_go);
    EXPECT_EQ(r.caption, r.go + 60 + 16 + 120);
    // 15 frames of the caption's fade, 240, a fade-out of 5 frames a step.
    EXPECT_EQ(r.hold, r.caption + 15 + 240 + 16 * 5);
    // Two frames, the fade-in of 3 frames a step, then the roll's task.
    EXPECT_EQ(r.roll_start, r.hold + 2 + 45);
    // The roll: 540 frames, a line every 64 frames, 60 frames after the mark.
    const int lines = static_cast<int>((staff_roll_text_bytes - 1) / 13);
    EXPECT_EQ(r.done, r.roll_start + 540 + 64 * lines + 60);
    // Plane A 2 pixels a frame up, plane B half a pixel.
    EXPECT_EQ(r.plane_a_step, -2 * 65536);
    EXPECT_EQ(r.plane_b_step, -32768);
    // 301 frames after the roll, a fade-out of 4 frames a step, 2 frames: only
    // the players who were in the game go to the name entry.
    EXPECT_EQ(r.end, r.done + 301 + 16 * 4 + 2);
    EXPECT_EQ(r.continue_after[0], kContinueWaiting);
    EXPECT_EQ(r.continue_after[1], kContinueOut);
    EXPECT_EQ(r.continue_after[2], kContinueWaiting);
    EXPECT_EQ(r.hold_after, 0);
}

TEST_F(Ending, TheSceneIsLedByThePlayerWithTheMostHealth) {
    struct Case {
        uint8_t health[3];
        int table;
    } cases[] = {{{40, 20, 10}, 0}, {{20, 20, 10}, 1}, {{10, 40, 20}, 1}, {{40, 10, 40}, 2}, {{0, 0, 0}, 2}};
    for (const Case& c : cases) {
        for (int p = 0; p < 3; ++p) g_health[p] = c.health[p], g_state[p] = 128;
        g_end = {};
        run_cycle(4, [] {
            for (int p = 0; p < 3; ++p) game_state.players[p].health = g_health[p];
            task_create(2, ending_sequence);
            task_create(15, [] {
                for (;;) {
                    if (g_frame == 2)
                        for (int k = 0; k < 3; ++k) {
                            g_end.placed_x[k] = game_state.objects.pool_a[k].head.x >> 16;
                            g_end.placed_y[k] = game_state.objects.pool_a[k].head.y >> 16;
                        }
                    task_sleep(1);
                }
            });
        });
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(g_end.placed_x[k], ending_placements[c.table][k].x) << c.table << " " << k;
            EXPECT_EQ(g_end.placed_y[k], ending_placements[c.table][k].y) << c.table << " " << k;
        }
    }
}

// The actors' handlers, each on objects standing still (no velocity, their
// frame record far from its end) in the work block of a cycle.
constexpr int32_t kPx = 65536;

GameObject& still(GameObject& o, int x, int y) {
    o.head.x = x * kPx, o.head.y = y * kPx;
    o.vx = o.vy = 0;
    o.anim_timer = 100;
    return o;
}

TEST_F(Ending, TheScenesActorsFollowWaitWrapAndKeepTheirCompanions) {
    run_cycle(1, [] {
        GameObject* a = game_state.objects.pool_a;
        // A follower 16 pixels left of its leader, its walking byte by the leader's motion.
        GameObject& leader = still(a[1], 100, 50);
        GameObject& follower = still(pool_c(game_state.objects)[0], 0, 0);
        follower.work[kWorkLeader] = 1;
        const ScriptPos walk = script_pos(screens_id(kScriptFigureWalk), 0);
        std::memcpy(&follower.area[kAreaWalkScript], &walk, sizeof walk);
        ending_follower_step(follower);
        EXPECT_EQ(follower.head.x, 84 * kPx);
        EXPECT_EQ(follower.head.y, 50 * kPx);
        EXPECT_EQ(follower.work[kWorkWalking], 0);
        leader.vx = 256;
        leader.head.x = 130 * kPx;
        ending_follower_step(follower);
        EXPECT_EQ(follower.head.x, 114 * kPx);
        EXPECT_EQ(follower.work[kWorkWalking], 1);
        EXPECT_NE(follower.anim_timer, 99);  // its walking script started

        // Falling: at y 288 and past, back to -32.
        const struct {
            int y, after;
        } falls[] = {{0, 0}, {287, 287}, {288, -32}, {300, -32}, {-32, -32}};
        for (const auto& f : falls) {
            GameObject& o = still(a[5], 288, f.y);
            ending_wrap_down(o);
            EXPECT_EQ(o.head.y, f.after * kPx) << f.y;
        }

        // Waiting: nothing until the roll is done, then effect 89 and the final script.
        request_rings_reset();
        GameObject& waiting = still(a[6], 124, 192);
        waiting.handler_active = screens_id(kEndingWaitRoll);
        const ScriptPos final_script = script_pos(screens_id(kScriptRollFinal), 0);
        std::memcpy(&waiting.area[kAreaScript], &final_script, sizeof final_script);
        ending_wait_roll(waiting);
        EXPECT_EQ(game_state.sound_pads.sound_write, 0);
        EXPECT_EQ(waiting.handler_active, screens_id(kEndingWaitRoll));
        game_state.screens.roll_done = kGameTrue;
        ending_wait_roll(waiting);
        EXPECT_EQ(game_state.sound_pads.sound_write, 1);
        EXPECT_EQ(game_state.sound_pads.sound_ring[0], 89);
        EXPECT_EQ(waiting.handler_active, kHandlerAnimStep);

        // Pinned: the companions at (+38, -57) and (+22, +102).
        GameObject& pinned = still(a[7], 200, 60);
        pinned.work[kWorkCompanion1] = 8, pinned.work[kWorkCompanion2] = 9;
        ending_pin_pair(pinned);
        EXPECT_EQ(a[8].head.x, 238 * kPx);
        EXPECT_EQ(a[8].head.y, 3 * kPx);
        EXPECT_EQ(a[9].head.x, 222 * kPx);
        EXPECT_EQ(a[9].head.y, 162 * kPx);

        // Bobbing: the companions' offsets opposite each frame, a round of six.
        GameObject& bobbing = still(a[10], 60, 150);
        bobbing.work[kWorkCompanion1] = 11, bobbing.work[kWorkCompanion2] = 12;
        int32_t offsets[12];
        for (int32_t& d : offsets) {
            ending_bob_pair(bobbing);
            d = a[11].head.y - bobbing.head.y;
            EXPECT_EQ(a[12].head.y - bobbing.head.y, -d);
        }
        bool moves = false;
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(offsets[k + 6], offsets[k]) << k;
            moves = moves || offsets[k] != offsets[0];
        }
        EXPECT_TRUE(moves);
    });
}

}  // namespace
