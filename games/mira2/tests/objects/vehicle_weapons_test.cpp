// The vehicles' seat weapons: vehicle A's shells (three in flight, the
// explosion at the end of the range or on a wall), the gunners' and the
// field gun's volleys, vehicle B's rocket with its cloud, flash, explosion
// and four blasts by frame, vehicle C's twin shots by pairs of records, over
// water only, with their wake.
#include <gtest/gtest.h>

#include "games/mira2/objects/vehicles/vehicle_weapons.h"
#include "games/mira2/tests/objects/riding_fixture.h"

namespace {

using namespace mira2;
using mira2_test::fixed;
using mira2_test::kToPlusX;
using mira2_test::kWall;
using mira2_test::kWater;
using mira2_test::pixels;

using Mira2VehicleWeapons = mira2_test::RidingTest;

// ride takes the buttons held and then those newly pressed: (kFire, kFire) is the first frame of a
// press, (kFire, 0) a frame of holding on.
constexpr uint8_t kFire = 0x10;

// The presses come without any shots_frame between them, so no shell can end and free its record,
// and the fourth press meets the limit of three.
TEST_F(Mira2VehicleWeapons, VehicleAFiresAShellAPressThreeInFlight) {
    GameObject& body = vehicle(14, 70, 120, 0);  // far enough left for its range on screen
    PlayerState& d = board(body, 0);
    PlayerShot* s = player_shots(0);
    for (int press = 1; press <= 4; ++press) {
        // Emptying the ring before each press makes sounds() return that press's alone; otherwise
        // the second press would show 36 twice.
        std::memset(game_state.sound_pads.sound_ring, 0xFF, 64);
        game_state.sound_pads.sound_write = 0;
        ride(d, kFire, kFire);
        EXPECT_EQ(sounds(), press <= 3 ? std::vector<int>{36} : std::vector<int>{}) << press;
        ride(d, kFire, 0);  // held: no more shells
    }
    EXPECT_EQ(live_shots(0), 3);
    EXPECT_EQ(s[0].damage, 5);
    EXPECT_EQ(s[0].box_w, 8);
    EXPECT_EQ(s[0].box_h, 8);
    EXPECT_EQ(s[0].mode, 1);
    EXPECT_EQ(s[0].aim, 0);
    EXPECT_EQ(s[0].vx, 2048);
    // The shell starts at 110 and takes one step of 8 when fired. The later rides don't move it,
    // so it is still at 118 here.
    EXPECT_EQ(pixels(s[0].x), 70 + 40 + 8) << "40 ahead, and its first step";
    // It flies to the end of its range and explodes there: box 24 x 24, sound 56.
    std::memset(s + 1, 0, 2 * sizeof(PlayerShot));
    // One frame short of the range: the shell must keep its flying box through kShellLife - 1
    // passes, so that the single pass after the loop is the one that explodes it.
    for (int frame = 1; frame < kShellLife; ++frame) {
        shots_frame(0);
        ASSERT_EQ(s[0].box_w, 8) << frame;
    }
    std::memset(game_state.sound_pads.sound_ring, 0xFF, 64);
    game_state.sound_pads.sound_write = 0;
    shots_frame(0);
    EXPECT_EQ(s[0].box_w, 24);
    EXPECT_EQ(s[0].vx, 0);
    EXPECT_EQ(sounds(), std::vector<int>{56});
    for (int frame = 0; frame < 40 && s[0].state != 0; ++frame) shots_frame(0);
    EXPECT_EQ(s[0].state, 0) << "the explosion ends";
}

// The shell starts 40 ahead, at 140, and is at 148 after its first step. Four more steps of 8
// bring it to 180, inside the wall's cell.
TEST_F(Mira2VehicleWeapons, AShellExplodesOnAWall) {
    GameObject& body = vehicle(14, 100, 120, 0);
    PlayerState& d = board(body, 0);
    map_cell(100 + 80, 120, kWall);
    ride(d, kFire, kFire);
    PlayerShot& shell = player_shots(0)[0];
    int frame = 0;
    // The change of box from 8 to 24 marks the explosion. The cap of 30 ends the loop if it never
    // comes, and the checks below then fail.
    while (shell.box_w == 8 && frame < 30) {
        ++frame;
        shots_frame(0);
    }
    EXPECT_LT(frame, kShellLife) << "before the end of its range";
    EXPECT_EQ(shell.box_w, 24);
    EXPECT_GE(pixels(shell.x), 176) << "inside the wall's cell (screen x 176-191)";
}

TEST_F(Mira2VehicleWeapons, GunnersAndTheFieldGunFireVolleysOfThreeEveryFourthFrameWhileFireIsHeld) {
    struct Case {
        const char* name;
        int kind, seat;
        uint8_t damage, range;
        int sound;
    };
    const Case cases[] = {{"gunner", 14, 1, 3, 24, 58}, {"turret", 14, 2, 3, 16, 59}, {"field gun", 21, 0, 2, 24, 72}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears away the vehicle of the case before, so that the new one is boarded alone.
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        GameObject& body = vehicle(c.kind, 150, 120, 8);
        PlayerState* p = nullptr;
        // Seats fill in the order of boarding, so players 0 up to c.seat all get on; p is left at
        // the last of them, whose shots are the ones checked.
        for (int i = 0; i <= c.seat; ++i) p = &board(body, i);
        p->aim = 8;
        p->last_direction = 8;
        PlayerShot* s = player_shots(c.seat);
        std::memset(s, 0, kShotsPerPlayer * sizeof(PlayerShot));
        int volleys = 0;
        for (int frame = 1; frame <= 33; ++frame) {
            std::memset(game_state.sound_pads.sound_ring, 0xFF, 64);
            game_state.sound_pads.sound_write = 0;
            ride(*p, kFire);
            // Volleys fall on frames 1, 5, 9 and so on to 33, which makes the nine counted below.
            const bool volley = (frame - 1) % 4 == 0;
            ASSERT_EQ(live_shots(c.seat), volley ? 3 : 0) << frame;
            if (volley) {
                ++volleys;
                EXPECT_EQ(sounds(), std::vector<int>{c.sound});
                // The turret's volley is compared with the player's aim as it stands after the
                // frame, the other two with the fixed direction 8.
                const uint8_t aim = c.seat == 2 ? p->aim : 8;
                for (int k = 0; k < 3; ++k) {
                    // The three shots lie one step either side of the aim, 7, 8 and 9 for an aim
                    // of 8. The mask wraps the circle of 32, so an aim of 0 would give 31, 0 and
                    // 1.
                    EXPECT_EQ(s[k].aim, (aim - 1 + k) & 31);
                    EXPECT_EQ(s[k].damage, c.damage);
                    EXPECT_EQ(s[k].box_w, 8);
                    EXPECT_EQ(s[k].life, c.range);
                }
            }
            // Freeing the records after each frame makes the next count that frame's alone, and
            // keeps earlier volleys from using up the group.
            std::memset(s, 0, kShotsPerPlayer * sizeof(PlayerShot));
        }
        EXPECT_EQ(volleys, 9);
        ride(*p, 0);
        ride(*p, 0);
        EXPECT_EQ(live_shots(c.seat), 0) << "nothing once fire is let go";
    }
}

// The records have fixed parts here: 0 is the rocket and then its explosion, 1 to 4 the blasts, 5
// the cloud and 6 the flash.
TEST_F(Mira2VehicleWeapons, VehicleBsRocketExplodesIntoFourBlastsByTheFrame) {
    GameObject& body = vehicle(15, 120, 120, 0);
    PlayerState& d = board(body, 0);
    PlayerShot* s = player_shots(0);
    ride(d, kFire, kFire);
    EXPECT_EQ(sounds().back(), 34);
    ASSERT_EQ(s[0].state, kShotLive);
    EXPECT_EQ(pixels(s[0].x), 120 + 42 + 8) << "at (42, -8), flying right at 8 pixels a frame";
    EXPECT_EQ(pixels(s[0].y), 120 - 8);
    EXPECT_EQ(s[0].damage, 8);
    EXPECT_EQ(pixels(s[5].x), 120 - 40) << "the cloud";
    EXPECT_EQ(pixels(s[5].y), 120 - 13);
    EXPECT_EQ(s[5].box_w, 0);
    EXPECT_EQ(pixels(s[6].x), 120 + 51) << "the flash";
    ride(d, 0, kFire);
    EXPECT_EQ(live_shots(0), 3) << "records 1-7 busy: no second rocket";
    // The flash keeps to (59, -8) of the vehicle for 21 frames; the cloud lasts 36.
    body.head.x = fixed(130);
    // The rocket is at x 170, y 112, so five more steps of 8 put it at 210, in the cell from 208
    // to 223. The explosion shows on the frame after, the sixth.
    map_cell(120 + 42 + 8 * 6, 112, kWall);
    int explosion = 0;
    for (int frame = 1; frame <= 80; ++frame) {
        // Taken before the pass, so that the step from box 8 to box 24 is seen on the one frame
        // where it happens.
        const bool was_flying = s[0].box_w == 8;
        std::memset(game_state.sound_pads.sound_ring, 0xFF, 64);
        game_state.sound_pads.sound_write = 0;
        shots_frame(0);
        // The vehicle was moved from 120 to 130 after firing, so x 189 shows that the flash
        // follows it and doesn't stay where it was made.
        if (frame < 21) { EXPECT_EQ(pixels(s[6].x), 130 + 59) << frame; }
        if (frame == 21) { EXPECT_EQ(s[6].state, 0) << "the flash ends"; }
        if (frame == 36) { EXPECT_EQ(s[5].state, 0) << "the cloud ends"; }
        if (was_flying && s[0].box_w == 24) {
            explosion = frame;
            EXPECT_EQ(s[0].layer, 4);
            EXPECT_EQ(sounds(), std::vector<int>{56});
        }
        // The checks above count from the shot, those below from the explosion. Without this line
        // t would be the plain frame number until then, and the blasts would be looked for too
        // early.
        if (explosion == 0) continue;
        const int t = frame - explosion;  // frames since the explosion
        if (t == 11) { EXPECT_EQ(s[1].state, 0) << "no blasts yet"; }
        if (t == 12) {
            // The blasts are placed round the explosion's own position, one on each diagonal, 48
            // pixels off both ways.
            const int bx = pixels(s[0].x), by = pixels(s[0].y);
            const int at[4][2] = {{48, 48}, {48, -48}, {-48, 48}, {-48, -48}};
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ(s[1 + k].state, kShotLive) << k;
                EXPECT_EQ(pixels(s[1 + k].x), bx + at[k][0]);
                EXPECT_EQ(pixels(s[1 + k].y), by + at[k][1]);
                EXPECT_EQ(s[1 + k].damage, 5);
                EXPECT_EQ(s[1 + k].box_w, 16);
            }
        }
        if (t == 27) { EXPECT_EQ(s[0].box_w, 24); }
        if (t == 28) { EXPECT_EQ(s[0].box_w, 0) << "the explosion's box goes off after 28 frames"; }
        if (t == 34) { EXPECT_EQ(s[1].box_w, 16); }
        // The blasts appear at t 12, and that frame counts as their first: their 24th is t 35 and
        // their 40th, which frees them, t 51.
        if (t == 35) { EXPECT_EQ(s[1].box_w, 0) << "the blasts' after 24 of theirs"; }
        if (t == 39) { EXPECT_EQ(s[0].state, kShotLive); }
        if (t == 40) { EXPECT_EQ(s[0].state, 0) << "40 frames after it started"; }
        if (t == 50) { EXPECT_EQ(s[1].state, kShotLive); }
        if (t == 51) { EXPECT_EQ(s[1].state, 0); }
    }
    EXPECT_EQ(explosion, 6) << "the wall 48 pixels on";
}

