// The armed transports: the hit points by players and stage, the five parts
// at the spawn, the guns' halves, volleys and rests, the mortar's shots and
// its bombs, the crew deck's drops, the gunner hatch and its end with the
// transport, the hull picture's letters, hit, wreck and the left edge.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "games/mira2/objects/bullets/bullets.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/soldiers/soldiers.h"
#include "games/mira2/objects/transports/armed_transport.h"
#include "games/mira2/objects/waves/waves.h"
#include "games/mira2/tests/troops/transports_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2ArmedTransport = TroopsTest;

// The parts take pool A's slots in order, so these fixed numbers hold when the pool was empty at
// the spawn. Slot 1, which has no helper, is the hull picture.
GameObject& body() { return pool_a_slot(0); }
GameObject& deck() { return pool_a_slot(2); }
GameObject& right_gun() { return pool_a_slot(3); }
GameObject& left_gun() { return pool_a_slot(4); }

// The expected values follow 30 + 50 per player + 40 per stage: two players on stage 2 give 30 +
// 100 + 80 = 210. Stage 6 counts as 5, so three players get 380 on both, and no players count as
// one, giving 120 on stage 1.
TEST_F(Mira2ArmedTransport, HitPointsByPlayersAndStageWithStage6AsStage5AndNoPlayersAsOne) {
    struct Case {
        int players, stage, hp;
    };
    const Case cases[] = {{1, 0, 80},  {1, 5, 280}, {2, 0, 130}, {2, 2, 210}, {3, 3, 300},
                          {3, 5, 380}, {3, 6, 380}, {2, 6, 330}, {1, 6, 280}, {0, 1, 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.players * 10 + c.stage);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        game_state.flow.players_in_game = static_cast<uint8_t>(c.players);
        game_state.flow.stage_number = static_cast<uint8_t>(c.stage);
        transports_spawn(kTrTransportMortar, 300, 120);
        EXPECT_EQ(body().head.param, kParamArmedBody);
        EXPECT_EQ(body().hp, c.hp);
    }
}

TEST_F(Mira2ArmedTransport, OnStageIndex2WithTwoPlayersItTakes210PointsOfDamage) {
    game_state.flow.players_in_game = 2;
    game_state.flow.stage_number = 2;
    place_player(0, 60, 200);
    transports_spawn(kTrTransportCrew, 300, 120);
    run_frame();
    for (int i = 0; i < 20; ++i) {
        // A frame follows each hit so that the body can go back from being hit to active before
        // the next one. Twenty hits of 10 leave 10 of the 210 points.
        shot_hit(body(), 10);
        run_frame();
        ASSERT_EQ(body().head.state, kObjActive) << i;
    }
    shot_hit(body(), 9);  // 209
    run_frame();
    EXPECT_EQ(body().head.state, kObjActive);
    EXPECT_EQ(body().hp, 1);
    shot_hit(body(), 1);  // 210
    // Checked before another frame runs: the hit itself marks the body destroyed and plays the
    // sound. The wreck, with its touch box gone and its animation handler set, comes with the next
    // frame.
    EXPECT_EQ(body().head.state, kObjDestroyed);
    EXPECT_EQ(sounds().back(), 47);
    run_frame();
    EXPECT_EQ(body().touch_w, 0);
    EXPECT_EQ(body().handler_other, kHandlerAnimStep);
}

