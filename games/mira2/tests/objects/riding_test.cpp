// Riding: vehicle A's turning and acceleration (moving from the 10th held
// frame, full speed at step 20), walls, running enemies over only while
// moving, the bounce off a solid object, the screen limits and the scroll
// push; a hit's flash and a loss throwing the riders off; vehicle B's
// immediate speed; vehicle C leaving its rider on land and a lost C's
// landing; vehicle D's decay; the gunner's and turret's aim; the carriers.
#include <gtest/gtest.h>

#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/players/players.h"
#include "games/mira2/objects/vehicles/vehicle_tables.h"
#include "games/mira2/tests/objects/riding_fixture.h"

namespace {

using namespace mira2;
using mira2_test::fixed;
using mira2_test::kToMinusX;
using mira2_test::kToMinusY;
using mira2_test::kToPlusX;
using mira2_test::kToPlusY;
using mira2_test::kWall;
using mira2_test::kWater;
using mira2_test::pixels;

using Mira2Riding = mira2_test::RidingTest;

// Turning and the hold count run side by side from the first held frame: the heading steps on
// frames 3, 6 and 9 while velocity and position stay put. When the first push comes, it therefore
// follows the heading reached by then, not the direction the pad asks for.
TEST_F(Mira2Riding, VehicleAOnlyTurnsForNineHeldFramesAndMovesOnTheTenth) {
    GameObject& body = vehicle(14, 150, 120, 0);
    PlayerState& d = board(body, 0);
    ASSERT_EQ(d.riding, kPlayerRiding);
    ASSERT_EQ(d.seat, 0);
    // Held toward +y (direction 8): one step every third frame.
    const uint8_t headings[10] = {0, 0, 1, 1, 1, 2, 2, 2, 3, 3};
    for (int frame = 1; frame <= 9; ++frame) {
        ride(d, kToPlusY);
        EXPECT_EQ(d.last_direction, headings[frame - 1]) << frame;
        EXPECT_EQ(d.vx, 0) << frame;
        EXPECT_EQ(d.vy, 0) << frame;
        EXPECT_EQ(body.head.x, fixed(150)) << frame;
    }
    // Frame 10 falls between two turning steps (frames 9 and 12), so the heading is still 3 and
    // the push has both an x and a y part.
    ride(d, kToPlusY);
    // Step 1 of heading 3's pair (index 1: 18, 7).
    EXPECT_EQ(d.ride_accel, 1);
    EXPECT_EQ(d.vx, 18);
    EXPECT_EQ(d.vy, 7);
    // Velocities count 1/256 of a pixel and positions 1/65536, so a frame adds the velocity times
    // 256: 18 becomes 4608, about 0.07 pixel.
    EXPECT_EQ(body.head.x, fixed(150) + 18 * 256);
    EXPECT_EQ(body.head.y, fixed(120) + 7 * 256);
    EXPECT_EQ(d.head.x, body.head.x) << "the driver sits on the body";
    EXPECT_EQ(d.layer, 3);
    EXPECT_EQ(d.touch_w, 24);
    EXPECT_EQ(d.touch_h, 24);
}

// Speeding up and slowing down are not mirror images. Going up, step 19 gives 20 * 19 = 380 and
// step 20 jumps to the full 512. Going down, each frame takes 20 off that 512, so step 19 gives
// 492 and step 1 still 132, before the last frame cuts it to 0.
TEST_F(Mira2Riding, VehicleAReachesTwoPixelsAFrameAtStepTwentyAndSlowsWhenReleased) {
    GameObject& body = vehicle(14, 100, 120, 0);
    PlayerState& d = board(body, 0);
    // The vehicle already heads the way the pad points, so no turn mixes into the numbers: 9
    // frames of hold, then 20 steps, make 29.
    for (int frame = 1; frame <= 29; ++frame) {
        ride(d, kToPlusX);
        const int step = frame < 10 ? 0 : frame - 9;
        ASSERT_EQ(d.ride_accel, step) << frame;
        ASSERT_EQ(d.vx, step == 20 ? 512 : 20 * step) << frame;
    }
    const int32_t x = body.head.x;
    // The step stays at 20 however long the pad is held, and 512 * 256 is exactly 2 << 16.
    ride(d, kToPlusX);
    EXPECT_EQ(body.head.x - x, 2 << 16) << "2 pixels a frame at full speed";
    // Released: the step goes down by 1 a frame, the velocity by the pair.
    for (int frame = 1; frame <= 20; ++frame) {
        ride(d, 0);
        ASSERT_EQ(d.ride_accel, 20 - frame) << frame;
        ASSERT_EQ(d.vx, frame == 20 ? 0 : 512 - 20 * frame) << frame;
    }
}

TEST_F(Mira2Riding, AWallAheadStopsVehicleA) {
    GameObject& body = vehicle(14, 100, 120, 0);
    PlayerState& d = board(body, 0);
    // Set after board(), which replaces the whole PlayerState. Together the three values give a
    // full-speed run without its 29 frames of build-up.
    d.ride_hold = 10;
    d.ride_accel = 20;
    d.vx = 512;
    // The cell is column (132 + 64) >> 4 = 12, row 136 >> 4 = 8. The body's centre lies in row 7,
    // which stays clear, so a probe along the centre line alone would miss this wall.
    map_cell(100 + 32, 120 + 16, kWall);  // under the second probe point ahead
    ride(d, kToPlusX);
    EXPECT_EQ(d.vx, 0);
    EXPECT_EQ(d.ride_accel, 0);
    // The whole 2-pixel move is dropped, not shortened to end at the wall.
    EXPECT_EQ(body.head.x, fixed(100));
}

// Both passes use the same positions and differ only in the driver's speed and buttons, so the
// speed decides whether the enemy in the front box is destroyed.
TEST_F(Mira2Riding, AMovingVehicleRunsOverACountedEnemyAndScoresForTheDriverStandingItDoesNot) {
    for (const bool moving : {true, false}) {
        SCOPED_TRACE(moving);
        // vehicle() renews only slots 10 to 16. Without this the enemy in slot 20, and whatever
        // the first pass left elsewhere in the pools, would carry over into the second.
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        // The ring and its write index are reset together, so that the standing pass cannot find
        // the moving pass's award.
        std::memset(game_state.sound_pads.score_ring, 0xFF, 64);
        game_state.sound_pads.score_write = 0;
        GameObject& body = vehicle(14, 150, 120, 0);
        // The seat goes by boarding, not by player number: player index 1 is the first aboard and
        // so drives.
        PlayerState& d = board(body, 1);
        GameObject& enemy = game_state.objects.pool_a[20];
        enemy.head.state = kObjActive;
        enemy.head.x = fixed(150 + 32 + 10);  // inside the front box: |10| < 8 + 8
        enemy.head.y = fixed(120);
        enemy.block_w = enemy.block_h = 8;
        enemy.flags = kObjCountedEnemy;
        enemy.score_kind = 5;
        if (moving) {
            d.ride_hold = 10;
            d.ride_accel = 20;
            d.vx = 512;
        }
        ride(d, moving ? kToPlusX : 0);
        if (moving) {
            EXPECT_EQ(enemy.head.state, kObjDestroyed);
            EXPECT_EQ(enemy.killer, 1);
            // The hit point is the body's own position as the frame began, not the enemy's (192,
            // 120).
            EXPECT_EQ(enemy.hit_x, 150);
            EXPECT_EQ(enemy.hit_y, 120);
            // The score kind sits in the low bits and the player index in the top two: index 1
            // gives 0x40, index 2 gives 0x80 in the cheat case below.
            EXPECT_EQ(scores(), std::vector<int>{5 | 0x40}) << "player 2's award";
            EXPECT_EQ(d.vx, 512) << "it drives on";
        } else {
            EXPECT_EQ(enemy.head.state, kObjActive);
            EXPECT_TRUE(scores().empty());
        }
    }
    // With the doubled-score cheat in a game, the kind counts twice (+27).
    std::memset(&game_state.objects, 0, sizeof game_state.objects);
    cheat_on(0);
    // The cheat is tested with play running; both this state and the cheat are set before the
    // award is made.
    game_state.flow.play_state = kPlayRunning;
    GameObject& body = vehicle(14, 150, 120, 0);
    PlayerState& d = board(body, 2);
    GameObject& enemy = game_state.objects.pool_a[20];
    enemy.head.state = kObjActive;
    enemy.head.x = fixed(190);
    enemy.head.y = fixed(120);
    enemy.block_w = enemy.block_h = 8;
    enemy.flags = kObjCountedEnemy;
    enemy.score_kind = 5;
    // Called directly, with a driver who has no speed. The award is still made, so the rule that
    // only a moving vehicle runs enemies over is kept by the ride step, not in here.
    vehicle_run_over(body, enemy, d);
    // The cheat changes the kind, not the number of awards: 5 + 27 = 32, and with index 2 in the
    // top bits the byte is 160.
    EXPECT_EQ(scores().back(), (5 + 27) | 0x80);
}

// A bounce reuses the slowing-down arithmetic with the sign turned round: the step drops from 20
// to 15, the velocity becomes full speed backwards, and each later frame takes 20 off it. Frame 14
// still runs at -232; frame 15 reaches step 0, which sets the velocity to 0 and ends the bounce.
TEST_F(Mira2Riding, VehicleABouncesBackFromASolidObjectForFifteenStepsOfDeceleration) {
    GameObject& body = vehicle(14, 150, 120, 0);
    PlayerState& d = board(body, 0);
    GameObject& rock = game_state.objects.pool_a[20];
    rock.head.state = kObjActive;
    rock.head.x = fixed(150 + 32 + 10);
    rock.head.y = fixed(120);
    rock.block_w = rock.block_h = 8;
    // flag39 is what makes the object solid here; with no kObjCountedEnemy in its flags it cannot
    // be run over instead.
    rock.flag39 = kGameTrue;
    d.ride_hold = 10;
    d.ride_accel = 20;
    d.vx = 512;
    ride(d, kToPlusX);
    EXPECT_EQ(d.ride_bounce, kGameTrue);
    EXPECT_EQ(d.ride_accel, 15);
    EXPECT_EQ(d.vx, -512) << "full speed away from the object (direction 16)";
    EXPECT_EQ(d.vy, 0);
    EXPECT_EQ(rock.head.state, kObjActive);
    for (int frame = 1; frame <= 15; ++frame) {
        ride(d, kToPlusX);  // still held: no acceleration while bouncing
        ASSERT_EQ(d.ride_accel, 15 - frame) << frame;
        ASSERT_EQ(d.vx, frame == 15 ? 0 : -512 + 20 * frame) << frame;
    }
    EXPECT_EQ(d.ride_bounce, 0);
    // A touched object that is neither (a family changed flag39) stops it.
    rock.flag39 = 0;
    // The bounce carried the body back, so it is returned to 150 to have the rock in its front box
    // again.
    body.head.x = fixed(150);
    d.ride_accel = 20;
    d.vx = 512;
    ride(d, kToPlusX);
    EXPECT_EQ(d.vx, 0);
    EXPECT_EQ(d.ride_bounce, 0);
}

// Each case starts a pixel or less than one move short of a limit, so a single frame must reach
// it. The body is held at the limit while its velocity is handed to the scroll, except toward +y,
// where only the limit flag is set.
TEST_F(Mira2Riding, TheBodyStaysInsideItsLimitsAndPushesTheScroll) {
    struct Case {
        int kind;
        int x, y;
        uint8_t buttons;
        int16_t vx, vy;
        int want_x, want_y;
        uint8_t limits;
        int16_t scroll_vx, scroll_vy;
    };
    // Kind 14 would go from 319 to 321 and is held at 320; kind 15 moves 1 pixel and lands exactly
    // on 272, which already counts as reaching the limit. Kind 15 also has the narrower x range,
    // 96 to 272 against 64 to 320.
    const Case cases[] = {
        {14, 319, 120, kToPlusX, 512, 0, 320, 120, kScrollNoLeft, 512, 0},
        {14, 65, 120, kToMinusX, -512, 0, 64, 120, kScrollNoRight, -512, 0},
        {14, 150, 57, kToMinusY, 0, -512, 150, 56, kScrollNoDown, 0, -512},
        {14, 150, 199, kToPlusY, 0, 512, 150, 200, kScrollNoUp, 0, 0},
        {15, 271, 120, kToPlusX, 256, 0, 272, 120, kScrollNoLeft, 256, 0},
        {15, 97, 120, kToMinusX, -256, 0, 96, 120, kScrollNoRight, -256, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " at " << c.x << "," << c.y);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        // Flags and scroll velocities are compared as whole values, so nothing may remain from the
        // case before.
        game_state.world.scroll_limits = 0;
        game_state.world.scroll_vel_x = game_state.world.scroll_vel_y = 0;
        game_state.players[0] = PlayerState{};
        GameObject& body = vehicle(c.kind, c.x, c.y, static_cast<uint8_t>(pad_direction(c.buttons)));
        PlayerState& d = board(body, 0);
        // The heading has to match the buttons from the start: vehicle A turns one step every
        // third frame, and a single frame could not bring it round to the direction of the given
        // velocity.
        d.last_direction = pad_direction(c.buttons);
        d.ride_hold = 10;
        d.ride_accel = 20;
        d.vx = c.vx;
        d.vy = c.vy;
        ride(d, c.buttons);
        EXPECT_EQ(pixels(body.head.x), c.want_x);
        EXPECT_EQ(pixels(body.head.y), c.want_y);
        EXPECT_EQ(game_state.world.scroll_limits, c.limits);
        EXPECT_EQ(game_state.world.scroll_vel_x, c.scroll_vx);
        EXPECT_EQ(game_state.world.scroll_vel_y, c.scroll_vy);
    }
    // Bounced back to the left edge: the edge ends the bounce.
    std::memset(&game_state.objects, 0, sizeof game_state.objects);
    game_state.world.scroll_vel_x = 0;
    game_state.players[0] = PlayerState{};
    GameObject& body = vehicle(14, 65, 120, 0);
    PlayerState& d = board(body, 0);
    d.ride_bounce = kGameTrue;
    d.ride_accel = 15;
    d.vx = -512;
    ride(d, kToPlusX);
    EXPECT_EQ(pixels(body.head.x), 64);
    EXPECT_EQ(d.ride_bounce, 0);
    // The bounce slows down before the limit is applied: -512 + 20 = -492 would take the body from
    // 65 to about 63.1, so it is held at 64 and the scroll receives -492.
    EXPECT_EQ(game_state.world.scroll_vel_x, -512 + 20);
}

// The hurt state only carries the news of the hit to the ride step, which moves it to the vehicle
// as a flash and has the rider back to normal, still aboard, within the same frame.
TEST_F(Mira2Riding, AHitThatLeavesHitPointsMakesTheVehicleFlashForFiveFrames) {
    for (int kind : {14, 15, 18, 21}) {
        SCOPED_TRACE(kind);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        // Kind 18 puts its rider off on land, so it needs water under it; the other kinds get an
        // empty map, which also clears the water again before kind 21.
        map_fill(kind == 18 ? mira2_test::kWater : 0);
        GameObject& body = vehicle(kind, 150, 120, 0);
        PlayerState& d = board(body, 0);
        d.head.state = kPlayerHurt;  // the hit tests' hurt while the vehicle took it
        ride(d, 0);
        EXPECT_EQ(d.head.state, kPlayerNormal);
        EXPECT_EQ(d.state_timer, 9) << "10, counted down in the same frame";
        EXPECT_EQ(body.flash_timer, 5);
        EXPECT_EQ(d.riding, kPlayerRiding);
    }
}

TEST_F(Mira2Riding, TheDisplayAndTheEntryReadTheRidersSeatAndVehicle) {
    GameObject& body = vehicle(14, 150, 120, 0);
    PlayerState& d = board(body, 0);
    PlayerState& g = board(body, 1);
    int16_t x = 0, y = 0;
    EXPECT_EQ(ridden_vehicle_position(d, &x, &y), 1);
    EXPECT_EQ(x, 150);
    EXPECT_EQ(y, 120);
    ride(d, 0);
    ride(g, 0);
    // The aims are set after the ride steps, so that both seats show aim 6 whatever those steps
    // left there, and only the seat can make the frames differ.
    d.aim = 6;
    g.aim = 6;
    rider_frame_show(d);
    rider_frame_show(g);
    EXPECT_NE(d.sprite, g.sprite) << "each seat its own frames";
    EXPECT_EQ(d.sprite, rider_frame(kRiderFramesDriver, 6).sprite);
    EXPECT_EQ(g.sprite, rider_frame(kRiderFramesGunner, 6).sprite);
    body.head.state = 0;
    // A body whose state is 0 gives no position, even though the player is still marked as riding.
    EXPECT_EQ(ridden_vehicle_position(d, &x, &y), 0);
}

// Only the driver's step runs here, and it clears all three seats: the other riders are thrown off
// without a step of their own.
TEST_F(Mira2Riding, ALostVehicleABurnsAndThrowsItsThreeRidersOff) {
    GameObject& body = vehicle(14, 150, 120, 0);
    PlayerState* riders[3];
    // board() returns a reference into game_state.players, so these pointers keep showing the live
    // players after the loss.
    for (int i = 0; i < 3; ++i) riders[i] = &board(body, i);
    ASSERT_EQ(riders[2]->seat, 2);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(scene_slots(game_state.objects)[i].layer, 255);
    riders[0]->head.state = kPlayerDying;  // the vehicle's hit points ran out
    ride(*riders[0], 0);
    EXPECT_EQ(body.head.state, kObjDestroyed);
    // vehicle() set 0x1234, so the high byte is cleared and the low one kept.
    EXPECT_EQ(body.hp, 0x34) << "only the low byte";
    EXPECT_EQ(body.anim_timer, 1);
    EXPECT_EQ(body.script, vehicle_wreck_script());
    GameObject* a = game_state.objects.pool_a;
    // vehicle() stores pointers to the turret and the marker part but none to the hull, which is
    // known only by its place right after the body.
    EXPECT_EQ(a[11].head.state, 0) << "the hull";
    EXPECT_EQ(a[12].head.state, 0) << "the turret";
    EXPECT_EQ(a[13].head.state, 0) << "the marker part";
    int emitters = 0;
    // The blasts may take any free slot, so the whole pool is searched and they are told apart by
    // their param.
    for (int i = 0; i < kPoolASlots; ++i)
        if (a[i].head.state != 0 && a[i].head.param == kEmitterParam) {
            ++emitters;
            EXPECT_EQ(a[i].head.x, body.head.x);
        }
    EXPECT_EQ(emitters, 2) << "the small blast pair";
    // Indexed by seat, which equals the player index here because the players boarded in order.
    // The driver lands at (158, 128), the gunner at (158, 112).
    const int offsets[3][2] = {{8, 8}, {8, -8}, {-8, 8}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const PlayerState& p = *riders[i];
        EXPECT_EQ(p.riding, 0);
        EXPECT_EQ(p.head.state, kPlayerHurt);
        EXPECT_EQ(p.hurt_kind, 2) << "knocked back";
        EXPECT_EQ(pixels(p.head.x), 150 + offsets[i][0]);
        EXPECT_EQ(pixels(p.head.y), 120 + offsets[i][1]);
        // The hurt comes from the vehicle's position, not from the rider's own, which is already 8
        // pixels off on both axes.
        EXPECT_EQ(p.hurt_from_x, 150);
        EXPECT_EQ(p.hurt_from_y, 120);
        EXPECT_EQ(p.layer, 4);
        EXPECT_EQ(p.direction, 0);
        EXPECT_EQ(p.touch_dx, -14);
        // Leaving also replaces the riding boxes: the touch size goes from the 24 used on vehicle
        // A to 6.
        EXPECT_EQ(p.touch_w, 6);
        EXPECT_EQ(p.touch_h, 6);
        EXPECT_EQ(p.shot_w, 10);
        EXPECT_EQ(p.shot_h, 10);
        EXPECT_EQ(p.state_timer, 0);
        EXPECT_EQ(scene_slots(game_state.objects)[i].layer, 5);
    }
}

// One vehicle goes through its whole life here, so later positions are taken from the body instead
// of from 150: after the diagonal frame it stands at a fraction of a pixel.
TEST_F(Mira2Riding, VehicleBMovesAtOnceAndIsLostWithTheWideBlasts) {
    GameObject& body = vehicle(15, 150, 120, 0);
    PlayerState& d = board(body, 0);
    ASSERT_EQ(d.vehicle_hp, 80);
    // The heading jumps from 0 to 4 in one frame, with no turning steps. 180 on each axis makes
    // about the same speed as 256 on one.
    ride(d, kToPlusY | kToPlusX);  // diagonal: 180, 180 at once
    EXPECT_EQ(d.last_direction, 4);
    EXPECT_EQ(d.vx, 180);
    EXPECT_EQ(d.vy, 180);
    EXPECT_EQ(body.head.x, fixed(150) + 180 * 256);
    EXPECT_EQ(d.shot_w, 20);
    EXPECT_EQ(d.touch_w, 32) << "the move step's rider box";
    EXPECT_EQ(body.touch_w, 48);
    EXPECT_EQ(body.touch_h, 32);
    ride(d, 0);
    EXPECT_EQ(d.vx, 0) << "it stands with no direction held";
    // Held toward a counted enemy in its front box (48, 0), half size 16 x 32:
    // run over; then a wall at its probe (64, 0) stops it.
    GameObject& enemy = game_state.objects.pool_a[20];
    enemy.head.state = kObjActive;
    // 68 ahead is 20 from the box centre at 48, within 16 + 8 = 24, so the boxes overlap.
    enemy.head.x = body.head.x + fixed(48 + 20);
    enemy.head.y = body.head.y;
    enemy.block_w = enemy.block_h = 8;
    enemy.flags = kObjCountedEnemy;
    ride(d, kToPlusX);
    EXPECT_EQ(enemy.head.state, kObjDestroyed);
    EXPECT_EQ(d.vx, 256);
    // Placed from where the body is now, since it has moved since boarding.
    map_cell(pixels(body.head.x) + 64, pixels(body.head.y), kWall);
    const int32_t x = body.head.x;
    ride(d, kToPlusX);
    EXPECT_EQ(d.vx, 0);
    EXPECT_EQ(body.head.x, x);
    d.head.state = kPlayerDying;
    // Cleared just before the loss, so that the list compared below holds the sounds of that one
    // frame.
    std::memset(game_state.sound_pads.sound_ring, 0xFF, 64);
    game_state.sound_pads.sound_write = 0;
    ride(d, 0);
    EXPECT_EQ(d.riding, 0);
    EXPECT_EQ(sounds(), std::vector<int>{245}) << "the engine sounds stop";
    int spread63 = 0;
    // Adds 1 for each emitter whose spread_x is 63; emitters with another spread are not counted.
    for (GameObject& o : game_state.objects.pool_a)
        if (o.head.state != 0 && o.head.param == kEmitterParam) spread63 += emitter_work(o).spread_x == 63;
    EXPECT_EQ(spread63, 2);
}

// The ground under the centre is looked at before the move. Ten moves take the boat from 172 to
// 192, the first land column; the eleventh frame finds land there, puts the rider off and moves
// the boat no further.
TEST_F(Mira2Riding, VehicleCLeavesItsRiderAsSoonAsItsCentreReachesLand) {
    map_fill(mira2_test::kWater);
    // Land from screen x 192 on (plane column 16 and up).
    for (int x = 192; x < 192 + 256; x += 16)
        for (int y = 0; y < 256; y += 16) map_cell(x, y, 0);
    GameObject& boat = vehicle(18, 172, 120, 0);
    PlayerState& d = board(boat, 0);
    ASSERT_EQ(d.vehicle_hp, 48);
    // Boarding has cleared the kind 18 that vehicle() wrote here.
    ASSERT_EQ(boat.is_item, 0);
    d.ride_hold = 10;
    d.ride_accel = 20;
    d.vx = 512;
    int frame = 0;
    // The bound of 40 ends the loop even if the rider never leaves, and the frame count below then
    // fails.
    while (d.riding != 0 && frame < 40) {
        ++frame;
        ride(d, kToPlusX);
    }
    EXPECT_EQ(frame, 11) << "ten moves of 2 pixels, then the centre is on land";
    EXPECT_EQ(pixels(boat.head.x), 192);
    EXPECT_EQ(d.head.state, kPlayerNormal) << "no hurt: the player walks on";
    EXPECT_EQ(rideable_work(boat).abandoned, kGameTrue);
    // With its boxes at zero size the abandoned boat has no extent left for touching or blocking.
    EXPECT_EQ(boat.touch_w, 0);
    EXPECT_EQ(boat.block_w, 0);
    EXPECT_EQ(game_state.objects.pool_a[14].head.state, 0) << "its marker";
}

// The offsets are tried in a fixed order and the first one clear of a wall wins. If all five are
// blocked the rider stays where it is, so a landing place is never refused.
TEST_F(Mira2Riding, ALostVehicleCLandsItsRiderAtTheFirstOffsetClearOfAWall) {
    struct Case {
        bool walls[5];  // at the offsets (0, 0), (24, 0), (0, 24), (-24, 0), (0, -24)
        int dx, dy;
    };
    const Case cases[] = {
        {{false, false, false, false, false}, 0, 0},
        {{true, false, false, false, false}, 24, 0},
        {{true, true, true, false, false}, -24, 0},
        {{true, true, true, true, false}, 0, -24},
        {{true, true, true, true, true}, 0, 0},
    };
    const int offsets[5][2] = {{0, 0}, {24, 0}, {0, 24}, {-24, 0}, {0, -24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        // Refilling the map also removes the walls of the case before.
        map_fill(mira2_test::kWater);
        GameObject& boat = vehicle(18, 160, 120, 0);
        PlayerState& d = board(boat, 0);
        // The rider is put on the boat by hand because the very first ride step is already the
        // loss.
        d.head.x = fixed(160);
        d.head.y = fixed(120);
        // At 24 pixels each offset falls in a cell of its own (columns 14, 15 and 12, rows 7, 9
        // and 6), so a wall blocks just one landing place.
        for (int i = 0; i < 5; ++i)
            if (c.walls[i]) map_cell(160 + offsets[i][0], 120 + offsets[i][1], kWall);
        d.head.state = kPlayerDying;
        ride(d, 0);
        EXPECT_EQ(d.riding, 0);
        EXPECT_EQ(d.head.state, kPlayerHurt);
        EXPECT_EQ(pixels(d.head.x), 160 + c.dx);
        EXPECT_EQ(pixels(d.head.y), 120 + c.dy);
        EXPECT_EQ(rideable_work(boat).abandoned, kGameTrue);
    }
}

// Hit points drop on frames 20, 40 and so on: 64 / 2 = 32 drops, the last on frame 640. Frame 639
// still has 2.
TEST_F(Mira2Riding, VehicleDLosesTwoHitPointsEveryTwentyFramesAndIsLostWhenTheyRunOut) {
    GameObject& gun = vehicle(21, 200, 100, 0);
    PlayerState& d = board(gun, 0);
    ASSERT_EQ(d.vehicle_hp, 64);
    EXPECT_EQ(d.head.x, gun.head.x) << "the rider takes the gun's place";
    for (int frame = 1; frame <= 640; ++frame) {
        ride(d, 0);
        const int expected = 64 - 2 * (frame / 20);
        ASSERT_EQ(d.vehicle_hp, expected) << frame;
        ASSERT_EQ(d.head.state, frame == 640 ? kPlayerDying : kPlayerNormal) << frame;
    }
    // Running out and being lost take two steps: frame 640 only sets the dying state, and the next
    // ride step throws the rider off.
    ride(d, 0);
    EXPECT_EQ(d.riding, 0);
    EXPECT_EQ(d.head.state, kPlayerHurt);
    EXPECT_EQ(pixels(d.head.x), 200) << "not moved";
    EXPECT_EQ(game_state.objects.pool_a[11].head.state, 0) << "the slot after the body";
    // Below 2 at the twentieth frame: lost at once.
    std::memset(&game_state.objects, 0, sizeof game_state.objects);
    GameObject& gun2 = vehicle(21, 200, 100, 0);
    PlayerState& e = board(gun2, 1);
    // One point cannot pay for a loss of 2; the result is held at 0 and does not go negative.
    e.vehicle_hp = 1;
    for (int frame = 1; frame <= 20; ++frame) ride(e, 0);
    EXPECT_EQ(e.head.state, kPlayerDying);
    EXPECT_EQ(e.vehicle_hp, 0);
}

// The gunner's aim is absolute and ignores the body's direction of 4, while the turret's is an
// offset added to it. Neither needs the driver to be stepped.
TEST_F(Mira2Riding, TheGunnerAimsEveryThirdFrameAndTheTurretByTwoStepsEveryFourth) {
    GameObject& body = vehicle(14, 150, 120, 4);
    board(body, 0);
    PlayerState& g = board(body, 1);
    PlayerState& t = board(body, 2);
    ASSERT_EQ(g.seat, 1);
    ASSERT_EQ(t.seat, 2);
    GameObject& marker_part = game_state.objects.pool_a[13];
    for (int frame = 1; frame <= 30; ++frame) {
        ride(g, kToPlusY);  // toward direction 8
        // The aim reaches 8 on frame 24 and the last six frames show that it stops there and does
        // not turn past the wanted direction.
        ASSERT_EQ(g.aim, std::min(frame / 3, 8)) << frame;
    }
    EXPECT_EQ(g.direction, 8);
    EXPECT_EQ(marker_part.head.state, 0) << "the gunner frees the marker part";
    EXPECT_EQ(g.layer, 2);
    // Down (+2, it wins over up) and up (-2), on every fourth frame, -8..+8.
    GameObject& turret = game_state.objects.pool_a[12];
    for (int frame = 1; frame <= 24; ++frame) {
        ride(t, kToMinusX | kToPlusX);
        // The integer division comes first: frame 7 gives 1 * 2 = 2, frame 16 gives 8, the limit.
        // The mask keeps the sum within the 32 directions.
        const int offset = std::min(frame / 4 * 2, 8);
        ASSERT_EQ(turret.direction, (4 + offset) & 31) << frame;
    }
    // From +8 to -8 takes eight changes of 2, 32 frames; the other eight show that the limit
    // holds. 4 - 8 wraps to direction 28.
    for (int frame = 1; frame <= 40; ++frame) ride(t, kToPlusX);
    EXPECT_EQ(turret.direction, (4 - 8) & 31);
    EXPECT_EQ(turret.handler_active, kHandlerAnimStep);
    EXPECT_EQ(turret.handler_other, kHandlerAnimStep);
    EXPECT_TRUE(turret.flags & kObjFollowsMap);
    EXPECT_EQ(turret.layer, 3);
    // The script must match the wrapped direction, so it is looked up with the same mask.
    EXPECT_EQ(turret.script, turret_script((4 - 8) & 31));
    EXPECT_EQ(t.layer, 3);
}

TEST_F(Mira2Riding, ACarrierRiderWalksInsideTheWindowAroundTheCarrier) {
    GameObject& carrier = vehicle(16, 160, 120, 0);
    PlayerState& p = board(carrier, 0);
    ASSERT_EQ(p.ride_exposed, 65);
    p.head.x = fixed(160);
    p.head.y = fixed(120);
    p.speed_class = 0;
    // 100 steps of 1 pixel would reach 260; the window stops the rider at 240.
    for (int frame = 1; frame <= 100; ++frame) ride(p, kToPlusX);
    EXPECT_EQ(pixels(p.head.x), 160 + 80) << "1 pixel a frame up to carrier + 80";
    for (int frame = 1; frame <= 100; ++frame) ride(p, kToMinusY);
    EXPECT_EQ(pixels(p.head.y), 120 - 32);
    ride(p, 0);
    EXPECT_EQ(p.standing, kGameTrue);
    EXPECT_EQ(p.vx, 0);
    // Dying on the carrier: the rider moves with it.
    carrier.vx = 128;
    p.head.state = kPlayerDying;
    const int32_t x = p.head.x;
    ride(p, kToPlusX);
    EXPECT_EQ(p.head.x, x + 128 * 256);
    // Hurt: nothing (the hurt states run as on foot).
    p.head.state = kPlayerHurt;
    ride(p, kToPlusX);
    EXPECT_EQ(p.head.x, x + 128 * 256);
}

// The step looks at the body's state before relying on it: a state of 0 ends the ride for these
// five kinds, with no dying or hurt state needed first.
TEST_F(Mira2Riding, ARiderWhoseVehicleIsGoneIsThrownOff) {
    for (int kind : {14, 15, 16, 18, 21}) {
        SCOPED_TRACE(kind);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        game_state.players[0] = PlayerState{};
        GameObject& body = vehicle(kind, 150, 120, 0);
        PlayerState& p = board(body, 0);
        ASSERT_EQ(p.riding, kPlayerRiding);
        body.head.state = 0;  // its family freed it
        ride(p, 0);
        EXPECT_EQ(p.riding, 0);
        p.head.state = kPlayerNormal;
    }
}

}  // namespace
