// The fortified building: the plain form in any slot, the form with parts
// in three consecutive slots or nothing; its home from the record; the wait
// for the screen, removal at x < 0 with its parts; the hit's flash and
// restore stamps (only the low five bits of the second halfword) and the
// ruin stamp (the first halfword); destruction on and off screen; the gunner
// window's reach (0-89 pixels to its left, by continue state) and its
// grenade; the grenade removed by any shot.
#include <gtest/gtest.h>

#include "games/mira2/objects/buildings/building.h"
#include "games/mira2/objects/buildings/building_scripts.h"
#include "games/mira2/objects/segments/scenery_ids.h"
#include "games/mira2/tests/scenery/scenery_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2Building = SceneryTest;

// The home fixes where the building's tiles lie in the plane and is separate from the screen
// point: moving a building's x in a test does not move the cells its stamps write.
constexpr int kHomeX = 1000, kHomeY = 300;

// The building at the screen point with its record's home.
void building_at(int x, int y, bool parts, uint8_t tag = 3) {
    // The tag given here is the one record_alive has to be asked about, 3 unless a caller passes
    // another.
    const SpawnRecord r = record_at(kHomeX, kHomeY, tag, x, y);
    (parts ? building_spawn_parts : building_spawn)(r.bytes);
}

TEST_F(Mira2Building, KindsPlacesAndSlots) {
    // Slots 4, 5, 9 and 10 are free, four in number but never three in a row, so the form with
    // parts takes none and its record is not marked alive; the plain form then settles in slot 4.
    free_runs({{4, 2}, {9, 2}});
    building_at(350, 150, true);
    EXPECT_EQ(used(pool_a(), kPoolASlots), kPoolASlots - 4);
    EXPECT_FALSE(record_alive(3));
    building_at(350, 150, false);
    const GameObject& plain = pool_a()[4];
    EXPECT_EQ(plain.head.param, 980);
    EXPECT_EQ(plain.work[kBuildingHasPartsByte], 0);

    std::memset(pool_a(), 0, sizeof(GameObject) * kPoolASlots);
    free_runs({{1, 2}, {6, 3}});
    building_at(350, 150, true);
    // The run at 1 is one slot short, so the building goes to 6, with its lower part in 7 and its
    // window in 8. The other tests rely on this order when they reach the parts by index.
    const GameObject& b = pool_a()[6];
    EXPECT_TRUE(record_alive(3));
    EXPECT_EQ(b.head.param, 981);
    EXPECT_EQ(b.work[kBuildingHasPartsByte], 1);
    EXPECT_EQ(b.layer, 255);
    EXPECT_EQ(b.hp, 200);
    EXPECT_EQ(b.touch_w, 64);
    EXPECT_EQ(b.shot_h, 104);
    EXPECT_EQ(b.block_w, 0);
    EXPECT_EQ(b.block_h, 0);
    EXPECT_EQ(b.flags, 0x07);
    EXPECT_EQ(b.score_kind, 10);
    EXPECT_EQ(obj_home_x(b), kHomeX);
    EXPECT_EQ(obj_home_y(b), kHomeY);
    EXPECT_EQ(pool_a()[7].head.param, 982);
    EXPECT_EQ(px(pool_a()[7].head.x), 350 - 16);
    EXPECT_EQ(px(pool_a()[7].head.y), 150 - 56);
    EXPECT_EQ(pool_a()[8].head.param, 983);
    EXPECT_EQ(px(pool_a()[8].head.x), 350 - 72);
    EXPECT_EQ(px(pool_a()[8].head.y), 150 - 104);
    // The window carries tag 0 and not the record's 3, which leaves the body to stand for the
    // record.
    EXPECT_EQ(pool_a()[8].spawn_tag, 0);
    EXPECT_EQ(pool_a()[7].flags, 0x1f);
}

TEST_F(Mira2Building, WaitsForTheScreenAndLeavesWithItsParts) {
    building_at(330, 150, true);
    GameObject& b = pool_a()[0];
    run_frame();
    EXPECT_EQ(b.handler_active, scenery_handler(kSceneryBuildingWaitStep));
    // 330 was still right of the screen, so the first frame kept the wait handler; 319 is far
    // enough in to end the wait.
    b.head.x = fixed(319);
    run_frame();
    EXPECT_EQ(b.handler_active, scenery_handler(kSceneryBuildingOnScreenStep));
    b.head.x = -fixed(1);
    run_frame();
    EXPECT_EQ(used(pool_a(), kPoolASlots), 0);
}

TEST_F(Mira2Building, AHitFlashesTheTilesForTwoFrames) {
    building_at(200, 150, false);
    GameObject& b = pool_a()[0];
    const int rx = kHomeX + 64 + 80, ry = kHomeY - 120;
    // The upper bits 0xFC00 and the low value 3 let the two stamps be told apart: the flash gives
    // 0xFC1F and the restore 0xFC01, both keeping the upper bits. The 3 does not return, so the
    // restore writes the building's own value and not a saved one.
    cell_put(rx, ry, 0x1234, 0xFC03);
    run_frame();
    shoot(b, 10);
    run_frame();
    EXPECT_EQ(sounds(), std::vector<int>{47});
    EXPECT_EQ(cell_half(rx, ry, 0), 0x1234);
    EXPECT_EQ(cell_half(rx, ry, 1), 0xFC1F);
    run_frame();
    EXPECT_EQ(cell_half(rx, ry, 1), 0xFC1F);
    EXPECT_NE(b.head.state, kObjActive);
    // The third frame after the shot ends the flash: tiles and state come back together, and the
    // hit handler is in place again for the next shot.
    run_frame();
    EXPECT_EQ(cell_half(rx, ry, 1), 0xFC01);  // the building's own tiles back
    EXPECT_EQ(b.head.state, kObjActive);
    EXPECT_EQ(b.handler_other, scenery_handler(kSceneryBuildingHit));
    EXPECT_EQ(b.hp, 190);
}

