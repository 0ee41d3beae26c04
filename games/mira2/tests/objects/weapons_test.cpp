// The weapons: every type at levels 0 and 9 (shots, damages, boxes, lives,
// speeds, the flame's segments), the burst of three volleys a press, full
// groups, the volley patterns, the aim's jump, a bullet's life and spark, the
// launcher's shell and blast, the flame's hold, restart and sway, and the
// speed tables.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "games/mira2/objects/draw_lists/draw_lists.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/hits/hit_tests.h"
#include "games/mira2/objects/shots/flame.h"
#include "games/mira2/objects/shots/shot_engine.h"
#include "games/mira2/objects/shots/weapon_tables.h"
#include "games/mira2/objects/shots/weapons.h"
#include "games/mira2/tests/objects/shots_fixture.h"

namespace {

using namespace mira2;
using mira2_test::fixed;
using mira2_test::pixels;

constexpr uint8_t kFire = 0x10;

class Mira2Weapons : public mira2_test::ShotsTest {
protected:
    PlayerState& gunner(uint8_t type, uint8_t level, int index = 0) {
        PlayerState& p = game_state.players[index];
        p = PlayerState{};
        p.head.state = kPlayerNormal;
        p.head.x = fixed(40);
        p.head.y = fixed(120);
        p.weapon_type = type;
        p.weapon_level = level;
        p.player_index = static_cast<uint8_t>(index);
        return p;
    }
    // One frame of the player's weapon and of the shot pass.
    void frame(PlayerState& p, uint8_t buttons, uint8_t pressed) {
        p.buttons = buttons;
        p.pressed = pressed;
        player_weapon_step(p, shots(p));
        shot_run_all();
        ++game_state.frame_counter;
        draw_lists_reset();
    }
    void frames(PlayerState& p, int n, uint8_t buttons = 0) {
        for (int i = 0; i < n; ++i) frame(p, buttons, 0);
    }
    static PlayerShot* shots(const PlayerState& p) { return player_shots(p.player_index); }
    // The live records among the first 19 (the muzzle flash left out).
    static std::vector<int> live(const PlayerState& p) {
        std::vector<int> r;
        for (int i = 0; i < kMuzzleFlashRecord; ++i)
            if (shots(p)[i].state != kShotFree) r.push_back(i);
        return r;
    }
    static int count(const std::vector<int>& v, int code) {
        return static_cast<int>(std::count(v.begin(), v.end(), code));
    }
};

TEST_F(Mira2Weapons, EveryBulletWeaponAtLevelsZeroAndNine) {
    struct Case {
        const char* what;
        uint8_t type, level;
        std::vector<int> damages, boxes, aims;
        int life;
        int speed;     // after the still frames, at aim 0 (the spread's at twice the aim)
        int sound;
    };
    const Case cases[] = {
        {"gun 0", kWeaponGun, 0, {5}, {4}, {0}, 22, 2048, 58},
        {"gun 9", kWeaponGun, 9, {5, 5, 5}, {6, 6, 6}, {0, 0, 0}, 30, 2560, 58},
        {"spread 0", kWeaponSpread, 0, {5}, {3}, {0}, 21, 2048, 69},
        {"spread 9", kWeaponSpread, 9, {9, 9, 9, 9, 9}, {5, 5, 5, 5, 5}, {62, 63, 0, 1, 2}, 28, 2048, 69},
        {"launcher 0", kWeaponLauncher, 0, {4}, {4}, {0}, 13, 2048, 68},
        {"launcher 9", kWeaponLauncher, 9, {8}, {7}, {0}, 17, 2048, 68},
    };
    for (const Case& c : cases) {
        std::memset(&game_state.shots, 0, sizeof game_state.shots);
        request_rings_reset();
        PlayerState& p = gunner(c.type, c.level);
        p.buttons = p.pressed = kFire;
        player_weapon_step(p, shots(p));
        ASSERT_EQ(live(p).size(), c.damages.size()) << c.what;
        for (size_t i = 0; i < c.damages.size(); ++i) {
            const PlayerShot& s = shots(p)[i];
            EXPECT_EQ(s.damage, c.damages[i]) << c.what << " " << i;
            EXPECT_EQ(s.box_w, c.boxes[i]) << c.what << " " << i;
            EXPECT_EQ(s.box_h, c.boxes[i]) << c.what << " " << i;
            EXPECT_EQ(s.life, c.life) << c.what << " " << i;
            EXPECT_EQ(s.aim, c.aims[i]) << c.what << " " << i;
            EXPECT_EQ(s.level, c.level) << c.what;
        }
        EXPECT_EQ(sounds(), std::vector<int>{c.sound}) << c.what;
        shot_run_all();  // the still frame at the muzzle
        EXPECT_EQ(shots(p)[0].vx, 0) << c.what;
        for (int i = 0; i < (c.type == kWeaponGun ? 1 : 2); ++i) shot_run_all();
        const int mid = static_cast<int>(c.damages.size()) / 2;
        EXPECT_EQ(shots(p)[mid].vx, c.speed) << c.what;
        EXPECT_EQ(shots(p)[mid].vy, 0) << c.what;
    }
}

TEST_F(Mira2Weapons, TheFlameAtLevelsZeroAndNineGrowsTenSegmentsOfItsKinds) {
    struct Case {
        uint8_t level;
        int16_t boxes[10][2];
    };
    const Case cases[] = {
        {0, {{6, 6}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {12, 8}}},
        {9, {{6, 6}, {8, 8}, {8, 8}, {8, 8}, {12, 8}, {12, 12}, {12, 12}, {14, 14}, {20, 14}, {20, 14}}},
    };
    for (const Case& c : cases) {
        std::memset(&game_state.shots, 0, sizeof game_state.shots);
        request_rings_reset();
        PlayerState& p = gunner(kWeaponFlame, c.level);
        frames(p, 20, kFire);
        ASSERT_EQ(live(p).size(), 10u) << int{c.level};
        for (int i = 0; i < 10; ++i) {
            const PlayerShot& s = shots(p)[i];
            EXPECT_EQ(s.state, kShotLive);
            EXPECT_EQ(s.segment, i);
            EXPECT_EQ(s.damage, 5);
            EXPECT_EQ(s.mode, kShotScreenFixed);
            EXPECT_EQ(s.box_w, c.boxes[i][0]) << int{c.level} << " segment " << i;
            EXPECT_EQ(s.box_h, c.boxes[i][1]) << int{c.level} << " segment " << i;
        }
        EXPECT_EQ(sounds(), std::vector<int>{70});
        EXPECT_EQ(p.flame_on, kGameTrue);
    }
}

TEST_F(Mira2Weapons, HoldingFireGivesOneBurstAndEachNewPressAnother) {
    struct Case {
        uint8_t type;
        int volleys;
        int sound;
    };
    const Case cases[] = {{kWeaponGun, 3, 58}, {kWeaponSpread, 2, 69}};
    for (const Case& c : cases) {
        std::memset(&game_state.shots, 0, sizeof game_state.shots);
        request_rings_reset();
        PlayerState& p = gunner(c.type, 0);
        std::vector<int> fired_on;
        for (int f = 0; f < 30; ++f) {
            const size_t before = sounds().size();
            frame(p, kFire, f == 0 || f == 14 ? kFire : 0);
            if (sounds().size() > before) fired_on.push_back(f);
        }
        const std::vector<int> want =
            c.volleys == 3 ? std::vector<int>{0, 2, 4, 14, 16, 18} : std::vector<int>{0, 2, 14, 16};
        EXPECT_EQ(fired_on, want) << int{c.type};
        EXPECT_EQ(count(sounds(), c.sound), 2 * c.volleys);
    }
}

TEST_F(Mira2Weapons, WithEveryGroupBusyAPressFiresNothing) {
    PlayerState& p = gunner(kWeaponGun, 9);  // three bullets a volley: groups at 0, 3, ... 15
    for (int g = 0; g < 6; ++g) shots(p)[g * 3 + 1].state = kShotSpent;
    p.pressed = p.buttons = kFire;
    player_weapon_step(p, shots(p));
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(shots(p)[0].state, kShotFree);
    EXPECT_EQ(shots(p)[kMuzzleFlashRecord].state, kShotFree);
    // Record 18 is no group's start: with the sixth group free the volley goes there.
    shots(p)[16].state = kShotFree;
    p.fire_timer = 0;
    player_weapon_step(p, shots(p));
    EXPECT_EQ(sounds(), std::vector<int>{58});
    EXPECT_EQ(shots(p)[15].state, kShotLive);
    EXPECT_EQ(shots(p)[16].state, kShotLive);
    EXPECT_EQ(shots(p)[17].state, kShotLive);
}

TEST_F(Mira2Weapons, AGunVolleyOfLevelSixHasTheWideMiddleBulletBetweenItsSides) {
    PlayerState& p = gunner(kWeaponGun, 6);
    p.aim = p.direction = 0;
    p.pressed = p.buttons = kFire;
    player_weapon_step(p, shots(p));
    const PlayerShot* s = shots(p);
    EXPECT_EQ(s[0].box_w, 4);
    EXPECT_EQ(s[1].box_w, 6);
    EXPECT_EQ(s[2].box_w, 4);
    // The first at the muzzle (30, 2 from the moving player), the others either side of it.
    EXPECT_EQ(pixels(s[0].x), 70);
    EXPECT_EQ(pixels(s[0].y), 122);
    EXPECT_EQ(pixels(s[1].x) + pixels(s[2].x), 2 * 70);
    EXPECT_EQ(pixels(s[1].y) + pixels(s[2].y), 2 * 122);
    EXPECT_NE(pixels(s[1].y), 122);
    // The flash in record 20, harmless.
    EXPECT_EQ(s[kMuzzleFlashRecord].state, kShotLive);
    EXPECT_EQ(s[kMuzzleFlashRecord].box_w, 0);
    EXPECT_EQ(pixels(s[kMuzzleFlashRecord].x), 70);
}

TEST_F(Mira2Weapons, TheMuzzleOffsetFollowsTheSituation) {
    struct Case {
        uint8_t standing, in_water;
        int dx;
    };
    const Case cases[] = {{0, 0, 30}, {kGameTrue, 0, 28}, {0, kGameTrue, 22}, {kGameTrue, kGameTrue, 20}};
    for (const Case& c : cases) {
        std::memset(&game_state.shots, 0, sizeof game_state.shots);
        PlayerState& p = gunner(kWeaponGun, 0);
        p.standing = c.standing;
        p.in_water = c.in_water;
        p.pressed = p.buttons = kFire;
        player_weapon_step(p, shots(p));
        EXPECT_EQ(pixels(shots(p)[0].x), 40 + c.dx);
        EXPECT_EQ(pixels(shots(p)[0].y), 122);
    }
}

// The muzzle is where the player faces: with the direction 0 (the first
// entries, (30, 2) on land and moving) and the aim up to seven steps either
// side of it, every bullet weapon's first shot and the gun's flash start 30
// pixels right of the player and 2 below, and the shot keeps its own aim.
TEST_F(Mira2Weapons, TheMuzzleIsWhereThePlayerFacesWhateverTheAim) {
    struct Case {
        uint8_t type, aim;
    };
    const Case cases[] = {{kWeaponGun, 4},    {kWeaponGun, 7},      {kWeaponGun, 28},     {kWeaponGun, 25},
                          {kWeaponSpread, 4}, {kWeaponSpread, 28},  {kWeaponLauncher, 4}, {kWeaponLauncher, 28}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "weapon " << int{c.type} << ", aim " << int{c.aim});
        std::memset(&game_state.shots, 0, sizeof game_state.shots);
        PlayerState& p = gunner(c.type, 0);
        p.direction = 0;
        p.aim = c.aim;
        p.aim_hold = 1;
        p.pressed = p.buttons = kFire;
        player_weapon_step(p, shots(p));
        const PlayerShot& s = shots(p)[0];
        ASSERT_EQ(s.state, kShotLive);
        EXPECT_EQ(pixels(s.x), 70);
        EXPECT_EQ(pixels(s.y), 122);
        if (c.type == kWeaponGun) {
            EXPECT_EQ(s.aim, c.aim);
            EXPECT_EQ(pixels(shots(p)[kMuzzleFlashRecord].x), 70);
            EXPECT_EQ(pixels(shots(p)[kMuzzleFlashRecord].y), 122);
        }
    }
}