// All five parts start on the same point and link to the body, the body to itself included. Record
// number 12 goes to the body alone; the other parts carry tag 0.
TEST_F(Mira2ArmedTransport, TheFivePartsStartAtTheSpawnPointByKind) {
    struct Case {
        TransportsSpawner spawner;
        uint8_t direction, kind;
    };
    for (const Case& c : {Case{kTrTransportMortar, 16, 0}, Case{kTrTransportCrew, 0, 'A'},
                          Case{kTrTransportHatch, 0, 'B'}}) {
        SCOPED_TRACE(c.kind);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        // Set before the spawn, because the deck draws its delay there: (2 & 3) + 6 = 8 for kinds
        // A and B. The mortar kind leaves it at 0.
        game_state.random = random_for(2, 1);  // deck_delay (2 & 3) + 6
        transports_spawn(c.spawner, 310, 100, 12);
        for (int k = 0; k < kArmedParts; ++k) {
            GameObject& p = pool_a_slot(k);
            EXPECT_EQ(p.head.param, 560 + k);
            EXPECT_EQ(pixels(p.head.x), 310);
            EXPECT_EQ(pixels(p.head.y), 100);
            EXPECT_EQ(armed_work(p).body.get(), &body());
            EXPECT_EQ(p.spawn_tag, k == 0 ? 12 : 0);
        }
        EXPECT_EQ(game_state.objects.spawn_table[12][1] & 1, 1);  // the record is done
        EXPECT_EQ(body().direction, c.direction);
        EXPECT_EQ(armed_work(body()).kind_letter, c.kind);
        EXPECT_EQ(body().touch_w, 64);
        EXPECT_EQ(body().touch_h, 32);
        EXPECT_EQ(body().shot_w, 64);
        EXPECT_EQ(body().attack, 20);
        EXPECT_EQ(body().score_kind, 14);
        EXPECT_EQ(body().flags, 0x03);
        EXPECT_EQ(deck().direction, c.direction == 16 ? 16 : 0);
        EXPECT_EQ(armed_work(deck()).deck_letter, c.kind);
        EXPECT_EQ(armed_work(deck()).deck_delay, c.kind ? 8 : 0);
        EXPECT_EQ(armed_work(right_gun()).side, 'R');
        EXPECT_EQ(armed_work(left_gun()).side, 'L');
        for (GameObject* g : {&right_gun(), &left_gun()}) {
            EXPECT_EQ(armed_work(*g).gun_pause, 1);
            EXPECT_EQ(g->direction, 16);
        }
    }
}

// The turret bullets that are new since `seen`, with their directions.
std::vector<int> new_bullets(std::set<const GameObject*>& seen) {
    // Meant to be called after every frame: a slot freed and filled again between two calls would
    // look like the same bullet.
    std::vector<int> dirs;
    GameObject* b = pool_b(game_state.objects);
    for (int i = 0; i < kPoolBSlots; ++i) {
        if (b[i].head.state == kObjFree || b[i].head.param != kParamTurretBullet) {
            // Forgetting a slot once its bullet is gone lets the next bullet in that slot count as
            // new.
            seen.erase(&b[i]);
            continue;
        }
        // The insert succeeds just the first time a slot is seen, so a bullet is reported once, in
        // the frame it appears.
        if (seen.insert(&b[i]).second) dirs.push_back(b[i].direction);
    }
    return dirs;
}

TEST_F(Mira2ArmedTransport, TheRightGunFiresAFanOfThree4FramesApartThenRests80Frames) {
    // The middle entry of a fan is the gun's own aim, and the timing below is worked out from it.
    // Bit 3 of that aim decides whether the fan runs upwards or downwards through the directions.
    struct Case {
        int dx, dy;       // the target from the right gun
        int shots[3];     // the fan's directions in firing order
    };
    const Case cases[] = {{0, 90, {7, 8, 9}},     // gun_dir 8: bit 3 set
                          {90, 90, {5, 4, 3}}};   // gun_dir 4: bit 3 clear
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        // Clearing the objects zeroed this limit, and at 0 the guns fire nothing.
        game_state.objects.bullet_limit_b = 20;
        PlayerState& p = place_player(0, 0, 0);
        transports_spawn(kTrTransportCrew, 330, 60);
        std::set<const GameObject*> seen;
        std::vector<std::pair<int, int>> shots;  // frame, direction
        // Long enough for exactly two volleys in both cases: the later one, aimed at 4, fires its
        // sixth shot in frame 124.
        for (int f = 0; f < 125; ++f) {
            // The target keeps its place beside the gun as the transport drives.
            p.head.x = right_gun().head.x + fixed(c.dx);
            p.head.y = right_gun().head.y + fixed(c.dy);
            run_frame();
            for (int d : new_bullets(seen)) shots.emplace_back(f, d);
        }
        // A call every 4 frames: the calls turn the gun two units at a time
        // from 16 to its aim, the next fires the volley, 4 frames a shot; the
        // next volley after 20 calls of rest.
        const int turns = (16 - c.shots[1]) / 2;
        // For an aim of 8 the gun needs (16 - 8) / 2 = 4 turning calls, so its first shot falls in
        // frame 4 * 5 = 20. For an aim of 4 it needs 6 calls and fires in frame 28.
        const int first = 4 * (turns + 1);
        ASSERT_EQ(shots.size(), 6u);
        for (int k = 0; k < 6; ++k) {
            SCOPED_TRACE(k);
            // The second volley starts 88 frames after the first: 8 frames across the three shots,
            // then 80 of rest. With an aim of 8 the shots fall in frames 20, 24, 28, 108, 112 and
            // 116.
            EXPECT_EQ(shots[k].first, first + 4 * (k % 3) + (k < 3 ? 0 : 88));
            EXPECT_EQ(shots[k].second, c.shots[k % 3]);
        }
        EXPECT_EQ(shots[3].first - shots[2].first, 80);
    }
}

