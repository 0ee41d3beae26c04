// The ridden vehicle and the air strike: the vehicle's pair or nothing, the
// work block's reference, its pull-up below x 384 and boarding it as a
// carrier; the strike on stage switch 2 (not while switch 1 is set), five
// rockets 8 frames apart from the launch offsets, a switch during a strike
// lost; the rockets' trails, their re-entry around the vehicle where it is
// then, the dive into the shell burst, shots; the decoration's loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/objects/air_strike/ride_objects.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/hits/hit_tests.h"
#include "games/mira2/objects/props/props_scripts.h"
#include "games/mira2/objects/segments/bunker_ride_ids.h"
#include "games/mira2/objects/shots/player_shot.h"
#include "games/mira2/objects/vehicles/rideable.h"
#include "games/mira2/tests/emplacements/emplacements_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2RiddenVehicle = EmplacementsTest;
using Mira2AirStrike = EmplacementsTest;

// The spawn helper gives this tag both as the current spawn tag and as byte 4 of the record. The
// tests then read spawn_table[kTag][1] to see whether a failed spawn left the record able to come
// again.
constexpr uint8_t kTag = 40;
constexpr uint8_t kOn = 0x88;

// Calls a spawner routine directly by its id, with no streaming of the stage involved. The spawn
// point and tag must be set before the call, since the spawner runs at once. The first four record
// bytes stay 0, so a test using this helper places objects by (x, y) alone.
void spawn(BunkerRideSpawner which, int x, int y) {
    spawn_point(x, y);
    game_state.objects.spawn_tag = kTag;
    const uint8_t record[10] = {0, 0, 0, 0, kTag};
    spawner_lookup(bunker_ride_id(which))(record);
}

GameObject* pool_b_slots() { return pool_b(game_state.objects); }
GameObject* pool_c_slots() { return pool_c(game_state.objects); }

// Gives pointers into the pool in slot order, not copies, so callers may free or inspect the
// objects directly. Free slots are passed over before param is compared, because the param in a
// freed slot says nothing about a live object.
std::vector<GameObject*> of_param(GameObject* pool, int slots, int16_t param) {
    std::vector<GameObject*> out;
    for (int i = 0; i < slots; ++i)
        if (pool[i].head.state != kObjFree && pool[i].head.param == param) out.push_back(&pool[i]);
    return out;
}

TEST_F(Mira2RiddenVehicle, TheSpawnerPlacesThePairOrNothingAndNamesTheBody) {
    // Slot 7 alone is free, one short of the two the vehicle needs. The spawner must then leave
    // even that slot untouched, set no vehicle reference and leave the table entry at 0.
    pool_a_full_but(7, 1);
    spawn(kRvSpawn, 300, 150);
    EXPECT_EQ(pool_a()[7].head.state, kObjFree);
    EXPECT_EQ(game_state.ride.ridden_vehicle.get(), nullptr);
    EXPECT_EQ(game_state.objects.spawn_table[kTag][1], 0) << "the record may spawn again";

    pool_a_full_but(7, 2);
    // The work area and speeds are dirtied on purpose. The zero seats, empty seat holder and zero
    // speeds checked below can then only come from the spawner clearing the slot, not from a pool
    // that happened to be zero.
    std::memset(pool_a()[7].area, 0x5A, sizeof pool_a()[7].area);  // what the slot held before
    pool_a()[7].vx = pool_a()[7].vy = 99;
    spawn(kRvSpawn, 300, 150);
    GameObject& body = pool_a()[7];
    GameObject& rear = pool_a()[8];
    EXPECT_EQ(body.head.param, 120);
    EXPECT_EQ(rear.head.param, 121);
    EXPECT_EQ(pixels(body.head.x), 300);
    EXPECT_EQ(pixels(body.head.y), 150);
    EXPECT_EQ(pixels(rear.head.x), 300 - 64);
    EXPECT_EQ(pixels(rear.head.y), 150);
    EXPECT_EQ(body.vx, 0);
    EXPECT_EQ(body.vy, 0);
    // The same 16 reappears as ride_kind on the player who boards the vehicle in the carrier test
    // below.
    EXPECT_EQ(body.is_item, 16);
    EXPECT_EQ(body.touch_w, 80);
    EXPECT_EQ(body.touch_h, 40);
    EXPECT_EQ(body.shot_w, 80);
    EXPECT_EQ(body.shot_h, 40);
    EXPECT_EQ(body.flags, 0x1B);
    EXPECT_EQ(body.layer, 5);
    const RideableWork& w = rideable_work(body);
    EXPECT_EQ(w.seats_taken, 0);
    EXPECT_EQ(w.ridden, 0);
    EXPECT_EQ(w.seat_holder[0].get(), nullptr);
    EXPECT_EQ(game_state.ride.ridden_vehicle.get(), &body);
    EXPECT_EQ(ridden_vehicle_body(), &body);
}