// The sea is 240 pixels wide with a strip of land beyond it, so the same shots show both the
// flight over water and the explosion at the shore.
TEST_F(Mira2VehicleWeapons, VehicleCFiresPairsOverWaterOnlyAndLeavesAWake) {
    mira2_test::RidingTest::map_fill(kWater);
    for (int y = 0; y < 256; y += 16) map_cell(240, y, 0);  // land from x 240
    GameObject& boat = vehicle(18, 150, 120, 0);
    PlayerState& d = board(boat, 0);
    PlayerShot* s = player_shots(0);
    // Three presses, but the third finds both pairs of records, 0-1 and 2-3, in use and adds
    // nothing.
    ride(d, 0, kFire);
    ride(d, 0, kFire);
    ride(d, 0, kFire);
    EXPECT_EQ(s[0].state, kShotLive);
    EXPECT_EQ(s[1].state, kShotLive);
    EXPECT_EQ(s[2].state, kShotLive);
    EXPECT_EQ(s[3].state, kShotLive);
    EXPECT_EQ(live_shots(0), 4) << "two pairs in flight at most";
    EXPECT_EQ(s[0].damage, 10);
    EXPECT_EQ(pixels(s[0].y), 120 - 8) << "side by side";
    EXPECT_EQ(pixels(s[1].y), 120 + 8);
    // Drops the second pair, so that the first is followed alone.
    std::memset(s + 2, 0, 2 * sizeof(PlayerShot));
    int wakes = 0;
    for (int frame = 1; frame <= 12 && s[0].box_w == 8; ++frame) {
        shots_frame(0);
        // A wake is known by a live record from 6 up with no box and a countdown of 4. The sum may
        // take in several wakes; the test needs just one.
        for (int i = 6; i < kShotsPerPlayer; ++i) wakes += s[i].state != 0 && s[i].box_w == 0 && s[i].countdown == 4;
    }
    EXPECT_EQ(s[0].box_w, 24) << "exploded where its point left the water";
    // The shots fly right at the shore, so the explosion must lie at x 240 or beyond, where the
    // land begins.
    EXPECT_GE(pixels(s[0].x), 240);
    EXPECT_GT(wakes, 0);
}

}  // namespace
