// The final carrier's deck: the cannon's spawn band and full pool, its turn
// toward the target and its burst of four landing in a row around the
// target's clamped x, the shell limit by carrier_count (a refused shell is
// a lost shot), the shells' landing (also off the screen), the ride with
// the carrier, the cannon's hits and wreck, the shield block, the aim
// held while a boss dies.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "games/mira2/objects/carrier/deck_cannons.h"
#include "games/mira2/objects/segments/carrier_ids.h"
#include "games/mira2/tests/bosses/final_carrier_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2DeckCannons = FinalCarrierTest;

// A spawn record at map (x, y) with tag `tag` (its routine is not read).
std::vector<uint8_t> record(int x, int y, uint8_t tag) {
    return {static_cast<uint8_t>(x), static_cast<uint8_t>(x >> 8), static_cast<uint8_t>(y), static_cast<uint8_t>(y >> 8),
            tag, 0, 0, 0, 0, 0};
}

GameObject* cannon_at(int x, int y) {
    spawn_point(x, y);
    game_state.objects.spawn_tag = 7;
    const auto r = record(x + 1000, y + 40, 7);
    cannon_spawn(r.data());
    for (GameObject& o : game_state.objects.pool_a)
        if (o.head.state != 0 && o.head.param == kParamDeckCannon) return &o;
    return nullptr;
}

std::vector<GameObject*> shells() {
    std::vector<GameObject*> out;
    for (GameObject& o : game_state.objects.pool_a)
        if (o.head.state != 0 && o.head.param == kParamMortarShell) out.push_back(&o);
    return out;
}

TEST_F(Mira2DeckCannons, ACannonComesOnlyWithItsYInsideTheBandAndAFreeSlot) {
    struct Case {
        int y;
        bool made;
    };
    const Case cases[] = {{0, false}, {1, true}, {128, true}, {255, true}, {256, false}, {-10, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.y);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        GameObject* c = cannon_at(300, k.y);
        EXPECT_EQ(c != nullptr, k.made);
        EXPECT_EQ(game_state.objects.spawn_table[7][1], k.made ? 1 : 0);
        if (!c) continue;
        EXPECT_EQ(c->direction, 16);
        EXPECT_EQ(pixels(c->head.x), 300);
        EXPECT_EQ(obj_home_x(*c), 1300);
        EXPECT_EQ(obj_home_y(*c), k.y + 40);
        EXPECT_EQ(c->hp, 200);
        EXPECT_EQ(c->layer, 3);
    }
    // A full pool: nothing, and the record may spawn it later.
    std::memset(&game_state.objects, 0, sizeof game_state.objects);
    for (GameObject& o : game_state.objects.pool_a) o.head.state = kObjActive;
    EXPECT_EQ(cannon_at(300, 100), nullptr);
    EXPECT_EQ(game_state.objects.spawn_table[7][1], 0);
    // The first cannon of the deck starts the shell count again.
    std::memset(&game_state.objects, 0, sizeof game_state.objects);
    game_state.carrier.mortar_count = 3;
    spawn_point(300, 100);
    cannon_spawn_first(nullptr);
    EXPECT_EQ(game_state.carrier.mortar_count, 0);
}

