// The heavy tank: the front hull's hit points by players and stage (index 6
// as 5, no players as one), five consecutive slots or nothing (the record
// free to spawn again), the parts as built, the third spawner's edge, the
// rear hull's hits and destruction reaching the front hull, the breakers'
// stamps every frame while armed, the vertical tracking's marks and range,
// the drive section's pictures, the turret's shell and the barrel's volleys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/frame/planes.h"
#include "games/mira2/objects/bullets/bullets.h"
#include "games/mira2/objects/hits/hit_tests.h"
#include "games/mira2/objects/segments/missiles_tanks_ids.h"
#include "games/mira2/objects/tanks/heavy_tank.h"
#include "games/mira2/objects/tanks/heavy_tank_scripts.h"
#include "games/mira2/tests/tanks/tanks_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2HeavyTank = EnemiesTest;

GameObject* pool_a() { return game_state.objects.pool_a; }

// Spawns a tank at (x, y) and returns its front hull, found by its param. In a cleared pool the
// parts land in slots 0 to 4: front hull, rear hull, drive section, turret, barrel. The tests rely
// on that when they index pool_a() directly.
GameObject& heavy(void (*spawn)(const uint8_t*), int x, int y, uint8_t tag = 6) {
    spawn_point(x, y);
    game_state.objects.spawn_tag = tag;
    spawn(nullptr);
    GameObject* f = find_param(pool_a(), kPoolASlots, kParamHeavyFront);
    EXPECT_NE(f, nullptr);
    return *f;
}

int count(const std::vector<int>& v, int x) { return static_cast<int>(std::count(v.begin(), v.end(), x)); }

TEST_F(Mira2HeavyTank, TheFrontHullsHitPointsGrowWithThePlayersAndTheStage) {
    struct Case {
        int players, stage, hp;
    };
    // Each expected value fits 50 x (players + stage), after 0 players is read as 1 and stage 6 as
    // 5. Three players at stage 5 give 50 x 8 = 400, and so do three at stage 6.
    const Case cases[] = {{3, 5, 400}, {1, 0, 50},  {2, 3, 250}, {1, 5, 300}, {3, 0, 150}, {2, 1, 150},
                          {1, 6, 300}, {3, 6, 400}, {0, 0, 50},  {0, 6, 300}, {2, 4, 300}};
    for (const Case& c : cases) {
        // Without the clear, the previous case's tank would still hold slots 0 to 4, and its front
        // hull could be the one found.
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        game_state.flow.players_in_game = static_cast<uint8_t>(c.players);
        game_state.flow.stage_number = static_cast<uint8_t>(c.stage);
        GameObject& f = heavy(heavy_tank_spawn_8, 200, 100);
        EXPECT_EQ(f.hp, c.hp) << c.players << "," << c.stage;
        // Slot 1 is the rear hull, which starts with the same hit points as the front.
        EXPECT_EQ(pool_a()[1].hp, c.hp) << c.players << "," << c.stage;
    }
}

