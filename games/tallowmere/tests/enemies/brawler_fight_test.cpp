// A brawler placed by a stage script fights a scripted player to its death:
// it walks in, strikes the player, backsteps out of some hits (undoing
// them) but never within its window, dies, pays its award and gives its
// slot back to list A.
#include <gtest/gtest.h>

#include "games/tallowmere/data/stage_tables.h"
#include "games/tallowmere/program/stage/spawn_script.h"
#include "games/tallowmere/tests/enemies/enemies_fixture.h"
#include "games/tallowmere/tests/enemies/scripted_player.h"
#include "games/tallowmere/tests/support/type_standin_log.h"

namespace tallowmere_test {
namespace {

using BrawlerFight = EnemiesTest;
using namespace brawler;

// One variant-0 brawler at camera X + 330, depth 40, for any players.
const SpawnEntryData kScript[] = {
    {0, 330, 0, 40, 8, 0, 0, 0, 0, 0},
    {0x8000, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

TEST_F(BrawlerFight, AStageScriptsBrawlerFightsBackstepsWithinItsWindowOnlyAndDies) {
    // The player stands at X 120 and strikes for 8 every 24 frames.
    ScriptedPlayer player{player_in_play(0, 120, 40)};
    a5_wb(kSpawnState, 2);
    a5_wl(kSpawnState + 8, m68k_address(kScript));
    spawn_script_run();
    const uint32_t o = a5_address(0xC480);  // list A's first lower slot
    ASSERT_EQ(obj_w(o, obj::type), 8);
    ASSERT_EQ(obj_ws(o, obj::x_pixel), 330);

    int nearest = 1000, backsteps = 0, window_hits = 0, frame_at = 0;
    int window_closed_at = -1000;
    bool died = false;
    for (; frame_at < 6000 && obj_b(o, obj::active) != 0; ++frame_at) {
        spawn_script_run();
        player.before_frame(frame_at, o);
        const uint8_t action_before = obj_b(o, action);
        const int16_t vitality_before = obj_ws(o, obj::vitality);
        const bool window_before = obj_b(o, window_closed) != 0;
        frame();
        player.after_frame();
        nearest = std::min(nearest, std::abs(obj_ws(o, obj::x_pixel) - 120));
        if (obj_b(o, obj::routine) == 4 && obj_b(o, obj::sub_state) == kDeath) died = true;
        if (obj_b(o, obj::routine) == 2 && action_before != kBackstep && obj_b(o, action) == kBackstep) {
            ++backsteps;
            EXPECT_EQ(obj_ws(o, obj::vitality), vitality_before) << "a backstep undoes the hit, frame " << frame_at;
            EXPECT_GE(frame_at - window_closed_at, 160) << "a backstep inside the window, frame " << frame_at;
        }
        if (!window_before && obj_b(o, window_closed) != 0) window_closed_at = frame_at;
        if (window_before && obj_ws(o, obj::vitality) < vitality_before) ++window_hits;
    }
    EXPECT_LE(nearest, 70) << "it walks in to the player";
    EXPECT_GE(player.blows_taken, 1) << "its blows reach the player";
    EXPECT_GE(backsteps, 1);
    EXPECT_GE(window_hits, 1) << "hits inside the window are taken";
    EXPECT_TRUE(died);
    EXPECT_EQ(obj_b(o, obj::active), 0);
    EXPECT_EQ(ring(kAwardRing), std::vector<uint16_t>{37});
    EXPECT_EQ(a5_rw(static_cast<uint16_t>(kPoolCounts + 2 * kPoolALow)), 16);
    EXPECT_TRUE(type_standin_log().empty());
}

}  // namespace
}  // namespace tallowmere_test