TEST_F(Mira2Weapons, TheAimJumpsToTheDirectionWhenItLagsMoreThanEightSteps) {
    struct Case {
        uint8_t aim, direction, fired;
    };
    const Case cases[] = {{0, 8, 0}, {0, 9, 9}, {0, 24, 0}, {0, 23, 23}, {28, 4, 28}, {12, 12, 12}, {4, 20, 20}};
    for (const Case& c : cases) {
        std::memset(&game_state.shots, 0, sizeof game_state.shots);
        PlayerState& p = gunner(kWeaponGun, 0);
        p.aim = c.aim;
        p.direction = c.direction;
        p.aim_hold = 1;  // the aim's own turn after the shot waits a frame
        p.pressed = p.buttons = kFire;
        player_weapon_step(p, shots(p));
        EXPECT_EQ(p.aim, c.fired) << int{c.aim} << " " << int{c.direction};
        EXPECT_EQ(shots(p)[0].aim, c.fired);
    }
}

TEST_F(Mira2Weapons, ABulletFliesItsLifeThenSparksHarmlesslyAndIsFreed) {
    PlayerState& p = gunner(kWeaponGun, 0);  // life 22
    frame(p, kFire, kFire);                  // frame 0: still at the muzzle
    PlayerShot& b = shots(p)[0];
    EXPECT_EQ(pixels(b.x), 70);
    frame(p, 0, 0);  // frame 1: 8 pixels a frame from here
    EXPECT_EQ(pixels(b.x), 78);
    frames(p, 19);  // frames 2-20
    EXPECT_EQ(b.state, kShotLive);
    EXPECT_EQ(pixels(b.x), 70 + 20 * 8);
    frame(p, 0, 0);  // frame 21: the 22nd frame ends its life
    EXPECT_EQ(b.state, kShotSpent);
    EXPECT_EQ(b.box_w, 4);
    frame(p, 0, 0);  // the spark
    EXPECT_EQ(b.box_w, 0);
    EXPECT_EQ(b.box_h, 0);
    EXPECT_EQ(b.vx, 0);
    frames(p, 5);
    EXPECT_EQ(b.state, kShotSpent);
    frame(p, 0, 0);
    EXPECT_EQ(b.state, kShotFree);
}