TEST_F(Mira2HeavyTank, ATankTakesFiveConsecutiveSlotsOrNothingAndItsRecordStaysFree) {
    // Leaves two gaps, one of four slots (4 to 7) and one of five (20 to 24).
    pool_a_used_but({4, 5, 6, 7, 20, 21, 22, 23, 24});
    spawn_point(200, 100);
    game_state.objects.spawn_tag = 6;
    // Taking slot 24 shortens the second gap to four, so nine free slots become eight with no run
    // of five among them.
    pool_a()[24].head.state = kObjActive;
    for (auto spawn : {heavy_tank_spawn_1, heavy_tank_spawn_3, heavy_tank_spawn_8}) spawn(nullptr);
    EXPECT_EQ(count_param(pool_a(), kPoolASlots, kParamHeavyFront), 0);
    // The entry for tag 6 stays 0 after the failed spawns, so the same record can still spawn
    // later; the successful spawn below sets it to 1.
    EXPECT_EQ(game_state.objects.spawn_table[6][1], 0);
    // With slot 24 free again the five-slot gap fits, and the tank must skip the shorter gap at 4
    // that comes first.
    pool_a()[24].head.state = kObjFree;
    heavy_tank_spawn_4(nullptr);
    // Params run from 540 in slot order. Only the front hull carries the spawn tag, so the record
    // is tied to one part. The turret (k = 3) starts at direction 16. The barrel's owner is the
    // turret; the other parts, the front hull included, have the front hull as owner.
    for (int k = 0; k < 5; ++k) {
        GameObject& p = pool_a()[20 + k];
        EXPECT_EQ(p.head.param, 540 + k);
        EXPECT_EQ(pixels(p.head.x), 200);
        EXPECT_EQ(pixels(p.head.y), 100);
        EXPECT_EQ(p.spawn_tag, k == 0 ? 6 : 0);
        EXPECT_EQ(p.direction, k == 3 ? 16 : 0);
        EXPECT_EQ(heavy_owner(p), k == 4 ? &pool_a()[23] : &pool_a()[20]);
    }
    EXPECT_EQ(game_state.objects.spawn_table[6][1], 1);
    EXPECT_EQ(pool_a()[20].layer, 255);
    EXPECT_EQ(pool_a()[20].speed_class, 8);
    EXPECT_EQ(pool_a()[20].flags, 0x03);
    EXPECT_EQ(pool_a()[21].flags, 0x02);
}

TEST_F(Mira2HeavyTank, TheThirdSpawnerDoesNothingFromSpawnX448) {
    // 447 is the last x that spawns and 448 the first that doesn't; 600 shows that the refusal
    // holds further out too.
    for (const auto& [x, made] : {std::pair{447, true}, std::pair{448, false}, std::pair{600, false}}) {
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        spawn_point(x, 100);
        heavy_tank_spawn_3(nullptr);
        EXPECT_EQ(count_param(pool_a(), kPoolASlots, kParamHeavyFront), made ? 1 : 0) << x;
    }
}

TEST_F(Mira2HeavyTank, TheFirstThreeSpawnersClearTheArmedMarkTheOthersKeepIt) {
    for (int v = 0; v < 8; ++v) {
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        // Written after the clear and before the spawn, so the byte can only read 0 afterwards if
        // the spawner itself cleared it. It is the same byte that heavy_work(f).b2 reads.
        game_state.objects.pool_a[0].area[2] = kHeavyArmed;  // left by the slot's last object
        void (*spawns[8])(const uint8_t*) = {heavy_tank_spawn_1, heavy_tank_spawn_2, heavy_tank_spawn_3,
                                            heavy_tank_spawn_4, heavy_tank_spawn_5, heavy_tank_spawn_6,
                                            heavy_tank_spawn_7, heavy_tank_spawn_8};
        GameObject& f = heavy(spawns[v], 200, 100);
        EXPECT_EQ(heavy_work(f).b2, v < 3 ? 0 : kHeavyArmed) << v + 1;
        EXPECT_EQ(f.speed_class, v < 4 ? 8 : 0) << v + 1;
    }
}

TEST_F(Mira2HeavyTank, DestroyingTheRearHullDestroysTheFrontHullAndItsHitsWearItDown) {
    game_state.flow.players_in_game = 1;
    GameObject& f = heavy(heavy_tank_spawn_8, 200, 100);
    GameObject& rear = pool_a()[1];
    run_frames(2);
    PlayerShot shot{};
    shot.damage = 20;
    // The shot goes to the rear hull only. The expected 30 is 50 - 20 and must show on both hulls,
    // so damage to the rear is carried over to the front within the four frames.
    obj_shot_hit(rear, shot, 0);
    run_frames(4);
    EXPECT_EQ(f.hp, 30);
    EXPECT_EQ(rear.hp, 30);
    // Exactly the hit points that are left: 30 - 30 = 0 must already count as destroyed.
    shot.damage = 30;
    obj_shot_hit(rear, shot, 0);
    // Checked before another frame runs, so the hit itself sets the rear hull's state; the front
    // hull follows in the next frame, and its handlers change in the one after.
    ASSERT_EQ(rear.head.state, kObjDestroyed);
    run_frame();
    EXPECT_EQ(f.head.state, kObjDestroyed);
    EXPECT_EQ(rear.touch_w, rear.touch_h);
    run_frame();
    EXPECT_EQ(f.handler_active, kHandlerAnimStep);
    EXPECT_EQ(f.handler_other, kHandlerAnimStep);
}

