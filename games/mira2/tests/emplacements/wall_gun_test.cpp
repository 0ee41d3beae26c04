// The wall gun: its start (hit points by stage), its swing kept to
// directions 8-24 (a player behind it tracked only to 8 or 24), the target
// choice, a missile one check in 16 once lined up and only on the screen,
// the 30 frames before it turns again, the missile's burst at 32 frames,
// the mount following the scroll, the breach variant's blast and stamp; the
// decoration.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/framework/frame/planes.h"
#include "games/mira2/objects/segments/emplacements_ids.h"
#include "games/mira2/objects/wall_gun/wall_gun.h"
#include "games/mira2/tests/emplacements/emplacements_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2WallGun = EmplacementsTest;

// Random words whose high byte has the low four bits given.
constexpr uint16_t kNibble0 = 0x0000, kNibble1 = 0x0100, kNibble11 = 0x0B00, kNibble12 = 0x0C00, kNibble15 = 0x0F00;

// Calls the spawner with a null argument, its place having been set through spawn_point, and
// returns slot 0 of pool A whatever the spawner did. That is the new object only while slot 0 is
// the one it takes, so a test that spawns more than once clears the object area before each call.
GameObject& gun_at(uint32_t spawner, int x, int y) {
    spawn_point(x, y);
    spawner_lookup(emplacements_id(spawner))(nullptr);
    return pool_a()[0];
}

TEST_F(Mira2WallGun, TheGunStartsAtItsMountFacingLeftWithMorePointsInStage5) {
    for (uint8_t stage = 0; stage <= 6; ++stage) {
        SCOPED_TRACE(int{stage});
        // Frees the gun of the pass before; with slot 0 still taken, gun_at would hand back the
        // old gun and the checks would read its values.
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        game_state.flow.stage_number = stage;
        GameObject& gun = gun_at(kWgSpawn, 200, 120);
        EXPECT_EQ(gun.head.param, kParamWallGun);
        // The walk goes on to stage 6 to show that the higher value belongs to stage 5 alone and
        // not to every stage from 5 on.
        EXPECT_EQ(gun.hp, stage == 5 ? 160 : 60);
        EXPECT_EQ(gun.direction, 16);
        const WallGunWork& w = wall_gun_work(gun);
        // The pivot is the mount, held apart from the gun's own position, which is the pivot plus
        // an offset for the direction.
        EXPECT_EQ(w.pivot_x, 200);
        EXPECT_EQ(w.pivot_y, 120);
        EXPECT_EQ(w.reload, 0);
        EXPECT_EQ(w.ready, 0);
        EXPECT_EQ(w.shot_count, 0);
        EXPECT_EQ(w.variant, kWallGunPlain);
    }
    // The kind tables do not hang on the stage, so they are checked once, after the loop.
    EXPECT_EQ(wall_gun_kind.shot_w, 24);
    EXPECT_EQ(wall_gun_kind.score_kind, 7);
    EXPECT_EQ(wall_missile_kind.attack, 15);
    EXPECT_EQ(wall_missile_kind.flags, 0x41);
    EXPECT_EQ(wall_missile_kind.shot_w, 12);
}

// Direction 16 is left, 8 points to larger y and 24 to smaller y. Seen from the mount at (200,
// 120), a player at (300, 200) is to the right and 80 below, so the swing stops at the lower end,
// 8; one at (300, 40) is 80 above and stops it at 24. The player at (100, 120) is straight left
// and keeps it at 16.
TEST_F(Mira2WallGun, APlayerBehindTheGunIsTrackedOnlyToDirection8Or24) {
    struct Case {
        int px, py;
        int final_direction;
    };
    for (const Case& c : {Case{300, 200, 8}, Case{300, 40, 24}, Case{100, 120, 16}}) {
        SCOPED_TRACE(testing::Message() << c.px << ", " << c.py);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        game_state.random = kNibble1;
        place_player(0, c.px, c.py);
        GameObject& gun = gun_at(kWgSpawn, 200, 120);
        for (int f = 0; f < 200; ++f) {
            // Game code advances the random word, so it is written again before each frame. A
            // nibble of 1 fails every firing check, which keeps the gun silent even in the case
            // where it is lined up at 16.
            game_state.random = kNibble1;
            run_frame();
            // Checked in every frame and not just at the end, so that a swing past the limit that
            // later comes back is caught as well.
            ASSERT_GE(gun.direction, 8);
            ASSERT_LE(gun.direction, 24);
        }
        EXPECT_EQ(gun.direction, c.final_direction);
        EXPECT_TRUE(slots_of(kParamWallMissile).empty());
    }
}