TEST_F(Mira2Weapons, TheLauncherFiresOneShellAPressInTheDirectionAndItsBlastHurtsForTwentyFrames) {
    PlayerState& p = gunner(kWeaponLauncher, 0);
    p.direction = 8;  // down
    p.aim = 4;
    frame(p, kFire, kFire);
    frames(p, 6, kFire);
    EXPECT_EQ(live(p), std::vector<int>{0});
    EXPECT_EQ(count(sounds(), 68), 1);
    PlayerShot& s = shots(p)[0];
    EXPECT_EQ(s.aim, 8);
    EXPECT_EQ(s.vx, 0);
    EXPECT_EQ(s.vy, 2048);
    EXPECT_EQ(s.mode, kShotBlast);
    frames(p, 5);  // frames 7-11
    EXPECT_EQ(s.state, kShotLive);
    frame(p, 0, 0);  // frame 12: the 13th frame ends its life
    EXPECT_EQ(s.state, kShotSpent);
    frame(p, 0, 0);  // frame 13: the blast
    EXPECT_EQ(s.state, kShotLive);
    EXPECT_EQ(s.box_w, 16);
    EXPECT_EQ(s.box_h, 16);
    frames(p, 19);  // frames 14-32: still hurting
    EXPECT_EQ(s.box_w, 16);
    frame(p, 0, 0);  // frame 33: 20 frames after it began
    EXPECT_EQ(s.box_w, 0);
    frames(p, 19);  // frames 34-52
    EXPECT_NE(s.state, kShotFree);
    frame(p, 0, 0);  // frame 53: 40 frames after it began
    EXPECT_EQ(s.state, kShotFree);
}

