// Stage 3's spawn script brings the parrying boss down its column of light
// and it fights a scripted player to its death: it parries hits (undoing
// them) and strikes back, is knocked back by others, dies once with the
// bonus panel, and hands over to list-F type 60 (a scene actor), giving its
// slot back; its edge throwers pace and throw beside it until it dies.
#include <gtest/gtest.h>

#include <set>

#include "games/tallowmere/data/stage_tables.h"
#include "games/tallowmere/program/bosses/boss_entry.h"
#include "games/tallowmere/program/bosses/parry_boss44.h"
#include "games/tallowmere/program/enemies/throwers/edge_thrower.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/stage/spawn_script.h"
#include "games/tallowmere/program/stage/stage_clear_bonus.h"
#include "games/tallowmere/tests/enemies/enemies_fixture.h"
#include "games/tallowmere/tests/enemies/list_scan.h"
#include "games/tallowmere/tests/enemies/scripted_player.h"

namespace tallowmere_test {
namespace {

using ParryBossFight = EnemiesTest;
using namespace parry;

// Stage 3's script started with a scripted player at (x, depth) who strikes
// for 100 every 20 frames: the bonus panel's stack word, its palette and the
// camera at 0.
ScriptedPlayer stage3_started(int16_t x, int16_t depth) {
    alignas(16) static uint8_t stack[256];
    M68kRegs.A7 = m68k_address(stack + sizeof stack);  // the bonus panel's word
    for (uint32_t k = 0; k < 16; ++k) m68k_write_w(image_address(kBonusCyclePalette + 2 * k), 0);
    a5_ww(kCameraX, 0);
    ScriptedPlayer player{EnemiesTest::player_in_play(0, x, depth)};
    player.power = 100;
    player.period = 20;
    a5_wb(kSpawnState, 2);
    a5_wl(kSpawnState + 8, m68k_address(spawn_script_data(3)));
    return player;
}

TEST_F(ParryBossFight, StageThreesBossComesDownParriesStrikesBackAndDies) {
    ScriptedPlayer player = stage3_started(200, 40);
    spawn_script_run();
    ASSERT_EQ(list_f_of_type(boss_entry::kLightColumn).size(), 1u);

    uint32_t o = 0;
    int parries = 0, counters = 0, knock_backs = 0, frame_at = 0;
    bool died = false, counter_due = false;
    for (; frame_at < 20000; ++frame_at) {
        spawn_script_run();
        if (o == 0 && !list_a_of_type(kType).empty()) o = list_a_of_type(kType)[0];
        if (o != 0 && obj_b(o, obj::routine) == 2) player.before_frame(frame_at, o);
        const uint8_t action_before = o != 0 ? obj_b(o, action) : 0;
        const uint8_t routine_before = o != 0 ? obj_b(o, obj::routine) : 0;
        const int16_t vitality_before = o != 0 ? obj_ws(o, obj::vitality) : 0;
        draw_lists_reset_all();
        objects_run();
        objects_f_run();
        a5_ww(kModeFrames, static_cast<uint16_t>(a5_rw(kModeFrames) + 1));
        player.after_frame();
        if (o == 0) continue;
        if (obj_b(o, obj::active) == 0) break;
        if (routine_before == 2 && action_before != kParry && obj_b(o, action) == kParry &&
            obj_b(o, obj::routine) == 2) {
            ++parries;
            counter_due = true;
            EXPECT_EQ(obj_ws(o, obj::vitality), vitality_before) << "a parry undoes the hit, frame " << frame_at;
        }
        if (counter_due && obj_b(o, action) == kStrike && obj_b(o, obj::sub_state) == 2) ++counters, counter_due = false;
        if (routine_before == 2 && obj_b(o, obj::routine) == 4) {
            if (obj_b(o, obj::sub_state) == 0) ++knock_backs;
            else died = true, counter_due = false;
        }
    }
    ASSERT_NE(o, 0u) << "the column sets the boss down";
    EXPECT_GE(parries, 1);
    EXPECT_EQ(counters, parries) << "each parry is answered by a strike";
    // 800 (one player, difficulty 0) in blows of 100: seven knock-backs, the
    // eighth blow kills.
    EXPECT_EQ(knock_backs, 7);
    EXPECT_TRUE(died);
    EXPECT_EQ(obj_b(o, obj::active), 0) << "it hands over and frees its slot, frame " << frame_at;
    EXPECT_EQ(m68k_read_w(image_address(kBonusCyclePalette)) & 0x0FFF, 0x100) << "the panel runs once";
    EXPECT_EQ(list_f_of_type(60).size(), 1u) << "the scene actor it hands over to";
}

// Its two edge throwers step in at both edges, pace and throw at a player
// standing in front of the right one, and vanish when the boss dies.
TEST_F(ParryBossFight, ItsEdgeThrowersPaceAndThrowBesideItUntilItDies) {
    ScriptedPlayer player = stage3_started(250, 84);
    uint32_t boss = 0;
    std::set<int> throws;  // the frames of the throws
    bool left_in = false, right_in = false, striking = false;
    int frame_at = 0;
    for (; frame_at < 30000; ++frame_at) {
        spawn_script_run();
        if (boss == 0 && !list_a_of_type(kType).empty()) boss = list_a_of_type(kType)[0];
        // The player stands still until both have thrown, then fights.
        striking = striking || (left_in && right_in && !throws.empty());
        if (striking && boss != 0 && obj_b(boss, obj::routine) == 2) player.before_frame(frame_at, boss);
        draw_lists_reset_all();
        objects_run();
        objects_f_run();
        a5_ww(kModeFrames, static_cast<uint16_t>(a5_rw(kModeFrames) + 1));
        player.after_frame();
        obj_set_w(player.record, obj::x_pixel, 250);
        obj_set_w(player.record, obj::z_pixel, 84);
        for (uint32_t t : list_a_of_type(edge::kType)) {
            left_in |= obj_b(t, edge::side) == 1 && obj_ws(t, obj::x_pixel) == -16;
            right_in |= obj_b(t, edge::side) == 0 && obj_ws(t, obj::x_pixel) == 384;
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
    for (int n = 0; n < 400 && !list_a_of_type(edge::kType).empty(); ++n) frame();
    EXPECT_TRUE(list_a_of_type(edge::kType).empty()) << "the throwers vanish with it";
}

}  // namespace
}  // namespace tallowmere_test