TEST_F(Mira2RiddenVehicle, ItPullsUp16PixelsOnceWhenItComesBelow384) {
    spawn(kRvSpawn, 400, 150);
    GameObject& body = pool_a()[0];
    const struct {
        int set_x, x_after;
    } steps[] = {{400, 400}, {384, 384}, {383, 399}, {300, 300}, {200, 200}};
    // One vehicle goes through all the steps, so their order matters. 384 is the edge and does not
    // move it, 383 becomes 383 + 16 = 399, and 300 and 200 stay because the single pull-up is
    // already spent.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.set_x);
        body.head.x = fixed(s.set_x);
        run_frame();
        EXPECT_EQ(pixels(body.head.x), s.x_after);
    }
    // Once the pull-up is done the active handler is the plain animation step, which is why no
    // later position can set it off again.
    EXPECT_EQ(body.handler_active, kHandlerAnimStep);
}

TEST_F(Mira2RiddenVehicle, APlayerTouchingItBoardsItAsACarrier) {
    spawn(kRvSpawn, 300, 150);
    PlayerState& p = place_player(0, 310, 160);
    // The player stands 10 pixels right of and 10 below the body's spawn point, well inside its 80
    // by 40 touch box. The boxes therefore still meet if the vehicle does its 16-pixel pull-up in
    // this same frame.
    p.touch_w = p.touch_h = 8;
    run_frame();
    EXPECT_EQ(p.riding, kPlayerRiding);
    EXPECT_EQ(p.ride_kind, 16);
    EXPECT_EQ(ridden_vehicle(p), &pool_a()[0]);
    EXPECT_EQ(rideable_work(pool_a()[0]).ridden, kPlayerRiding);
}

// One frame of the object pass, `between` called after pool A's run and
// before the pool-B run's (so that objects pool A makes are seen as made).
template <typename F>
void frame_split(F between) {
    draw_lists_reset();
    obj_run_slots(game_state.objects.pool_a, kPoolASlots, false);
    // At this point a rocket the controller has just made still has age 0 and its launch position.
    // After the pool-B run its age has moved on, so a test looking after a whole frame could not
    // tell a new rocket from an older one.
    between();
    obj_run_slots(game_state.objects.pool_b_run, kPoolBRunSlots, false);
    ++game_state.frame_counter;
}

TEST_F(Mira2AirStrike, TheSpawnerClearsSwitchTwoAndTheControllerWaitsForIt) {
    // The switch is set before the spawn, so the quiet 60 frames below depend on the spawner
    // clearing it. Left set, it would start a strike in the controller's first frame.
    game_state.stage.stage_switch_2 = kOn;
    spawn(kAsSpawn, 100, 200);
    GameObject& c = pool_a()[0];
    EXPECT_EQ(c.head.param, 110);
    EXPECT_EQ(pixels(c.head.x), 100);
    EXPECT_EQ(pixels(c.head.y), 200);
    EXPECT_EQ(c.layer, 255);
    EXPECT_EQ(game_state.stage.stage_switch_2, 0);
    EXPECT_TRUE(frames_with_sound(60, 35).empty());
    EXPECT_TRUE(of_param(pool_b_slots(), kPoolBSlots, 111).empty());
}