TEST_F(Mira2Weapons, ReleasingFireKeepsTheFlameFortyFrames) {
    PlayerState& p = gunner(kWeaponFlame, 3);
    frames(p, 5, kFire);
    EXPECT_EQ(p.flame_timer, 40);
    frames(p, 39);  // the countdown's frames 39 to 1
    EXPECT_EQ(p.flame_on, kGameTrue);
    EXPECT_EQ(shots(p)[0].state, kShotLive);
    EXPECT_EQ(game_state.shots.flame_sound, kGameTrue);
    frame(p, 0, 0);  // it reaches 0
    EXPECT_EQ(p.flame_on, 0);
    EXPECT_EQ(p.flame_timer, 0);
    EXPECT_EQ(game_state.shots.flame_sound, 0);
    frames(p, 2);  // segment 0 burns out at its next follow, the rest after it
    EXPECT_EQ(shots(p)[0].state, kShotSpent);
    EXPECT_EQ(shots(p)[0].box_w, 0);
    frames(p, 30);
    EXPECT_TRUE(live(p).empty());
    EXPECT_EQ(count(sounds(), 70), 1);
}

TEST_F(Mira2Weapons, AFlameSegmentIsNotSpentByHittingAndHurtsAnObjectOnceInThreeFrames) {
    PlayerState& p = gunner(kWeaponFlame, 0);
    frames(p, 12, kFire);
    GameObject& o = game_state.objects.pool_a[0];
    o.head.state = kObjActive;
    o.head.x = shots(p)[0].x;
    o.head.y = shots(p)[0].y;
    o.shot_w = o.shot_h = 4;
    o.hp = 1000;
    o.flags = kObjNoContact;
    int hits = 0;
    for (int f = 0; f < 9; ++f) {
        frame(p, kFire, 0);
        for (int i = 0; i < 10; ++i) EXPECT_EQ(shots(p)[i].state, kShotLive) << "segment " << i << " frame " << f;
        if (o.hit_timer != 0) --o.hit_timer;  // as obj_run counts it
        o.head.state = kObjActive;            // as the object's own handler would
        const uint16_t before = o.hp;
        obj_shot_tests(o);
        hits += before != o.hp;
    }
    EXPECT_EQ(hits, 3);
    EXPECT_EQ(o.hp, 1000 - 3 * 5);
}