// A burst from a cannon at (300, 100) at a player at (x, 100): the shells'
// landing x in the order fired.
TEST_F(Mira2DeckCannons, AnAimedCannonFiresFourShellsLandingInARowAroundTheTargetsClampedX) {
    struct Case {
        int player_x, target_x;
    };
    const Case cases[] = {{100, 100}, {160, 160}, {250, 160}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.player_x);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        game_state.carrier.mortar_count = 0;
        request_rings_reset();
        place_player(0, k.player_x, 100);
        game_state.carrier.carrier_count = 4;  // room for two bursts in the air
        GameObject& c = *cannon_at(300, 100);
        std::vector<int> lands, frames;
        std::set<GameObject*> alive;
        for (int f = 0; f < 120 && lands.size() < 5; ++f) {
            run_frame();
            std::erase_if(alive, [](GameObject* s) { return s->head.state == 0; });
            for (GameObject* s : shells())
                if (alive.insert(s).second) {
                    lands.push_back(mortar_work(*s).land_x);
                    frames.push_back(f);
                }
        }
        ASSERT_EQ(lands.size(), 5u);
        EXPECT_EQ(std::vector<int>(lands.begin(), lands.begin() + 4),
                  (std::vector<int>{k.target_x + 32, k.target_x, k.target_x - 32, k.target_x - 64}));
        // Four passes of 4 frames in a row, then 11 passes to the next burst.
        EXPECT_EQ(frames[1] - frames[0], 4);
        EXPECT_EQ(frames[3] - frames[0], 12);
        EXPECT_EQ(frames[4] - frames[3], 44);
        EXPECT_EQ(deck_cannon_work(c).aimed, kCannonAimed);
        const auto heard = sounds();
        EXPECT_EQ(std::count(heard.begin(), heard.end(), 48), 5);
    }
}

TEST_F(Mira2DeckCannons, TheBarrelTurnsAStepAPassAndFiresOnlyPointingBetween12And20) {
    struct Case {
        int px, py;
        std::vector<int> directions;  // after each pass
        int shots_left;
    };
    // From (300, 100): a player straight below is direction 8, straight above 24.
    const Case cases[] = {
        {300, 200, {15, 14, 13, 12, 11, 10, 9, 8, 8, 8}, 4},
        {300, 0, {17, 18, 19, 20, 21, 22, 23, 24, 24}, 4},
        {100, 100, {16, 16, 16, 16, 16}, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.px << "," << k.py);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        game_state.carrier.mortar_count = 0;
        place_player(0, k.px, k.py);
        GameObject& c = *cannon_at(300, 100);
        run_frame();  // the first frame record
        std::vector<int> seen;
        for (size_t pass = 0; pass < k.directions.size(); ++pass) {
            run_frames(4);
            seen.push_back(c.direction);
        }
        EXPECT_EQ(seen, k.directions);
        EXPECT_EQ(deck_cannon_work(c).shots_left, k.shots_left);
    }
}

TEST_F(Mira2DeckCannons, TheShellLimitFollowsTheCarrierCountAndARefusedShellIsALostShot) {
    const int limits[6] = {4, 4, 4, 6, 8, 4};
    for (int count = 0; count <= 5; ++count) {
        SCOPED_TRACE(count);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        game_state.carrier.carrier_count = static_cast<uint8_t>(count);
        game_state.carrier.mortar_count = 0;
        GameObject cannon{};
        cannon.direction = 16;
        spawn_point(200, 100);
        int made = 0;
        for (int i = 0; i < 10; ++i) made += mortar_fire(100, cannon) != nullptr;
        EXPECT_EQ(made, limits[count]);
        EXPECT_EQ(game_state.carrier.mortar_count, limits[count]);
    }
    // A burst at the limit: its four shots are spent, none is fired.
    std::memset(&game_state.objects, 0, sizeof game_state.objects);
    game_state.carrier.carrier_count = 0;
    game_state.carrier.mortar_count = 4;
    place_player(0, 100, 100);
    GameObject& c = *cannon_at(300, 100);
    run_frames(1 + 4 * 4);
    EXPECT_EQ(deck_cannon_work(c).shots_left, 0);
    EXPECT_TRUE(shells().empty());
    EXPECT_EQ(game_state.carrier.mortar_count, 4);
}

