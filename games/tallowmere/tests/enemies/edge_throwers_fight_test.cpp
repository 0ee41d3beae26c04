// Stage 3's edge throwers: the pair the parrying boss brings steps in at
// both edges, paces and throws at a player standing in front of the right
// one, and vanishes when the boss dies.
#include <gtest/gtest.h>

#include <set>

#include "games/tallowmere/data/stage_tables.h"
#include "games/tallowmere/program/bosses/parry_boss44.h"
#include "games/tallowmere/program/enemies/edge_thrower.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/stage/spawn_script.h"
#include "games/tallowmere/program/stage/stage_clear_bonus.h"
#include "games/tallowmere/tests/enemies/enemies_fixture.h"
#include "games/tallowmere/tests/enemies/list_scan.h"
#include "games/tallowmere/tests/enemies/scripted_player.h"

namespace tallowmere_test {
namespace {

using EdgeThrowersFight = EnemiesTest;
using namespace edge;


TEST_F(EdgeThrowersFight, TheyPaceAndThrowBesideStageThreesParryingBoss) {
    alignas(16) static uint8_t stack[256];
    M68kRegs.A7 = m68k_address(stack + sizeof stack);  // the bonus panel's word
    for (uint32_t k = 0; k < 16; ++k) m68k_write_w(image_address(kBonusCyclePalette + 2 * k), 0);
    a5_ww(kCameraX, 0);
    ScriptedPlayer player{player_in_play(0, 250, 84)};
    player.power = 100;
    player.period = 20;
    a5_wb(kSpawnState, 2);
    a5_wl(kSpawnState + 8, m68k_address(spawn_script_data(3)));
    uint32_t boss = 0;
    std::set<int> throws;  // the frames of the throws
    bool left_in = false, right_in = false, striking = false;
    int frame_at = 0;
    for (; frame_at < 30000; ++frame_at) {
        spawn_script_run();
        if (boss == 0 && !list_a_of_type(parry::kType).empty()) boss = list_a_of_type(parry::kType)[0];
        // The player stands still until both have thrown, then fights.
        striking = striking || (left_in && right_in && !throws.empty());
        if (striking && boss != 0 && obj_b(boss, obj::routine) == 2) player.before_frame(frame_at, boss);
        draw_lists_reset_all();
        objects_run();
        objects_f_run();
        a5_ww(kFrameCount, static_cast<uint16_t>(a5_rw(kFrameCount) + 1));
        player.after_frame();
        obj_set_w(player.record, obj::x_pixel, 250);
        obj_set_w(player.record, obj::z_pixel, 84);
        for (uint32_t t : list_a_of_type(kType)) {
            left_in |= obj_b(t, side) == 1 && obj_ws(t, obj::x_pixel) == -16;
            right_in |= obj_b(t, side) == 0 && obj_ws(t, obj::x_pixel) == 384;
        }
        // List C is not run here: each missile is noted and taken away.
        for (uint32_t m : list_c_of_type(32)) {
            throws.insert(frame_at);
            M68kRegs.A0 = m;
            obj_free_c();
        }
        if (boss != 0 && obj_b(boss, obj::active) == 0) break;
    }
    ASSERT_NE(boss, 0u);
    EXPECT_TRUE(left_in);
    EXPECT_TRUE(right_in);
    EXPECT_GE(throws.size(), 1u);
    EXPECT_EQ(obj_b(boss, obj::active), 0) << "the boss died, frame " << frame_at;
    for (int n = 0; n < 400 && !list_a_of_type(kType).empty(); ++n) frame();
    EXPECT_TRUE(list_a_of_type(kType).empty()) << "the throwers vanish with it";
}

}  // namespace
}  // namespace tallowmere_test