TEST_F(Mira2HeavyTank, TheBoxesTakeTheirOffsetsAndSizesByDirection) {
    GameObject& f = heavy(heavy_tank_spawn_8, 200, 100);
    GameObject& rear = pool_a()[1];
    f.anim_timer = 100;
    rear.anim_timer = 100;
    // Each row holds the direction, the front hull's offset, the rear hull's offset and the size
    // both share. Directions 8 and 24 swap the signs of the y offsets, while direction 0 sets the
    // hulls apart along x instead. The size is sampled once on each hull, its width on the front
    // and its height on the rear.
    for (const auto& [d, front, back, size] :
         {std::tuple{8, HeavyBox{-16, 10}, HeavyBox{-16, -30}, HeavyBox{42, 50}},
          std::tuple{24, HeavyBox{-16, -10}, HeavyBox{-16, 30}, HeavyBox{42, 50}},
          std::tuple{0, HeavyBox{30, 0}, HeavyBox{-30, 0}, HeavyBox{34, 42}}}) {
        f.direction = static_cast<uint8_t>(d);
        // The step functions are called directly, so the boxes are read for exactly the direction
        // just set.
        heavy_tank_step(f);
        heavy_tank_rear_step(rear);
        EXPECT_EQ(f.touch_dx, front.x) << d;
        EXPECT_EQ(f.touch_dy, front.y) << d;
        EXPECT_EQ(rear.touch_dx, back.x) << d;
        EXPECT_EQ(rear.touch_dy, back.y) << d;
        EXPECT_EQ(f.shot_w, size.x) << d;
        EXPECT_EQ(rear.block_h, size.y) << d;
    }
}

// Plane A's window as it is, to see a stamp land.
std::vector<uint8_t> window() { return {plane_a_window, plane_a_window + kPlaneWindowBytes}; }

TEST_F(Mira2HeavyTank, ABreakerStampsItsWallEveryFrameWhileArmedAndFarEnoughIn) {
    struct Case {
        void (*spawn)(const uint8_t*);
        int x;
        bool stamps;
    };
    // Spawners 1 and 3 stamp from x 128 on and not at 127, while the second spawner already stamps
    // at 127.
    const Case cases[] = {{heavy_tank_spawn_1, 128, true}, {heavy_tank_spawn_1, 127, false},
                          {heavy_tank_spawn_2, 127, true}, {heavy_tank_spawn_3, 128, true},
                          {heavy_tank_spawn_3, 127, false}};
    for (const Case& c : cases) {
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        std::memset(plane_a_window, 0, kPlaneWindowBytes);
        GameObject& f = heavy(c.spawn, c.x, 100);
        run_frames(2);  // its first frame, then the arm
        EXPECT_EQ(heavy_work(f).b2, kHeavyArmed);
        const std::vector<uint8_t> empty(kPlaneWindowBytes, 0);
        for (int frame = 0; frame < 3; ++frame) {
            // The window is wiped and the tank put back at its x before each frame, so a stamp
            // seen here was made in this frame at the tested position, not left from an earlier
            // one.
            std::memset(plane_a_window, 0, kPlaneWindowBytes);
            f.head.x = fixed(c.x);
            run_frame();
            EXPECT_EQ(window() != empty, c.stamps) << c.x << " frame " << frame;
        }
        // Disarmed at the same x, even the cases that stamped above must leave the window empty,
        // which shows that position alone isn't enough.
        heavy_work(f).b2 = 0;
        std::memset(plane_a_window, 0, kPlaneWindowBytes);
        f.head.x = fixed(c.x);
        run_frame();
        EXPECT_EQ(window(), empty);
    }
}