TEST_F(Mira2AirStrike, FiveRocketsEightFramesApartFromTheLaunchOffsets) {
    spawn(kAsSpawn, 100, 200);
    game_state.random = 0x4A7E;  // low byte AND 3: pattern 2
    game_state.stage.stage_switch_2 = kOn;
    // Offsets from the controller, indexed by launch number. Launch 3, for example, must appear at
    // x 100 + 17 = 117 and y 200 - 33 = 167.
    const int launch_offsets[5][2] = {{64, -20}, {48, -32}, {33, -20}, {17, -33}, {0, -20}};
    std::vector<int> launch_frames;
    for (int f = 1; f <= 40; ++f) {
        // Emptied before each frame, so that sounds() below holds the requests of this frame alone
        // and the count can be required to be exactly 1 or 0.
        request_rings_reset();
        frame_split([&] {
            for (GameObject& r : std::span(pool_b_slots(), kPoolBSlots)) {
                if (r.head.state == kObjFree || r.head.param != 111 || strike_rocket_work(r).age != 0) continue;
                const int k = strike_rocket_work(r).launch;
                SCOPED_TRACE(testing::Message() << "launch " << k);
                // The launch number has to equal the number of launches seen so far. That rules
                // out a skipped, repeated or out-of-order launch, and two rockets in one frame
                // with the same number.
                EXPECT_EQ(k, static_cast<int>(launch_frames.size()));
                EXPECT_EQ(pixels(r.head.x), 100 + launch_offsets[k][0]);
                EXPECT_EQ(pixels(r.head.y), 200 + launch_offsets[k][1]);
                EXPECT_EQ(r.attack, 12);
                EXPECT_EQ(r.hp, 1);
                EXPECT_EQ(r.score_kind, 1);
                EXPECT_EQ(r.layer, 2);
                EXPECT_EQ(r.touch_w, 16);
                EXPECT_EQ(r.touch_h, 8);
                launch_frames.push_back(f);
            }
        });
        const std::vector<int> s = sounds();
        EXPECT_EQ(std::count(s.begin(), s.end(), 35), f == 1 || f == 9 || f == 17 || f == 25 || f == 33 ? 1 : 0) << f;
    }
    EXPECT_EQ(launch_frames, (std::vector<int>{1, 9, 17, 25, 33}));
    EXPECT_EQ(game_state.ride.strike_pattern, 2);
    EXPECT_EQ(game_state.random, 0x4A7E) << "read, not advanced";
    const GameObject& c = pool_a()[0];
    // A sixth launch would fall due in frame 41, just after the loop ends. The two work bytes back
    // at 0 are therefore what shows that the strike is over.
    EXPECT_EQ(c.work[kStrikeAttack], 0);
    EXPECT_EQ(c.work[kStrikeCount], 0);
    EXPECT_EQ(game_state.stage.stage_switch_2, 0);
}

TEST_F(Mira2AirStrike, ASwitchDuringAStrikeIsLostAndASecondSwitchStartsAnother) {
    spawn(kAsSpawn, 100, 200);
    game_state.stage.stage_switch_2 = kOn;
    std::vector<int> launches;
    for (int f = 1; f <= 120; ++f) {
        // Frame 10 lies between the launches of frames 9 and 17. A switch that was remembered
        // would start a new strike soon after frame 33, but the next launch comes only at 100, in
        // the very frame of the second switch.
        if (f == 10) game_state.stage.stage_switch_2 = kOn;  // while the strike runs
        if (f == 100) game_state.stage.stage_switch_2 = kOn;  // a second switch
        request_rings_reset();
        run_frame();
        for (int s : sounds())
            if (s == 35) launches.push_back(f);
        // The rockets are not what this is about: make room for the next.
        for (GameObject* r : of_param(pool_b_slots(), kPoolBSlots, 111)) obj_free(*r);
    }
    EXPECT_EQ(launches, (std::vector<int>{1, 9, 17, 25, 33, 100, 108, 116}));
}

TEST_F(Mira2AirStrike, NoStrikeStartsWhileSwitchOneIsSet) {
    spawn(kAsSpawn, 100, 200);
    game_state.stage.stage_switch_1 = kOn;
    game_state.stage.stage_switch_2 = kOn;
    EXPECT_TRUE(frames_with_sound(40, 35).empty());
    // Switch 2 is not set again here. Unlike a switch given during a strike, the one given while
    // switch 1 was set is still waiting, and it launches in the first frame after switch 1 clears.
    game_state.stage.stage_switch_1 = 0;
    EXPECT_EQ(frames_with_sound(1, 35), std::vector<int>{1});
}

// A rocket of launch `k` made as the controller makes it, at (x, y).
GameObject& rocket_at(int x, int y, int k) {
    // Pool-B slot 0 is taken without a look at what it holds, so a test can have one such rocket
    // at a time and must free it before making another. The launch offsets are not added: x and y
    // are the rocket's own position.
    GameObject& r = pool_b_slots()[0];
    obj_init(r, strike_rocket_kind, 111);
    r.head.x = fixed(x);
    r.head.y = fixed(y);
    // The work block is reset whole, so the age and re-entry point of an earlier rocket in this
    // slot cannot carry over.
    strike_rocket_work(r) = StrikeRocketWork{};
    strike_rocket_work(r).launch = static_cast<uint8_t>(k);
    return r;
}