TEST_F(Mira2ArmedTransport, TheRightGunNeverAimsAbove16NorTheLeftBelow16) {
    // Eight targets around the body, one for each 45 degrees, so that both guns are also asked to
    // aim into the half they must not enter.
    const int targets[][2] = {{200, 0}, {140, 140}, {0, 200}, {-140, 140}, {-200, 0},
                              {-140, -140}, {0, -200}, {140, -140}};
    for (const auto& t : targets) {
        SCOPED_TRACE(t[0] * 1000 + t[1]);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        game_state.objects.bullet_limit_b = 20;
        PlayerState& p = place_player(0, 0, 0);
        transports_spawn(kTrTransportMortar, 300, 120);
        for (int f = 0; f < 300; ++f) {
            // The target is moved along with the body, so its angle stays the same however far the
            // transport drives in the 300 frames.
            p.head.x = body().head.x + fixed(t[0]);
            p.head.y = body().head.y + fixed(t[1]);
            run_frame();
            const int r = right_gun().direction, l = left_gun().direction;
            ASSERT_LE(r, 16) << f;
            // A full circle has 32 units, so the top of the left gun's half, 32, appears as
            // direction 0. That is why 0 is allowed beside 16 and up.
            ASSERT_TRUE(l == 0 || l >= 16) << f << " " << l;
            ASSERT_LE(armed_work(right_gun()).gun_dir, 16) << f;
            const int ld = armed_work(left_gun()).gun_dir;
            ASSERT_TRUE(ld == 0 || (ld >= 16 && ld <= 32)) << f << " " << ld;  // 0 until its first aim
        }
    }
}

TEST_F(Mira2ArmedTransport, TheMortarFiresFirstAt192FramesThenEvery80WithItsTargetInItsArc) {
    game_state.objects.bullet_limit_b = 0;  // the guns' bullets left out
    game_state.flow.collisions_off = 1;
    // Level with the transport and to its left, the player lies near direction 16, well inside the
    // mortar's arc. The fifth bomb would come at 512, after the 440 frames watched.
    place_player(0, 40, 120);
    transports_spawn(kTrTransportMortar, 300, 120);
    GameObject* pool = game_state.objects.pool_a;
    EXPECT_EQ(frames_made(pool, kPoolASlots, kParamMortarBomb, 440), (std::vector<int>{192, 272, 352, 432}));
}

TEST_F(Mira2ArmedTransport, AMortarOutOfItsArcHoldsFireAndChoosesAgain) {
    game_state.objects.bullet_limit_b = 0;
    PlayerState& p = place_player(0, 0, 0);
    transports_spawn(kTrTransportMortar, 300, 120);
    // Right of the deck: direction 0, outside the mortar's arc 8-24.
    for (int f = 0; f < 400; ++f) {
        // The target is put back to the deck's right before each frame; otherwise the moving
        // transport would change the angle. The deck itself must still stay within 8 to 24.
        p.head.x = deck().head.x + fixed(100);
        p.head.y = deck().head.y;
        run_frame();
        ASSERT_EQ(count_param(game_state.objects.pool_a, kPoolASlots, kParamMortarBomb), 0) << f;
        ASSERT_GE(deck().direction, 8);
        ASSERT_LE(deck().direction, 24);
    }
    EXPECT_EQ(armed_work(deck()).mortar_shots, 0);
}