TEST_F(Mira2HeavyTank, TheWallStampsLandAtTheirHomesWithTheMask) {
    // Wall a: home (1424, 432) + (104, -40), on plane A's ring at map x + 64:
    // column (1592 / 16) mod 64 = 35, row 392 / 16 = 24; the first halfword
    // replaced, the second's low ten bits only.
    std::memset(plane_a_window, 0, kPlaneWindowBytes);
    const int32_t at = plane_a_cell_offset(35, 24);
    // The second halfword is stored low byte first, so it starts as 0xFCAB. The stamp replaces the
    // low ten bits with 0x0301 and keeps the top six: 0xFC00 | 0x0301 = 0xFF01.
    plane_a_window[at + 2] = 0xAB;
    plane_a_window[at + 3] = 0xFC;  // collision bits kept
    heavy_tank_break_wall_a();
    const uint16_t second = static_cast<uint16_t>(plane_a_window[at + 2] | plane_a_window[at + 3] << 8);
    EXPECT_EQ(second, 0xFC00 | 0x0301);
}

// One call of the tracking: direction, step position and the player's height relative to the tank
// go in; the mark (b0), the new step position (b1) and whether vy stays 0 are expected back.
struct TrackCase {
    int direction, step_pos, target_dy;
    int mark, step_after;
    bool idle;
};

TEST_F(Mira2HeavyTank, TheTankStepsTowardThePlayersHeightWithinItsRange) {
    // A player 40 below moves the step from 4 to 5, one 40 above from 4 to 3. The mark depends on
    // direction and movement together: down at direction 8 and up at 24 give 78, the opposite
    // pairs 66. The range ends at 0 and 8, where a further step outward is refused. A difference
    // of 7 either way is ignored, and 8 is enough to move.
    const TrackCase cases[] = {
        {8, 4, 40, 78, 5, false},  {24, 4, 40, 66, 5, false}, {8, 4, -40, 66, 3, false}, {24, 4, -40, 78, 3, false},
        {8, 8, 40, 0, 8, true},    {8, 0, -40, 0, 0, true},   {8, 4, 7, 0, 4, true},     {8, 4, -7, 0, 4, true},
        {8, 4, 8, 78, 5, false},
    };
    for (const TrackCase& c : cases) {
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        GameObject& f = heavy(heavy_tank_spawn_8, 200, 100);
        place_player(0, 100, 100 + c.target_dy);
        f.direction = static_cast<uint8_t>(c.direction);
        heavy_work(f).b1 = static_cast<uint8_t>(c.step_pos);
        // Cleared first, so a mark found afterwards comes from this call and an idle case must
        // leave it at 0.
        heavy_work(f).b0 = 0;
        heavy_tank_track(f, 0);
        EXPECT_EQ(heavy_work(f).b0, c.mark) << c.direction << "," << c.step_pos << "," << c.target_dy;
        EXPECT_EQ(heavy_work(f).b1, c.step_after) << c.direction << "," << c.step_pos << "," << c.target_dy;
        EXPECT_EQ(f.vy == 0, c.idle);
    }
}

TEST_F(Mira2HeavyTank, ATankAboveTheScreenStepsDownWhateverTheTarget) {
    GameObject& f = heavy(heavy_tank_spawn_8, 200, -20);
    // The player is 180 above the tank, which would normally take the step from 4 to 3; at y -20
    // the tank must go to 5 instead.
    place_player(0, 100, -200);
    f.direction = 8;
    heavy_work(f).b1 = 4;
    heavy_tank_track(f, 0);
    EXPECT_EQ(heavy_work(f).b1, 5);
    EXPECT_GT(f.vy, 0);
}