TEST_F(Mira2Weapons, TurningThePlayerMakesTheFlameSwayOneStepEverySecondFrame) {
    PlayerState& p = gunner(kWeaponFlame, 0);
    frames(p, 20, kFire);
    PlayerShot* s = shots(p);
    for (int i = 0; i < 10; ++i) ASSERT_EQ(s[i].aim, 0);
    p.aim = 16;  // exactly opposite: the turn goes by -1
    p.direction = 16;  // the player faces the aim, which then stays
    std::vector<int> first, second;
    for (int f = 0; f < 8; ++f) {
        frame(p, kFire, 0);
        first.push_back(s[0].aim);
        second.push_back(s[1].aim);
    }
    // Segment 0 follows on every second frame; segment 1 follows it a step behind.
    EXPECT_EQ(first, (std::vector<int>{31, 31, 30, 30, 29, 29, 28, 28}));
    EXPECT_EQ(second, (std::vector<int>{0, 31, 31, 30, 30, 29, 29, 28}));
    // A segment lies behind what it follows, toward its own aim.
    p.aim = 3;
    p.aim_hold = 100;  // the aim stays while its hold runs
    frames(p, 40, kFire);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(s[i].aim, 3) << i;
    for (int i = 1; i < 10; ++i) EXPECT_GT(pixels(s[i].x), pixels(s[i - 1].x)) << i;
}

TEST_F(Mira2Weapons, TheFlameGrowsASegmentAFrameInThePassOrder) {
    // A segment makes the next on its second frame, and the next record runs
    // its first frame later in the same pass: one more segment each frame.
    PlayerState& p = gunner(kWeaponFlame, 5);
    std::vector<size_t> segments;
    for (int f = 0; f < 12; ++f) {
        frame(p, kFire, 0);
        segments.push_back(live(p).size());
    }
    EXPECT_EQ(segments, (std::vector<size_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10}));
    // With the first record busy no flame starts, and the next frame tries again.
    std::memset(&game_state.shots, 0, sizeof game_state.shots);
    PlayerState& q = gunner(kWeaponFlame, 0);
    shots(q)[0].state = kShotSpent;
    shots(q)[0].handler_other = 0;  // plays nothing: freed at its first turn
    q.buttons = kFire;
    player_weapon_step(q, shots(q));
    EXPECT_EQ(q.flame_on, 0);
    shot_run_all();
    frame(q, kFire, 0);
    EXPECT_EQ(q.flame_on, kGameTrue);
    EXPECT_EQ(shots(q)[0].state, kShotLive);
}