TEST_F(Mira2ArmedTransport, ABombBurstsOnlyNearItsTargetAndOtherwiseFliesOffTheScreen) {
    for (bool target_stays : {true, false}) {
        SCOPED_TRACE(target_stays);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        game_state.flow.collisions_off = 1;
        PlayerState& p = place_player(0, 40, 120);
        transports_spawn(kTrTransportMortar, 300, 120);
        // Frames are counted from 0, so the bomb of frame 192 exists after 193 frames.
        run_frames(193);
        GameObject* bomb = find_param(game_state.objects.pool_a, kPoolASlots, kParamMortarBomb);
        ASSERT_NE(bomb, nullptr);
        EXPECT_EQ(bomb->direction, 16);
        EXPECT_EQ(armed_work(*bomb).mortar_target.get(), &p.head);
        EXPECT_EQ(bomb->flags, 0x1d);  // held until the flash arms it
        // Moved after the bomb has been fired along its line, so this tests the distance check at
        // the burst and not the aim.
        if (!target_stays) p.head.y = fixed(20);  // 100 pixels off its line
        bool burst = false;
        int frames = 0;
        for (; frames < 400 && bomb->head.state != kObjFree && bomb->head.param == kParamMortarBomb; ++frames) {
            run_frame();
            // Leave before the checks below, since the slot may by now be free or belong to
            // another object.
            if (bomb->head.param != kParamMortarBomb || bomb->head.state == kObjFree) break;
            if (frames > 4) {
                EXPECT_EQ(bomb->flags, 0x41);
            }
            // The change to the animation handler marks the start of the burst. The flag makes the
            // position and box checks run once, at that moment.
            if (bomb->handler_active == kHandlerAnimStep && !burst) {
                burst = true;
                EXPECT_LT(std::abs(pixels(bomb->head.x) - 40), 24);
                EXPECT_EQ(bomb->touch_w, 16);
                EXPECT_EQ(bomb->shot_h, 16);
            }
        }
        EXPECT_EQ(burst, target_stays);
        EXPECT_LT(frames, 400);  // gone either way: burst out, or culled off the screen
    }
}

// The random value sets the number of men: 0, 1 and 3 give 6, 7 and 9. With 6 the drops fall in
// frames 125, 186, 247 and so on up to 430.
TEST_F(Mira2ArmedTransport, TheCrewDeckDrops6To9CrewmenFrom125Frames61Apart) {
    for (int high : {0, 1, 3}) {
        SCOPED_TRACE(high);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        game_state.objects.enemy_limit = 20;
        game_state.objects.bullet_limit_b = 0;
        game_state.flow.collisions_off = 1;
        place_player(0, 60, 200);
        game_state.random = random_for(high, 1);
        transports_spawn(kTrTransportCrew, 330, 100);
        const int n = (high & 3) + 6;
        std::vector<int> expected;
        for (int k = 0; k < n; ++k) expected.push_back(125 + 61 * k);
        // The watch runs on to frame 796, well past the ninth man at 613, so one man too many
        // would show up in the list.
        EXPECT_EQ(frames_made(game_state.objects.pool_a, kPoolASlots, kParamTransportCrew, 125 + 61 * 11), expected);
    }
}

TEST_F(Mira2ArmedTransport, ACrewmanJumpsOffAsASoldierWithoutHisCompanion) {
    game_state.objects.enemy_limit = 20;
    game_state.objects.bullet_limit_b = 0;
    place_player(0, 60, 200);
    transports_spawn(kTrTransportCrew, 330, 100);
    // The first man is made in frame 125, so after 126 frames he has only just appeared and still
    // stands at the deck's position.
    run_frames(126);
    GameObject* crew = find_param(game_state.objects.pool_a, kPoolASlots, kParamTransportCrew);
    ASSERT_NE(crew, nullptr);
    EXPECT_EQ(count_param(pool_c(game_state.objects), kPoolCSlots, kParamTransportCrewCompanion), 1);
    EXPECT_EQ(crew->head.x, deck().head.x);
    EXPECT_EQ(crew->head.y, deck().head.y);
    run_frames(24);
    EXPECT_EQ(crew->head.param, kParamSoldierReleased);
    EXPECT_EQ(count_param(pool_c(game_state.objects), kPoolCSlots, kParamTransportCrewCompanion), 0);
    // The crewman and the soldier he becomes in the same slot are one enemy, so the change must
    // not count him twice.
    EXPECT_EQ(game_state.objects.enemy_count, 1);
}

TEST_F(Mira2ArmedTransport, ACrewmanWithoutACompanionSlotIsNotMade) {
    game_state.objects.bullet_limit_b = 0;
    place_player(0, 60, 200);
    transports_spawn(kTrTransportCrew, 330, 100);
    // Filled after the spawn, so the transport is complete and just the crewman's companion lacks
    // a slot.
    fill_pool(pool_c(game_state.objects), kPoolCSlots);
    const int before = used(game_state.objects.pool_a, kPoolASlots);
    run_frames(130);
    EXPECT_EQ(count_param(game_state.objects.pool_a, kPoolASlots, kParamTransportCrew), 0);
    // An unchanged count shows that the refused crewman leaves no half-made object behind in pool
    // A.
    EXPECT_EQ(used(game_state.objects.pool_a, kPoolASlots), before);
}