TEST_F(Mira2HeavyTank, TheDriveSectionTakesTheForwardOrBackwardPictureByTheMark) {
    struct Case {
        int mark;
        int16_t sprite;
    };
    // Mark 78 selects the forward pictures and 66 the backward ones; at direction 8 the picture is
    // the third of its set, hence the + 2.
    const Case cases[] = {{78, kSpriteHeavyDriveForward + 2}, {66, kSpriteHeavyDriveBackward + 2}};
    for (const Case& c : cases) {
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        GameObject& f = heavy(heavy_tank_spawn_8, 200, 100);
        GameObject& drive = pool_a()[2];
        f.direction = 8;
        drive.direction = 8;
        f.vy = 256;
        heavy_work(f).b0 = static_cast<uint8_t>(c.mark);
        heavy_tank_drive_step(drive);
        EXPECT_EQ(drive.sprite, c.sprite);
        // The drive section uses up the front hull's mark, so a mark lasts for one picture choice;
        // the next call, with vy also 0, falls back to the standing picture.
        EXPECT_EQ(heavy_work(f).b0, 0);
        f.vy = 0;
        heavy_tank_drive_step(drive);
        EXPECT_EQ(drive.sprite, kSpriteHeavyDriveStanding + 2);
    }
}

TEST_F(Mira2HeavyTank, TheTurretArmsEvery120FramesAndFiresOneShellOnceAligned) {
    GameObject& f = heavy(heavy_tank_spawn_8, 200, 120);
    GameObject& t = pool_a()[3];
    f.anim_timer = 250;
    f.handler_active = kHandlerAnimStep;  // the hull stands still
    place_player(0, 60, 120);             // to the left: direction 16, the turret's own
    std::vector<int> shells;
    for (int frame = 0; frame < 250; ++frame) {
        // Emptied before each frame so that a shell sound is credited to the frame that requested
        // it.
        request_rings_reset();
        run_frame();
        if (count(sounds(), kSoundShell)) shells.push_back(frame);
    }
    // Armed on the first frame; the turret's first aim call comes after its
    // first picture of 6 frames, then every 120 frames a new shell.
    ASSERT_EQ(shells.size(), 3u);
    // Three shells 120 frames apart span 240 frames, so the first must come within frames 0 to 9
    // for the third to fit in the 250 that are run.
    EXPECT_EQ(shells[1] - shells[0], 120);
    EXPECT_EQ(shells[2] - shells[1], 120);
    EXPECT_EQ(t.direction, 16);
}

TEST_F(Mira2HeavyTank, TheBarrelFiresVolleysOfFourThenChoosesAgainOnTheSixthPass) {
    GameObject& f = heavy(heavy_tank_spawn_8, 200, 120);
    f.anim_timer = 250;
    f.handler_active = kHandlerAnimStep;
    GameObject& barrel = pool_a()[4];
    place_player(0, 40, 120);
    // Already facing the player on its left, so the first pass can fire without turning.
    barrel.direction = 16;
    std::vector<int> shots;
    for (int pass = 0; pass < 12; ++pass) {
        request_rings_reset();
        // The aim routine is called directly, with no frames between, so the waits are counted in
        // passes: 0 to 3 fire, 4 to 8 are silent while the wait falls from 6 to 1, and pass 9
        // brings it to 0 and starts the next volley.
        heavy_tank_gun_aim(barrel, 0);
        shots.push_back(count(sounds(), kSoundTurretBullet));
    }
    // The first pass chooses (the wait set to 6) and fires, three more fire;
    // then the wait counts down a pass at a time and reaches 0 on the sixth
    // pass after the volley, which chooses and fires again.
    EXPECT_EQ(shots, (std::vector<int>{1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1}));
}

}  // namespace