TEST_F(Mira2WallGun, TheTargetIsTheLivePlayerFarthestLeftOnHighRandomsElseAPickedOne) {
    struct Case {
        const char* what;
        uint16_t random;
        int x[3];
        // 128 and 64 both count as live, as the tie case expects the player in state 64; 32 does
        // not, though that player stands farthest left at x 10.
        uint8_t state[3];
        int expected;  // the player, or -1 for pick_target_player's
    };
    // The gun's mount is at x 200, so players at 100, 50 and 300 count 100, 150 and 0 to the left
    // and player 1 wins. Players at 300, 310 and 320 all count 0, and since an equal count
    // replaces the one before, the last is taken. Nibbles 11 and 12 stand on the two sides of the
    // limit between picking and measuring.
    const Case cases[] = {
        {"farthest left", kNibble12, {100, 50, 300}, {128, 128, 128}, 1},
        {"a tie goes to the later player", kNibble15, {100, 100, 300}, {128, 64, 128}, 1},
        {"all to the right count 0: the last", kNibble12, {300, 310, 320}, {128, 128, 128}, 2},
        {"a dying player is left out", kNibble12, {100, 10, 300}, {128, 32, 0}, 0},
        {"low randoms pick", kNibble11, {100, 50, 300}, {128, 128, 128}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        for (int i = 0; i < 3; ++i) {
            place_player(i, c.x[i], 100);
            game_state.players[i].head.state = c.state[i];
        }
        GameObject& gun = gun_at(kWgSpawn, 200, 100);
        // Set only after the spawn, whose own target choice has already advanced the word.
        game_state.random = c.random;
        const ObjectHead* expected = c.expected >= 0 ? &game_state.players[c.expected].head : pick_target_player();
        // Set a second time because pick_target_player may have advanced the word; the gun's
        // choice must start from the same word to arrive at the same player.
        game_state.random = c.random;
        wall_gun_retarget(gun);
        EXPECT_EQ(wall_gun_work(gun).target.get(), expected);
    }
}

// The gun lined up on player 1 straight left of it from the start.
GameObject& lined_up_gun(int x, int y) {
    // Facing left, the gun sits 8 pixels left of its mount, so this is 100 pixels left of the gun
    // itself: a mount at 200 puts the gun at 192 and the player at 92, on the same y.
    place_player(0, x - 8 - 100, y);
    game_state.flow.players_in_game = 1;
    return gun_at(kWgSpawn, x, y);
}

TEST_F(Mira2WallGun, ALinedUpGunFiresOnAChecksNibbleOf0) {
    struct Case {
        uint16_t random;
        bool fires;
    };
    for (const Case& c : {Case{kNibble0, true}, Case{kNibble1, false}, Case{kNibble15, false}}) {
        SCOPED_TRACE(c.random);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        game_state.random = c.random;
        lined_up_gun(200, 120);
        // Lined up by the turn call of frame 5; checks every 5 frames from
        // frame 10.
        run_frames(9);
        EXPECT_EQ(wall_gun_work(pool_a()[0]).ready, kWallGunReady);
        EXPECT_TRUE(slots_of(kParamWallMissile).empty());
        for (int f = 0; f < 100; ++f) {
            game_state.random = c.random;
            run_frame();
        }
        // Either trace counts as a shot, because by the last frame the missile may have burst and
        // left its slot, or the reload may have run out. A gun that never fired shows neither.
        EXPECT_EQ(!slots_of(kParamWallMissile).empty() || wall_gun_work(pool_a()[0]).reload != 0, c.fires);
    }
}

TEST_F(Mira2WallGun, AfterAMissileTheGunWaits30FramesAndTheMissileBurstsAt32) {
    GameObject& gun = lined_up_gun(200, 120);
    game_state.random = kNibble0;  // the spawn's target choice advanced it
    run_frames(9);
    EXPECT_TRUE(slots_of(kParamWallMissile).empty());
    run_frame();  // frame 10: the first check
    const std::vector<int> missiles = slots_of(kParamWallMissile);
    ASSERT_EQ(missiles.size(), 1u);
    GameObject& m = pool_a()[missiles[0]];
    EXPECT_EQ(m.direction, 16);
    EXPECT_EQ(wall_gun_work(gun).reload, kWallGunReload);
    EXPECT_EQ(wall_gun_work(gun).ready, 0);
    // Player 1 now down and left: the gun would turn.
    place_player(0, 100, 220);
    // Set by hand so that the turn expected below does not depend on the target choice, which
    // draws on the random word.
    wall_gun_work(gun).target = &game_state.players[0].head;
    // The shot in frame 10 holds the gun through frame 40, so it still faces 16 although its
    // target has moved. The next frame turns it by a single step, to 15, towards the larger y.
    run_frames(30);  // frame 40
    EXPECT_EQ(gun.direction, 16);
    EXPECT_EQ(m.touch_w, 6);
    run_frame();  // frame 41: a turn call with the reload out; the missile's 32nd frame
    EXPECT_EQ(gun.direction, 15);
    // The burst is the missile's own object, still active in the same slot: its touch box grows
    // from 6 to 24 and its handler becomes the animation step. Frame 10 counts as its first, so
    // frame 41 is 41 - 10 + 1 = 32.
    EXPECT_EQ(m.head.state, kObjActive);
    EXPECT_EQ(m.touch_w, 24);
    EXPECT_EQ(m.touch_h, 24);
    EXPECT_EQ(m.handler_active, kHandlerAnimStep);
}

TEST_F(Mira2WallGun, AGunOffTheScreenDoesNotFire) {
    struct Case {
        int gun_x, gun_y;
        bool fires;
    };
    // The gun's own position decides, with 0 to 383 across and 0 to 255 down both inclusive. The
    // player's place does not matter: with the gun at x 0 the player is at -100 and the gun still
    // fires.
    const Case cases[] = {{383, 120, true}, {384, 120, false}, {200, 255, true},
                          {200, 256, false}, {-1, 120, false}, {0, 120, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gun_x << ", " << c.gun_y);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        GameObject& gun = lined_up_gun(c.gun_x + 8, c.gun_y);  // the gun 8 pixels left of its mount
        gun.flags |= kObjKeptOffscreen;  // kept in its slot for the test
        // Long enough to take in the first check at frame 10, and over before a reload started
        // there runs out at frame 40, so a reload left at the end means a shot.
        for (int f = 0; f < 30; ++f) {
            game_state.random = kNibble0;
            run_frame();
        }
        // A missile fired sets the reload (a missile made left of the
        // screen leaves at once).
        EXPECT_EQ(wall_gun_work(gun).reload != 0, c.fires);
    }
}

TEST_F(Mira2WallGun, TheMountFollowsTheScroll) {
    GameObject& gun = gun_at(kWgSpawn, 200, 120);
    auto& a = game_state.world.plane_a;
    // The plane moves 3 right and 2 up, so what stands on it moves the other way on the screen:
    // 200 - 3 = 197 and 120 + 2 = 122. The gun is then placed from the moved pivot, with offset
    // entry 4 for direction 16.
    a.prev_x = fixed(100), a.x = fixed(103);
    a.prev_y = fixed(50), a.y = fixed(48);
    run_frame();
    EXPECT_EQ(wall_gun_work(gun).pivot_x, 197);
    EXPECT_EQ(wall_gun_work(gun).pivot_y, 122);
    EXPECT_EQ(pixels(gun.head.x), 197 + wall_gun_offset[4].x);
    EXPECT_EQ(pixels(gun.head.y), 122 + wall_gun_offset[4].y);
}

// Reads the first word, low byte first, of the plane cell at a map position. The window repeats
// every 1024 pixels both ways: four bands of 256 lines at 4096 bytes, each of 64 columns at 64
// bytes, each of 16 cells at 4 bytes. Map (0, 272) gives column 4, band 1, row 1: 4096 + 256 + 4 =
// 4356. The 16-bit casts let a negative position wrap round.
uint16_t cell_first(int map_x, int map_y) {
    const uint32_t rx = static_cast<uint16_t>(map_x + 64), ry = static_cast<uint16_t>(map_y);
    const uint32_t at = (ry / 256 % 4) * 4096 + (rx / 16 % 64) * 64 + (ry / 16 % 16) * 4;
    return static_cast<uint16_t>(plane_a_window[at] | plane_a_window[at + 1] << 8);
}

TEST_F(Mira2WallGun, TheBreachVariantBlastsAndBreaksTheWallWhenDestroyed) {
    struct Case {
        uint32_t spawner;
        bool breach;
    };
    for (const Case& c : {Case{kWgSpawn, false}, Case{kWgSpawnBreach, true}}) {
        SCOPED_TRACE(c.breach);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        // Cleared so that a 0 read back for the plain gun means nothing was stamped.
        std::memset(plane_a_window, 0, kPlaneWindowBytes);
        GameObject& gun = gun_at(c.spawner, 200, 120);
        // The state is set directly, which skips the hits that would wear down the gun's points.
        gun.head.state = kObjDestroyed;
        run_frame();
        EXPECT_EQ(gun.handler_active, kHandlerAnimStep);
        EXPECT_TRUE(gun.flags & kObjFollowsMap);
        EXPECT_EQ(cell_first(kBreachMapX, kBreachMapY), c.breach ? wall_breach_stamp.entries[0] : 0);
        bool emitter = false;
        // Slot 0 holds the gun, now playing its own end, so any other slot in use is the blast's
        // emitter.
        for (int i = 1; i < kPoolASlots; ++i) emitter |= pool_a()[i].head.state != kObjFree;
        EXPECT_EQ(emitter, c.breach);
    }
}

TEST_F(Mira2WallGun, AHitSoundsAndTheGunGoesOn) {
    GameObject& gun = gun_at(kWgSpawn, 200, 120);
    // Empties the requests after the spawn, so the list below holds only what the hit asked for.
    request_rings_reset();
    gun.head.state = kObjHit;
    run_frame();
    EXPECT_EQ(gun.head.state, kObjActive);
    EXPECT_EQ(sounds(), std::vector<int>{47});
}

TEST_F(Mira2WallGun, TheDecorationStandsAtTheSpawnPoint) {
    // gun_at serves here for its slot 0 alone. No frame is run, so these are the values the
    // spawner itself leaves.
    GameObject& d = gun_at(kWgDecorationSpawn, 150, 90);
    EXPECT_EQ(d.head.param, kParamWallDecoration);
    EXPECT_EQ(d.layer, 4);
    EXPECT_EQ(d.flags, 0x1D);
    EXPECT_EQ(pixels(d.head.x), 150);
    EXPECT_EQ(pixels(d.head.y), 90);
}

}  // namespace