TEST_F(Mira2ArmedTransport, TheHatchOpensOneWaveRetryingWhilePoolAIsFullAndTheWaveEndsWithTheTransport) {
    game_state.objects.bullet_limit_b = 0;
    game_state.flow.collisions_off = 1;
    place_player(0, 60, 200);
    transports_spawn(kTrTransportHatch, 330, 100);
    run_frames(125);
    // The five parts keep their slots and the rest of the pool is taken, so the deck's first call
    // finds no room for the hatch.
    fill_pool(game_state.objects.pool_a, kPoolASlots, kArmedParts);  // no slot at the first call
    run_frame();                                                      // frame 125
    // 255 rather than 0 after the failed call: the deck still has its wave to open and tries again
    // at its next call. Once the hatch is made the value is 0 and no second one follows.
    EXPECT_EQ(armed_work(deck()).deck_delay, 255);
    for (int i = kArmedParts; i < kPoolASlots; ++i) pool_a_slot(i).head.state = kObjFree;
    std::vector<int> made = frames_made(game_state.objects.pool_a, kPoolASlots, kParamWaveHatch, 200);
    // This count starts anew after the 126 frames already run, so 60 here is frame 126 + 60 = 186,
    // which is 61 after the failed call.
    ASSERT_EQ(made, std::vector<int>{60});  // frame 186, one call later; never again
    GameObject* hatch = armed_work(deck()).hatch.get();
    ASSERT_NE(hatch, nullptr);
    EXPECT_EQ(hatch->head.param, kParamWaveHatch);
    EXPECT_EQ(armed_work(deck()).deck_delay, 0);
    EXPECT_NE(wave_work(*hatch).wave_active, 0);
    shot_hit(body(), 255);
    ASSERT_EQ(body().head.state, kObjDestroyed);
    bool stopped = false;
    for (int f = 0; f < 60 && !stopped; ++f) {
        run_frame();
        // The wave may end in several ways. The slot is checked first, so the wave's own data is
        // read just while the slot still holds the hatch.
        stopped = hatch->head.param != kParamWaveHatch || hatch->head.state == kObjFree ||
                  wave_work(*hatch).wave_active == 0;
    }
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(holds(deck(), kParamArmedDeck));
}

TEST_F(Mira2ArmedTransport, TheHullPictureShowsMovingWhileTheBodyMovesAndStandingWhenItStops) {
    game_state.objects.bullet_limit_b = 0;
    place_player(0, 60, 200);
    transports_spawn(kTrTransportMortar, 330, 100);
    run_frames(10);
    EXPECT_EQ(armed_work(pool_a_slot(1)).motion_letter, 'M');
    EXPECT_EQ(pool_a_slot(1).head.x, body().head.x);
    // By frame 210 the body has come to rest; the letter must follow its speed from M to S without
    // a new spawn.
    run_frames(200);
    EXPECT_EQ(body().vx, 0);
    EXPECT_EQ(armed_work(pool_a_slot(1)).motion_letter, 'S');
}

TEST_F(Mira2ArmedTransport, ABodyPast56PixelsLeftOfTheEdgeEndsAndItsPartsWithIt) {
    // The case that ends the body must come last, because the part checks after the loop use the
    // objects it leaves behind.
    for (const auto& [x, ends] : {std::pair{-56, false}, std::pair{-57, true}}) {
        SCOPED_TRACE(x);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        transports_spawn(kTrTransportMortar, 100, 100);
        body().head.x = fixed(x);
        transport_edge_check(body());
        EXPECT_EQ(body().head.state == kObjFree, ends);
    }
    // The edge check frees the body alone; the other four parts notice that it is gone in their
    // own turn, so a frame has to run first.
    run_frame();
    for (int k = 1; k < kArmedParts; ++k) EXPECT_EQ(pool_a_slot(k).head.state, kObjFree) << k;
}

TEST_F(Mira2ArmedTransport, TheGrowBlockCallWidensTheBlockBy4Each) {
    transports_spawn(kTrTransportMortar, 300, 100);
    const int16_t w = body().block_w, h = body().block_h;
    // The script call is fetched by its id, as a script would name it, and run once by hand, so no
    // frame's movement can change the block sizes in between.
    call_lookup(transports_id(kTrArmedGrowBlock))(body(), body().script);
    EXPECT_EQ(body().block_w, w + 4);
    EXPECT_EQ(body().block_h, h + 4);
}

}  // namespace