TEST_F(Mira2AirStrike, ARocketLeavesTenTrailsOnEverySecondFrame) {
    GameObject& r = rocket_at(100, 200, 0);
    std::vector<int> trail_frames;
    for (int f = 1; f <= 30; ++f) {
        // Read before the frame runs, because the trail is placed from where the rocket stood
        // then: 39 pixels to the left and 9 below.
        const int x = pixels(r.head.x), y = pixels(r.head.y);
        run_frame();
        const std::vector<GameObject*> trails = of_param(pool_c_slots(), kPoolCSlots, 112);
        ASSERT_LE(trails.size(), 1u);
        if (!trails.empty()) {
            trail_frames.push_back(f);
            EXPECT_EQ(pixels(trails[0]->head.x), x - 39) << f;
            EXPECT_EQ(pixels(trails[0]->head.y), y + 9) << f;
            // Freed at once, so the next frame can hold at most one trail and whatever is found
            // there is new.
            obj_free(*trails[0]);
        }
    }
    ASSERT_EQ(r.head.param, 111);
    // Had the rocket already left its climb, the trails might have stopped for that reason. Still
    // being below 416 shows that they ended because ten had been made.
    EXPECT_LT(pixels(r.head.x), 416) << "still climbing";
    EXPECT_EQ(trail_frames, (std::vector<int>{1, 3, 5, 7, 9, 11, 13, 15, 17, 19}));
}

TEST_F(Mira2AirStrike, RocketsComeBackAroundTheVehicleWhereItIsWhenTheyReenter) {
    spawn(kRvSpawn, 150, 250);
    run_frame();  // its pull-up done: from now on it stands where the test puts it
    GameObject& vehicle = pool_a()[0];
    for (int pattern = 0; pattern < 4; ++pattern)
        for (int k = 0; k < 5; ++k) {
            SCOPED_TRACE(testing::Message() << "pattern " << pattern << " launch " << k);
            game_state.ride.strike_pattern = static_cast<uint8_t>(pattern);
            // The vehicle stands at (150, 250) while the rocket is made and is moved before the
            // climb ends. For launch 0 a position remembered from the start would give 150 plus
            // the offset, where 170 plus the offset is required.
            vehicle.head.x = fixed(150);
            vehicle.head.y = fixed(250);
            GameObject& r = rocket_at(380, 100, k);
            // The vehicle moves on while the rocket climbs.
            vehicle.head.x = fixed(170 + 4 * k);
            vehicle.head.y = fixed(230 - 3 * pattern);
            // The frame limit keeps a rocket that never re-enters from hanging the test; the
            // assertion after the loop reports it instead.
            int frames = 0;
            while (r.handler_active == bunker_ride_id(kSrRun) && frames++ < 60) run_frame();
            ASSERT_EQ(r.handler_active, bunker_ride_id(kSrDive));
            const OffsetPair at = strike_reentry_offsets[pattern][k];
            // Only the stored point is compared for x, since the rocket does not start its dive
            // there but travels left towards it. Its y is on the target line from the start, so
            // that is read from the object.
            EXPECT_EQ(strike_rocket_work(r).reentry_x, 170 + 4 * k + at.x);
            EXPECT_EQ(pixels(r.head.y), 230 - 3 * pattern + at.y);
            EXPECT_EQ(r.flags, 33);
            obj_free(r);
        }
}

TEST_F(Mira2AirStrike, TheDiveEndsLeftOfTheReentryPointInTheShellBurstAndItsCountComesBack) {
    spawn(kRvSpawn, 150, 250);
    // Starting from 3 rather than 0 shows an error in either direction: a count not given back
    // would end at 4, one given back twice at 2.
    game_state.objects.bullet_count_a = 3;  // bullets of others in flight
    game_state.ride.strike_pattern = 1;
    GameObject& r = rocket_at(410, 100, 3);
    int frames = 0;
    while (r.handler_active != bunker_ride_id(kSrDive) && frames++ < 60) run_frame();
    ASSERT_EQ(r.handler_active, bunker_ride_id(kSrDive));
    const int reentry_x = strike_rocket_work(r).reentry_x;
    // Each frame's dive test takes x as the frame finds it.
    int x_before = pixels(r.head.x);
    while (r.handler_active == bunker_ride_id(kSrDive) && frames++ < 200) {
        EXPECT_GE(x_before, reentry_x) << "still diving";
        // Saved before the frame runs, so on leaving the loop it is the x the last frame started
        // from. All earlier values were checked to be at or right of the point, and this last one
        // must be left of it.
        x_before = pixels(r.head.x);
        // With the rings emptied every frame, sounds() after the loop holds only what the frame
        // that started the burst asked for.
        request_rings_reset();
        run_frame();
    }
    ASSERT_EQ(r.handler_active, kHandlerAnimStep);
    EXPECT_LT(x_before, reentry_x) << "the burst starts in the first frame that finds it left of the point";
    EXPECT_EQ(r.handler_other, kHandlerAnimStep);
    EXPECT_EQ(r.touch_w, 24);
    EXPECT_EQ(r.touch_h, 24);
    EXPECT_EQ(r.shot_w, 24);
    EXPECT_EQ(r.shot_h, 24);
    EXPECT_EQ(r.sprite, kSpriteShellBlast);
    const std::vector<int> s = sounds();
    EXPECT_TRUE(std::count(s.begin(), s.end(), 84) + std::count(s.begin(), s.end(), 56) == 1) << "the burst's sound";
    for (int f = 0; f < 60 && r.head.state != kObjFree; ++f) run_frame();
    EXPECT_EQ(r.head.state, kObjFree);
    EXPECT_EQ(game_state.objects.bullet_count_a, 3) << "the others' count is left as it was";
}