TEST_F(Mira2Building, DestroyedOnScreenItLeavesARuin) {
    building_at(200, 150, true);
    GameObject& b = pool_a()[0];
    const int rx = kHomeX + 64 + 48, ry = kHomeY - 120;
    // Both halves get known values because the ruin has to change the first and leave the second,
    // the reverse of the flash.
    cell_put(rx, ry, 0x1234, 0x5678);
    run_frame();
    ASSERT_EQ(b.handler_active, scenery_handler(kSceneryBuildingOnScreenStep));
    shoot(b, 200);
    run_frame();
    EXPECT_NE(cell_half(rx, ry, 0), 0x1234);  // the ruin's cell
    EXPECT_EQ(cell_half(rx, ry, 1), 0x5678);  // the second halfword kept
    EXPECT_EQ(count_param(981), 0);
    EXPECT_EQ(count_param(983), 0);  // the window
    // The body and the window go in the frame of the destruction; the lower part needs one more
    // frame to turn into its ruin.
    run_frame();
    EXPECT_EQ(pool_a()[1].head.state, kObjDestroyed);  // the lower part shows its ruin
    EXPECT_EQ(pool_a()[1].script, building_scripts.lower_ruin + 10);
    EXPECT_FALSE(pool_a()[1].flags & kObjKeptOffscreen);
}

TEST_F(Mira2Building, DestroyedOffScreenItRestampsItsRuinUntilItArrives) {
    building_at(340, 150, false);
    GameObject& b = pool_a()[0];
    const int rx = kHomeX + 64 + 48, ry = kHomeY - 120;
    run_frame();
    shoot(b, 250);
    run_frame();
    EXPECT_EQ(b.handler_other, scenery_handler(kSceneryBuildingRuinOffscreen));
    // The expected tile is read from the first stamp, so the loop can compare against it without
    // knowing its number.
    const uint16_t ruin = cell_half(rx, ry, 0);
    for (int i = 0; i < 3; ++i) {
        cell_put(rx, ry, 0x0007, 0);  // the plane streams the old tiles in
        run_frame();
        EXPECT_EQ(cell_half(rx, ry, 0), ruin) << i;
        EXPECT_EQ(b.head.state, kObjDestroyed);
    }
    b.head.x = fixed(319);
    run_frame();
    EXPECT_EQ(count_param(980), 0);
}

TEST_F(Mira2Building, TheGunnerWindowThrowsAtPlayersUpTo89PixelsToItsLeft) {
    struct Case {
        int dx;
        int player;
        uint8_t continue_state;
        bool throws;
    };
    // With the window at 300 - 72 = 228, dx 0 and 89 put the player at 228 and 139, both in reach,
    // while 90 gives 138 and -1 gives 229, both out. The last two cases share dx 40, where the
    // continue state decides.
    const Case cases[] = {{0, 0, 1, true},  {89, 0, 1, true},  {90, 0, 1, false},
                          {-1, 0, 1, false}, {40, 0, 0, false}, {40, 2, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dx " << c.dx << " player " << c.player);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        // The memset above zeroes the bullet limits as well, so they have to be set again for each
        // case.
        game_state.objects.bullet_limit_a = game_state.objects.bullet_limit_b = 20;
        request_rings_reset();
        for (auto& p : game_state.players) p = PlayerState{};
        for (auto& s : game_state.flow.continue_state) s = 0;
        building_at(300, 200, true);
        const GameObject& window = pool_a()[2];
        const int wx = 300 - 72;
        place_player(c.player, wx - c.dx, 120);
        game_state.flow.continue_state[c.player] = c.continue_state;
        run_frames(1 + kGunnerWaitFrames + 3);
        // Cases without a throw run just as many frames, so an empty pool B means that the window
        // held back and not that the wait was still running.
        EXPECT_EQ(used(pool_b(), kPoolBSlots) > 0, c.throws);
        if (c.throws) {
            const GameObject& g = pool_b()[0];
            EXPECT_EQ(g.head.param, 984);
            EXPECT_EQ(g.hp, 999);
            EXPECT_EQ(g.attack, 10);
            EXPECT_EQ(g.flags, 0x59);
            EXPECT_EQ(sounds(), std::vector<int>{40});
            EXPECT_EQ(window.head.state, kObjActive);
        }
    }
}

TEST_F(Mira2Building, AnyShotRemovesTheGrenade) {
    building_at(300, 200, true);
    GameObject* g = building_grenade_spawn(pool_a()[2]);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(px(g->head.x), 300 - 72 - 5);
    EXPECT_EQ(px(g->head.y), 200 - 104 - 11);
    // One point of damage against the grenade's 999 hit points: being hit is what removes it, not
    // running out of hit points.
    shoot(*g, 1);
    run_frame();
    EXPECT_EQ(g->head.state, kObjFree);
}

}  // namespace
