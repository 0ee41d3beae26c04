// Stage 9's spawn script in play: the timed wave controller's brawlers ride
// in on swooping grabbers' passing forms and jump off at their drop-off
// points, the grabbers and the clinging leapers come, a player striking now
// and then knocks grabbers back; in every frame a held player has a live
// grabber holding him, and every carrier is freed once its rider is off.
#include <gtest/gtest.h>

#include <set>

#include "games/tallowmere/data/stage_tables.h"
#include "games/tallowmere/program/enemies/raiders/brawler100.h"
#include "games/tallowmere/program/enemies/raiders/clinging_leaper112.h"
#include "games/tallowmere/program/enemies/raiders/swoop_grabber88.h"
#include "games/tallowmere/program/objects/player_records.h"
#include "games/tallowmere/program/stage/spawn_script.h"
#include "games/tallowmere/tests/enemies/enemies_fixture.h"
#include "games/tallowmere/tests/enemies/list_scan.h"

namespace tallowmere_test {
namespace {

using RaidersStage = EnemiesTest;

bool held(uint32_t p) { return obj_b(p, obj::routine) == 4 && obj_b(p, obj::sub_state) == 4; }

// True when a live grabber in its swoop keeps the player as its seized one.
bool a_live_grabber_holds(uint32_t p) {
    for (uint32_t g : list_a_of_type(grabber88::kType))
        if (obj_l(g, grabber88::target) == p && obj_b(g, obj::routine) == 2) return true;
    return false;
}

TEST_F(RaidersStage, BrawlersRideInOnCarriersAndNoPlayerIsLeftHeld) {
    a5_ww(kCameraX, 0);
    a5_wb(0x8F31, 9);
    const uint32_t p = player_in_play(0, 150, 80);
    a5_wb(kSpawnState, 2);
    a5_wl(kSpawnState + 8, m68k_address(spawn_script_data(9)));
    std::set<uint32_t> riding, landed, grabbers;
    int held_frames = 0, knock_backs = 0;
    bool leaper_seen = false;
    for (int f = 0; f < 3000; ++f) {
        for (int n = 0; n < 3; ++n) obj_set_b(a5_address(player_record(n)), kPlayerClaim, 0);
        spawn_script_run();
        // Every 40 frames the player strikes the grabber nearest to him.
        if (f % 40 == 0) {
            const std::vector<uint32_t> gs = list_a_of_type(grabber88::kType);
            if (!gs.empty() && obj_b(gs[0], obj::routine) == 2) {
                attack_at(obj_ws(gs[0], obj::x_pixel), obj_ws(gs[0], obj::z_pixel), 1, 1, 0);
                obj_set_w(a5_address(kPlayerAttackSlots), obj::y_pixel, obj_w(gs[0], obj::y_pixel));
            }
        } else if (f % 40 == 6) {
            attack_clear();
        }
        std::vector<uint8_t> grabber_routine;
        for (uint32_t g : list_a_of_type(grabber88::kType)) grabber_routine.push_back(obj_b(g, obj::routine));
        draw_lists_reset_all();
        objects_run();
        objects_run_d();
        objects_f_run();
        a5_ww(0x8118, static_cast<uint16_t>(a5_rw(0x8118) + 1));
        for (uint32_t b : list_a_of_type(brawler100::kType)) {
            if (obj_b(b, obj::routine) == 0 && obj_b(b, obj::sub_state) == 1 && obj_b(b, brawler100::kind) == 4) {
                const uint32_t carrier = obj_l(b, brawler100::target);
                ASSERT_EQ(obj_w(carrier, obj::type), grabber88::kType);
                EXPECT_EQ(obj_ws(b, obj::y_pixel), obj_ws(carrier, obj::y_pixel) - 60);
                riding.insert(b);
            } else if (riding.count(b) != 0 && obj_b(b, obj::routine) == 2) {
                landed.insert(b);
            }
        }
        for (uint32_t g : list_a_of_type(grabber88::kType)) {
            if (obj_b(g, obj::routine) == 2) grabbers.insert(g);
            if (obj_b(g, obj::routine) == 4 && obj_b(g, obj::sub_state3) == 2) ++knock_backs;
        }
        leaper_seen = leaper_seen || !list_a_of_type(leaper112::kType).empty();
        if (held(p)) {
            ++held_frames;
            ASSERT_TRUE(a_live_grabber_holds(p)) << "frame " << f;
        }
        // The player's own recovery, which this test does not run: thrown or
        // felled, he stands again; his vitality is topped up.
        if (obj_b(p, obj::routine) == 4 && !held(p)) {
            obj_set_b(p, obj::routine, 2);
            obj_set_b(p, obj::sub_state, 0);
        }
        obj_set_w(p, obj::vitality, 100);
        // The camera follows him slowly up to the wave controller's stop.
        if (f % 4 == 0 && a5_rw(kCameraX) < 760) a5_ww(kCameraX, a5_rw(kCameraX) + 1);
        obj_set_w(p, obj::x_pixel, static_cast<uint16_t>(a5_rw(kCameraX) + 150));
    }
    EXPECT_GE(riding.size(), 2u) << "brawlers rode in";
    EXPECT_GE(landed.size(), 2u) << "and jumped off";
    EXPECT_GE(grabbers.size(), 2u);
    EXPECT_TRUE(leaper_seen);
    EXPECT_GT(knock_backs, 0);
    EXPECT_GT(held_frames, 0) << "a grabber seized him";
    // No carrier is left once its rider is off.
    for (uint32_t g : list_a_of_type(grabber88::kType)) {
        if (obj_b(g, obj::routine) != 0 || obj_b(g, obj::sub_state) != 6) continue;
        const uint32_t rider = obj_l(g, grabber88::owner);
        EXPECT_TRUE(obj_b(rider, obj::active) != 0 && obj_w(rider, obj::type) == brawler100::kType &&
                    obj_b(rider, obj::routine) == 0);
    }
}

}  // namespace
}  // namespace tallowmere_test