TEST_F(Mira2DeckCannons, AShellLandsOnceLeftOfItsMarkEvenOffTheScreenAndLeavesTheCount) {
    struct Case {
        int x, y, land_x;
        uint8_t direction;
    };
    // The second flies out through the bottom before it passes its mark.
    const Case cases[] = {{200, 100, 150, 16}, {20, 250, -64, 12}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.y);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        game_state.carrier.mortar_count = 0;
        GameObject cannon{};
        cannon.direction = k.direction;
        spawn_point(k.x, k.y);
        GameObject& s = *mortar_fire(static_cast<int16_t>(k.land_x), cannon);
        EXPECT_EQ(s.block_w, 0);
        EXPECT_EQ(s.attack, 30);
        int frames = 0;
        while (s.handler_active == carrier_id(kDkMortarStep) && frames < 400) {
            run_frame();
            ++frames;
        }
        ASSERT_EQ(s.handler_active, carrier_id(kDkMortarDrift)) << "landed";
        EXPECT_LT(pixels(s.head.x), k.land_x);
        EXPECT_EQ(game_state.carrier.mortar_count, 0);
        if (s.head.state != 0) {
            EXPECT_EQ(s.touch_w, 14);
            EXPECT_EQ(s.shot_h, 14);
            EXPECT_EQ(s.flags & 0x18, 0x18);
        }
        run_frames(40);
        EXPECT_EQ(s.head.state, kObjFree) << "the explosion ends";
        EXPECT_EQ(game_state.carrier.mortar_count, 0) << "never below 0";
    }
}

TEST_F(Mira2DeckCannons, DeckPiecesRideWithTheClimbAndTheSecondPlaneOnlyWithAPlayerInPlay) {
    GameObject& c = *cannon_at(300, 100);
    c.anim_timer = 255;
    game_state.world.scroll_speed = 0x18000;
    PlanePosition& b = game_state.world.plane_b;
    struct Case {
        uint8_t player_state;
        int32_t dy;
    };
    const Case cases[] = {{0, 0}, {kPlayerNormal, 0x18000 - 0x20000}, {64, 0x18000 - 0x20000}};
    for (const Case& k : cases) {
        SCOPED_TRACE(int{k.player_state});
        game_state.players[1].head.state = k.player_state;
        b.prev_y = b.y;
        b.y += 0x20000;
        const int32_t y = c.head.y;
        deck_ride(c);
        EXPECT_EQ(c.head.y - y, k.dy);
    }
}

TEST_F(Mira2DeckCannons, ACannonTakesHitsUntilItsWreckAndAShieldSwallowsEveryShot) {
    place_player(0, 100, 100);
    GameObject& c = *cannon_at(300, 100);
    shot_on(c, 50);
    run_frame();
    EXPECT_EQ(c.head.state, kObjActive);
    EXPECT_EQ(c.hp, 150);
    EXPECT_EQ(sounds().back(), 47);
    shot_on(c, 200);
    run_frame();
    EXPECT_EQ(c.touch_w, 0);
    EXPECT_EQ(c.flags & 0x18, 0x18);
    EXPECT_EQ(c.handler_active, carrier_id(kDkDeckRide));
    EXPECT_EQ(c.handler_other, kHandlerAnimStep);
    const GameObject* wreck = nullptr;
    for (const GameObject& o : game_state.objects.pool_a)
        if (o.head.state != 0 && o.head.param == kParamCannonWreck) wreck = &o;
    ASSERT_NE(wreck, nullptr);
    EXPECT_EQ(wreck->head.x, c.head.x);
    EXPECT_EQ(wreck->layer, 2);

    spawn_point(200, 120);
    GameObject& shield = *shield_spawn(nullptr);
    EXPECT_EQ(shield.head.param, kParamShieldBlock);
    EXPECT_EQ(shield.shot_h, 64);
    for (int i = 0; i < 3; ++i) {
        shot_on(shield, 100);
        run_frame();
        EXPECT_EQ(shield.head.state, kObjActive);
        EXPECT_EQ(shield.hp, 1);
    }
}

TEST_F(Mira2DeckCannons, WhileABossDiesTheCannonHoldsItsAimAndFire) {
    place_player(0, 300, 200);  // below: the barrel would turn
    GameObject& c = *cannon_at(300, 100);
    game_state.flow.collisions_off = 136;
    run_frames(1 + 4 * 5);
    EXPECT_EQ(c.direction, 16);
    EXPECT_EQ(deck_cannon_work(c).shots_left, 0);
    game_state.flow.collisions_off = 0;
    run_frames(4);
    EXPECT_EQ(c.direction, 15);
}

}  // namespace