TEST_F(Mira2AirStrike, WithNoVehicleLeftARocketEndsAtReentry) {
    spawn(kRvSpawn, 150, 250);
    // The vehicle is spawned and then freed, which is not the same as never having had one: the
    // reference has already named this slot. The rocket must find no vehicle and end instead of
    // diving.
    obj_free(pool_a()[0]);
    GameObject& r = rocket_at(410, 100, 0);
    for (int f = 0; f < 10 && r.head.state != kObjFree; ++f) run_frame();
    EXPECT_EQ(r.head.state, kObjFree);
    EXPECT_EQ(game_state.objects.bullet_count_a, 0);
}

TEST_F(Mira2AirStrike, AShotDestroysARocketIntoASmallBurstAndAHarmlessHitLetsItFlyOn) {
    const struct {
        uint8_t damage;
        bool destroyed;
    } cases[] = {{1, true}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.damage));
        request_rings_reset();
        GameObject& r = rocket_at(200, 100, 0);
        run_frame();
        const int x = pixels(r.head.x);
        PlayerShot shot{};
        shot.damage = c.damage;
        shot.x = r.head.x;
        shot.y = r.head.y;
        // The hit is applied directly, without waiting for the pass that tests shots against
        // objects, and the next frame acts on it. A damage of 1 uses up the rocket's single hit
        // point; 0 leaves it.
        obj_shot_hit(r, shot, 0);
        run_frame();
        if (c.destroyed) {
            EXPECT_EQ(r.layer, 3);
            EXPECT_EQ(r.touch_w, 0);
            EXPECT_EQ(r.touch_h, 0);
            EXPECT_EQ(r.handler_active, kHandlerAnimStep);
            EXPECT_EQ(r.handler_other, kHandlerAnimStep);
            // The entry at the read position is the oldest award not yet taken. Its value 1
            // matches the rocket's score_kind.
            EXPECT_EQ(game_state.sound_pads.score_ring[game_state.sound_pads.score_read], 1) << "its award";
        } else {
            EXPECT_EQ(r.head.state, kObjActive);
            EXPECT_EQ(sounds(), std::vector<int>{47});
            EXPECT_GT(pixels(r.head.x), x) << "it flew on in the frame of the hit";
            EXPECT_EQ(r.handler_active, bunker_ride_id(kSrRun));
        }
        // The trails and the rocket go before the next case, which builds its rocket in the same
        // slot.
        for (GameObject* t : of_param(pool_c_slots(), kPoolCSlots, 112)) obj_free(*t);
        obj_free(r);
    }
}

TEST_F(Mira2AirStrike, TheDecorationLoopsThreeFramesOfSixFrames) {
    spawn(kDecoration130Spawn, 200, 100);
    GameObject& d = pool_a()[0];
    EXPECT_EQ(d.head.param, 130);
    EXPECT_EQ(d.layer, 5);
    std::vector<int16_t> seen;
    for (int f = 0; f < 36; ++f) {
        run_frame();
        seen.push_back(d.sprite);
    }
    // The index finds the first frame of the picture that should be showing: f = 20 gives 20 / 6 =
    // 3, then 3 % 3 = 0, so seen[0]. The 36 frames cover the 18-frame loop twice.
    for (int f = 0; f < 36; ++f) EXPECT_EQ(seen[f], seen[(f / 6 % 3) * 6]) << f;
    // Without these three checks a picture that never changed would pass the comparison above.
    EXPECT_NE(seen[0], seen[6]);
    EXPECT_NE(seen[6], seen[12]);
    EXPECT_NE(seen[0], seen[12]);
    EXPECT_EQ(seen[18], seen[0]) << "the loop comes round";
}

}  // namespace
