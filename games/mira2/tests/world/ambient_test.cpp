// The ambient soldiers: the streams' cadences, the left edge only after 180
// still frames (any x scrolling starting the count again), the limits of the
// counted enemies, the edge point the random word picks.
#include <gtest/gtest.h>

#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/objects/events/ambient.h"
#include "games/mira2/tests/world/world_fixture.h"

namespace {

using namespace mira2;
using mira2_test::g_world_log;
using mira2_test::WorldTest;

using Mira2Ambient = WorldTest;

// The frames (1-based) of the soldiers each of the first n frames brings, by
// edge: 'R' a right-hand point (x 224 and more), 'L' a left one.
std::vector<std::pair<int, std::string>> run(int frames, int moving_frame = -1) {
    std::vector<std::pair<int, std::string>> out;
    for (int f = 1; f <= frames; ++f) {
        // The default moving_frame of -1 matches no frame, since f starts at 1, so such a run
        // stands still throughout.
        game_state.world.scroll_vel_x = f == moving_frame ? 256 : 0;
        g_world_log.clear();
        ambient_spawn_update();
        for (const std::string& s : g_world_log) {
            // An entry reads like "soldier B 400,y tag 0": the kind is character 8, x starts at
            // character 10 and stoi stops at the comma.
            const int x = std::stoi(s.substr(10));
            out.push_back({f, std::string(1, s[8]) + (x >= 224 ? "R" : "L")});
        }
    }
    return out;
}

TEST_F(Mira2Ambient, TheRightEdgeStreamsComeAtTheirCadencesAndTheLeftOnesAfter180StillFrames) {
    game_state.objects.enemy_limit = 255;
    const auto got = run(240);
    // On the right A comes every 30 frames, B every 31 and C every 33. The left streams start
    // counting in frame 180 itself: C comes first at 179 + 23 = 202 and again at 225, A at 179 +
    // 29 = 208 and again at 237, B at 179 + 35 = 214.
    const std::vector<std::pair<int, std::string>> expected = {
        {30, "AR"},  {31, "BR"},  {33, "CR"},  {60, "AR"},  {62, "BR"},  {66, "CR"},  {90, "AR"},  {93, "BR"},
        {99, "CR"},  {120, "AR"}, {124, "BR"}, {132, "CR"}, {150, "AR"}, {155, "BR"}, {165, "CR"}, {180, "AR"},
        {186, "BR"}, {198, "CR"}, {202, "CL"}, {208, "AL"}, {210, "AR"}, {214, "BL"}, {217, "BR"}, {225, "CL"},
        {231, "CR"}, {237, "AL"}, {240, "AR"},
    };
    EXPECT_EQ(got, expected);
}

TEST_F(Mira2Ambient, AFrameOfScrollingStartsTheStillCountAgain) {
    game_state.objects.enemy_limit = 255;
    // Moving in frame 100: the left edge waits until frame 280.
    for (const auto& [frame, what] : run(279, 100)) EXPECT_EQ(what[1], 'R') << frame;
    // Frame 100 sets the count to 0 and frames 101 to 279 add one each: 279 - 100 = 179, one short
    // of the left edge's start.
    EXPECT_EQ(game_state.stage.still_frames, 179);
    game_state.world.scroll_vel_x = 0;
    ambient_spawn_update();
    EXPECT_EQ(game_state.stage.still_frames, 180);
}

TEST_F(Mira2Ambient, TheCountedEnemiesHoldSoldiersBack) {
    struct Case {
        uint8_t limited, count, limit;
        bool spawns;
    };
    // With ambient_limited 0 a count equal to enemy_limit already holds back (3 of 3). With 0x88 a
    // count of 3 holds back even under a limit of 10, and a limit of 0 still stops everything.
    const Case cases[] = {
        {0, 2, 3, true},  {0, 3, 3, false}, {0, 9, 10, true}, {0x88, 2, 10, true},
        {0x88, 3, 10, false}, {0x88, 0, 0, false},
    };
    for (const Case& c : cases) {
        g_world_log.clear();
        game_state.stage.ambient_limited = c.limited;
        game_state.objects.enemy_count = c.count;
        game_state.objects.enemy_limit = c.limit;
        const uint16_t random = game_state.random;
        ambient_spawn_front(mira2_test::test_outside.soldier_enter[0]);
        EXPECT_EQ(g_world_log.size(), c.spawns ? 1u : 0u) << int(c.limited) << " " << int(c.count);
        // Held back before the random word advances.
        if (!c.spawns) { EXPECT_EQ(game_state.random, random); }
    }
}

TEST_F(Mira2Ambient, TheRandomWordsHighBytePicksThePointWithSpawnTag0) {
    // A limit of 1 lets soldiers through only while enemy_count stays 0.
    game_state.objects.enemy_limit = 1;
    game_state.objects.spawn_tag = 9;
    for (int i = 0; i < 40; ++i) {
        g_world_log.clear();
        const uint16_t before = game_state.random;
        ambient_spawn_front(mira2_test::test_outside.soldier_enter[1]);
        // Bits 10 to 13 of the advanced word pick one of 16 points: 0x1400 >> 10 = 5, the point at
        // x 400.
        const int front = (game_state.random >> 10) & 15;
        ASSERT_EQ(g_world_log.size(), 1u);
        EXPECT_EQ(g_world_log[0], "soldier B " + std::to_string(ambient_front_points[front][0]) + "," +
                                      std::to_string(ambient_front_points[front][1]) + " tag 0");
        // Put back so that the rear draw steps from the same word as the front one; the word it
        // leaves feeds the next round.
        game_state.random = before;
        g_world_log.clear();
        ambient_spawn_rear(mira2_test::test_outside.soldier_enter[2]);
        const int rear = (game_state.random >> 10) & 7;
        EXPECT_EQ(g_world_log[0], "soldier C " + std::to_string(ambient_rear_points[rear][0]) + "," +
                                      std::to_string(ambient_rear_points[rear][1]) + " tag 0");
    }
    EXPECT_EQ(ambient_front_points[5][0], 400);
    EXPECT_EQ(ambient_rear_points[1][0], -16);
}

TEST_F(Mira2Ambient, OffMeansNothingAtAll) {
    game_state.objects.enemy_limit = 255;
    game_state.stage.ambient_off = kGameTrue;
    // 400 still frames are enough to bring soldiers from both edges, so an empty result covers the
    // left streams too.
    EXPECT_TRUE(run(400).empty());
    EXPECT_EQ(game_state.stage.still_frames, 0);
}

}  // namespace