TEST_F(Mira2Weapons, AGunBulletReachesAnObjectAndItsShooterIsAwardedIt) {
    PlayerState& p = gunner(kWeaponGun, 0, 1);  // player 2
    GameObject& o = game_state.objects.pool_a[0];
    o.head.state = kObjActive;
    o.head.x = mira2_test::fixed(150);
    o.head.y = mira2_test::fixed(122);
    o.shot_w = o.shot_h = 8;
    o.hp = 5;
    o.score_kind = 2;
    o.flags = kObjNoContact;
    int destroyed_on = -1;
    frame(p, kFire, kFire);
    for (int f = 1; f < 20 && destroyed_on < 0; ++f) {
        frame(p, 0, 0);
        if (obj_shot_tests(o) == 0) destroyed_on = f;  // as the object's move tests it each frame
    }
    // From x 70, 8 pixels a frame from frame 1: at 134 on frame 8 it is 16 away, on frame 9
    // (142) 8, within the two half widths' 12.
    EXPECT_EQ(destroyed_on, 9);
    EXPECT_EQ(o.head.state, kObjDestroyed);
    EXPECT_EQ(awards(), std::vector<int>{64 | 2});
    EXPECT_EQ(shots(p)[0].state, kShotSpent);
    frame(p, 0, 0);
    EXPECT_EQ(shots(p)[0].box_w, 0);  // sparking
}

TEST_F(Mira2Weapons, TheSpeedTablesAreTheSpeedTimesTheAimsCosineAndSine) {
    struct Table {
        const SpeedPair* pairs;
        int steps;
        double speed;
    };
    const Table tables[] = {
        {gun_speed_table(0), 32, 2048}, {gun_speed_table(5), 32, 2048}, {gun_speed_table(6), 32, 2304},
        {gun_speed_table(8), 32, 2304}, {gun_speed_table(9), 32, 2560}, {launcher_speed_table(), 32, 2048},
        {spread_speed_table(), 64, 2048},
    };
    for (const Table& t : tables) {
        for (int i = 0; i < t.steps; ++i) {
            const double a = 2 * std::numbers::pi * i / t.steps;
            EXPECT_NEAR(t.pairs[i].vx, std::trunc(t.speed * std::cos(a)), 3) << t.speed << " " << i;
            EXPECT_NEAR(t.pairs[i].vy, std::trunc(t.speed * std::sin(a)), 3) << t.speed << " " << i;
        }
        EXPECT_EQ(t.pairs[0].vx, t.speed);
        EXPECT_EQ(t.pairs[t.steps / 4].vy, t.speed);  // a quarter turn is down
    }
}

TEST_F(Mira2Weapons, AWeaponTypeOrLevelOutsideTheTablesFiresNothingOrTheLastLevel) {
    PlayerState& p = gunner(7, 0);
    p.pressed = p.buttons = kFire;
    player_weapon_step(p, shots(p));
    EXPECT_TRUE(live(p).empty());
    EXPECT_TRUE(sounds().empty());
    PlayerState& q = gunner(kWeaponGun, 200);
    q.pressed = q.buttons = kFire;
    player_weapon_step(q, shots(q));
    EXPECT_EQ(live(q).size(), 3u);
    EXPECT_EQ(shots(q)[0].life, 30);
}

TEST_F(Mira2Weapons, NoFireOutOfNormalStateOrDuringTheCrashPose) {
    struct Case {
        uint8_t state, pose;
    };
    const Case cases[] = {{kPlayerHurt, 0}, {kPlayerNormal, 65}, {kPlayerDying, 0}};
    for (const Case& c : cases) {
        for (uint8_t type : {kWeaponGun, kWeaponFlame}) {
            std::memset(&game_state.shots, 0, sizeof game_state.shots);
            PlayerState& p = gunner(type, 0);
            p.head.state = c.state;
            p.crash_pose = c.pose;
            p.fire_timer = 5;
            frame(p, kFire, kFire);
            EXPECT_EQ(p.fire_timer, 0);
            EXPECT_EQ(p.flame_on, 0);
            EXPECT_TRUE(live(p).empty()) << int{c.state} << " " << int{type};
        }
    }
}

}  // namespace
