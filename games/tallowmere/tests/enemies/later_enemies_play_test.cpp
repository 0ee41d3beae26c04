// Stage 8's spawn script through the real runners of lists A, C, F and G as
// the camera moves on: the bobbing flyers cross the screen, the lone leaping
// thrower and the squad of five leap in and throw, the items lying on the
// floor call the item thief, who takes them; and two runs from the same
// image and vertical-blank counter A5+0x8116 give equal frames.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "games/tallowmere/data/stage_tables.h"
#include "games/tallowmere/program/enemies/bobbing_flyer.h"
#include "games/tallowmere/program/enemies/throwers/item_thief.h"
#include "games/tallowmere/program/enemies/throwers/leaping_thrower.h"
#include "games/tallowmere/program/items/item_cells.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/stage/spawn_script.h"
#include "games/tallowmere/tests/enemies/enemies_fixture.h"
#include "games/tallowmere/tests/enemies/list_scan.h"
#include "games/tallowmere/tests/enemies/scripted_player.h"

namespace tallowmere_test {
namespace {

using LaterEnemiesPlay = EnemiesTest;

constexpr int kFrames = 1500;

// The stage's script started, a player standing back at the left.
void stage8_start() {
    a5_wb(kStageNumber, 8);
    a5_ww(kCameraX, 0);
    a5_wb(kSpawnState, 2);
    a5_wl(kSpawnState + 8, m68k_address(spawn_script_data(8)));
}
// One frame of play: the script, the lists, the camera a pixel on (to 240).
void play_frame() {
    spawn_script_run();
    draw_lists_reset_all();
    objects_run_g();
    objects_run();
    objects_run_c();
    objects_f_run();
    a5_ww(kModeFrames, static_cast<uint16_t>(a5_rw(kModeFrames) + 1));
    a5_ww(kFrameCounter, static_cast<uint16_t>(a5_rw(kFrameCounter) + 1));
    if (a5_rw_s(kCameraX) < 240) a5_ww(kCameraX, a5_rw(kCameraX) + 1u);
}
uint64_t image_digest() {
    uint64_t h = 1469598103934665603ull;
    for (uint32_t i = 0; i + 8 <= kM68kImageBytes; i += 8) {
        uint64_t w;
        std::memcpy(&w, M68kWorkRam + i, 8);
        h = (h ^ w) * 1099511628211ull;
    }
    return h;
}

TEST_F(LaterEnemiesPlay, StageEightsFlyersThrowersAndThiefMeetThePlayer) {
    ScriptedPlayer player{player_in_play(0, 40, 200)};
    a5_ww(kRandom1C, 0);  // the items' first thief roll calls one
    stage8_start();
    std::set<uint32_t> throwers_seen, threw;
    int flyers_left = 0, most_carried = 0;
    bool thief_came = false;
    for (int f = 0; f < kFrames; ++f) {
        std::set<uint32_t> flying;
        for (uint32_t o : list_a_of_type(flyer::kType)) flying.insert(o);
        play_frame();
        player.after_frame();
        obj_set_w(player.record, obj::x_pixel, static_cast<uint16_t>(a5_rw_s(kCameraX) + 40));
        for (uint32_t o : flying)
            if (obj_b(o, obj::active) == 0) ++flyers_left;
        for (uint32_t o : list_a_of_type(leaper::kType)) {
            throwers_seen.insert(o);
            if (obj_b(o, leaper::thrown) != 0) threw.insert(o);
        }
        for (uint32_t o : list_a_of_type(thief::kType)) {
            thief_came = true;
            most_carried = std::max<int>(most_carried, obj_b(o, thief::carried));
        }
    }
    EXPECT_EQ(flyers_left, 3) << "three flyers crossed and left";
    EXPECT_EQ(throwers_seen.size(), 6u) << "a lone thrower and a squad of five";
    EXPECT_EQ(threw.size(), 6u) << "each threw";
    EXPECT_TRUE(thief_came);
    EXPECT_GE(most_carried, 1) << "the thief took an item";
    EXPECT_TRUE(list_a_of_type(leaper::kType).empty()) << "the throwers hopped away";
}

TEST_F(LaterEnemiesPlay, TwoRunsWithTheSameVerticalBlankCounterGiveEqualFrames) {
    const std::vector<uint8_t> start(M68kWorkRam, M68kWorkRam + kM68kImageBytes);
    std::vector<uint64_t> runs[2];
    for (auto& run : runs) {
        std::memcpy(M68kWorkRam, start.data(), kM68kImageBytes);
        obj_pools_init_all();
        ScriptedPlayer player{player_in_play(0, 40, 76)};
        player.period = 16;
        a5_ww(kFrameCounter, 0x1234);
        a5_wb(kThiefPresent, 0);
        stage8_start();
        uint32_t target = 0;
        for (int f = 0; f < kFrames; ++f) {
            if (target == 0 || obj_b(target, obj::active) == 0) {
                const std::vector<uint32_t> near = list_a_of_type(flyer::kType);
                target = near.empty() ? 0 : near[0];
            }
            if (target != 0) player.before_frame(f, target);
            play_frame();
            player.after_frame();
            run.push_back(image_digest());
        }
    }
    ASSERT_EQ(runs[0].size(), runs[1].size());
    for (size_t f = 0; f < runs[0].size(); ++f) ASSERT_EQ(runs[0][f], runs[1][f]) << "frame " << f;
}

}  // namespace
}  // namespace tallowmere_test
