// Enemy fire: the direction toward the ship, the shots' speeds by game level,
// their sprite ranges, when a plane may fire, and the bombers' bursts and the
// giant bomber's turrets.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/vantrel/tests/enemy_fixture.h"

namespace {

using namespace vantrel;
using vantrel_test::EnemyTest;

// The direction code of a shot, from its speeds (less their random parts of
// up to 31) and direction bits.
int code_of(const EnemyShot& s) {
    struct Way {
        int y, x, dir;
    };
    const Way ways[2][16] = {
        {{0x1C5, 0x1C5, 2}, {0x1C5, 0x1C5, 3}, {0x1C5, 0x1C5, 0}, {0x1C5, 0x1C5, 1}, {0, 0x280, 0}, {0, 0x280, 1},
         {0x280, 0, 2},     {0x280, 0, 0},     {0xF5, 0x24F, 2},   {0x24F, 0xF5, 2},   {0xF5, 0x24F, 3}, {0x24F, 0xF5, 3},
         {0xF5, 0x24F, 0},  {0x24F, 0xF5, 0},  {0xF5, 0x24F, 1},   {0x24F, 0xF5, 1}},
        {{0x16A, 0x16A, 2}, {0x16A, 0x16A, 3}, {0x16A, 0x16A, 0}, {0x16A, 0x16A, 1}, {0, 0x200, 0}, {0, 0x200, 1},
         {0x200, 0, 2},     {0x200, 0, 0},     {0xC4, 0x1D9, 2},   {0x1D9, 0xC4, 2},   {0xC4, 0x1D9, 3}, {0x1D9, 0xC4, 3},
         {0xC4, 0x1D9, 0},  {0x1D9, 0xC4, 0},  {0xC4, 0x1D9, 1},   {0x1D9, 0xC4, 1}}};
    for (int c = 0; c < 16; ++c) {
        const Way& w = ways[game_level == 0 ? 0 : 1][c];
        const int dy = s.y_speed - w.y, dx = s.x_speed - w.x;
        if (s.dir == w.dir && dy >= 0 && dy < 32 && dx >= 0 && dx < 32) return c;
    }
    return -1;
}

struct AimCase {
    const char* what;
    int sx, sy;
    uint8_t code;
};

// The ship at (100, 40).
const AimCase kAimCases[] = {
    {"straight up from below it", 110, 30, 7},
    {"straight up from level with its middle", 110, 48, 7},
    {"straight down from above it", 110, 49, 6},
    {"up-right, flat", 50, 20, 12},
    {"up-right, steep", 90, 10, 13},
    {"up-right, diagonal", 60, 0, 2},
    {"down-left, steep", 200, 200, 11},
    {"down-left, flat", 200, 60, 10},
    {"down-left, diagonal", 164, 104, 1},
    {"up-left, flat", 200, 20, 14},
    {"down-right, flat", 40, 60, 8},
    {"level, to the right", 50, 45, 4},
    {"level, to the left", 200, 45, 5},
};

class Aim : public EnemyTest, public ::testing::WithParamInterface<AimCase> {};

TEST_P(Aim, PointsRoughlyAtTheShip) {
    const AimCase& c = GetParam();
    EnemyObject& o = place(0, 0x01, 0, 0, 0);
    o.shot_x = static_cast<uint8_t>(c.sx);
    o.shot_y = static_cast<uint8_t>(c.sy);
    EXPECT_EQ(aim_code(o), c.code) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, Aim, ::testing::ValuesIn(kAimCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(EnemyTest, LevelZeroShotsAreAQuarterFasterThanTheOtherLevels) {
    mix_byte = 0xFF;  // inverted to 0 before use: no random part with frame 0
    EnemyObject& o = place(0, 0x01, 0, 0, 0);
    o.shot_x = 60;
    o.shot_y = 100;
    struct Case {
        uint8_t code;
        int level;
        uint16_t y, x;
    };
    const Case cases[] = {{4, 0, 0, 0x280}, {4, 2, 0, 0x200}, {6, 0, 0x280, 0}, {6, 3, 0x200, 0},
                          {0, 0, 0x1C5, 0x1C5}, {0, 1, 0x16A, 0x16A}, {9, 0, 0x24F, 0xF5}, {9, 1, 0x1D9, 0xC4}};
    for (const Case& c : cases) {
        game_level = static_cast<uint8_t>(c.level);
        mix_byte = 0xFF;
        EnemyShot s{};
        ASSERT_EQ(shot_make(o, s, c.code), 0);
        EXPECT_EQ(s.y_speed, c.y) << int{c.code} << " level " << c.level;
        EXPECT_EQ(s.x_speed, c.x) << int{c.code} << " level " << c.level;
        EXPECT_EQ(s.sprite.code, 187);
        EXPECT_EQ(s.sprite.attr, 14);
        EXPECT_EQ(s.sprite.x, 60);
        EXPECT_EQ(s.sprite.y, 100);
        sprite_slot_used[s.sprite.slot / 4] = 0;
    }
}

TEST_F(EnemyTest, TheRandomPartsComeFromTheFrameCounterAndTheMixByte) {
    EnemyObject& o = place(0, 0x01, 0, 0, 0);
    o.shot_x = 60;
    o.shot_y = 100;
    frame_counter = 0x41;  // bits 0-2 up by 2, bits 6-7 down by 6: 5
    mix_byte = 0xF0;       // inverted: 15
    EnemyShot s{};
    shot_make(o, s, 4);
    EXPECT_EQ(s.y_speed, 5);
    EXPECT_EQ(s.x_speed, 0x280 + ((5 + 15) & 31));
    EXPECT_EQ(mix_byte, 0x0F);
    // Straight up or down: no random x part and the mix byte is left alone.
    EnemyShot v{};
    shot_make(o, v, 7);
    EXPECT_EQ(v.x_speed, 0);
    EXPECT_EQ(v.y_speed, 0x280 + 5);
    EXPECT_EQ(mix_byte, 0x0F);
}

TEST_F(EnemyTest, AShotTakesTheSmallRangeOfTheSideItStaysOn) {
    struct Case {
        int x;
        uint8_t code;
        int entry;
    };
    const Case cases[] = {
        {50, 5, 16},   // left side, flying left
        {50, 10, 16},  // left side, down-left
        {50, 6, 16},   // straight down keeps the side
        {50, 4, 4},    // left side flying right: the general range
        {200, 4, 24},  // right side, flying right
        {200, 12, 24}, // right side, up-right
        {200, 14, 4},  // right side flying up-left
        {120, 6, 4},   // the middle
    };
    EnemyObject& o = place(0, 0x01, 0, 0, 0, 30);
    for (const Case& c : cases) {
        for (uint8_t& u : sprite_slot_used) u = 0;
        o.shot_x = static_cast<uint8_t>(c.x);
        o.shot_y = 100;
        EnemyShot s{};
        ASSERT_EQ(shot_make(o, s, c.code), 0);
        EXPECT_EQ(s.sprite.slot, c.entry * 4) << c.x << " code " << int{c.code};
    }
    // A full small range goes on in the general range; with that full too no shot.
    for (uint8_t& u : sprite_slot_used) u = 0;
    sprite_slot_used[16] = sprite_slot_used[17] = 0x80;
    o.shot_x = 50;
    EnemyShot s{};
    ASSERT_EQ(shot_make(o, s, 5), 0);
    EXPECT_EQ(s.sprite.slot, 4 * 4);
    for (int e = 4; e <= 15; ++e) sprite_slot_used[e] = 0x80;
    EXPECT_EQ(shot_make(o, s, 5), 1);
}

// ---- When a plane fires ------------------------------------------------------------

struct FireCase {
    const char* what;
    void (*arrange)(EnemyObject&);
    int result;
    int timer_after;  // 112: the interval (a shot or a miss that waits it out)
};

// A plane 160 lines above the ship, heading 8 (nose down) with the ship
// below: it fires straight down unless the case stops it.
const FireCase kFireCases[] = {
    {"it fires", [](EnemyObject&) {}, 0, 112},
    {"its timer has not run out", [](EnemyObject& o) { o.fire_timer = 2; }, 1, 1},
    {"retreat holds the fire", [](EnemyObject&) { retreat = 1; }, 1, 1},
    {"the stage end holds the fire", [](EnemyObject&) { end_state = 2; }, 1, 1},
    {"the fire stop holds the fire", [](EnemyObject&) { enemy_fire_flags = kFireStop; }, 1, 1},
    {"the shot limit holds the fire", [](EnemyObject&) { max_live_shots = 0; }, 1, 1},
    {"below 16 is off screen", [](EnemyObject& o) { o.sprite.y = 15; }, 1, 1},
    {"above 235 is off screen", [](EnemyObject& o) { o.sprite.y = 236; }, 1, 1},
    {"left of 16 is off screen", [](EnemyObject& o) { o.sprite.x = 15; }, 1, 1},
    {"right of 223 is off screen", [](EnemyObject& o) { o.sprite.x = 224; }, 1, 1},
    {"below the bottom edge", [](EnemyObject& o) { o.sprite.attr |= kAttrY8; }, 1, 1},
    {"too close: within 80 across and 64 up", [](EnemyObject& o) { o.sprite.y = 111; }, 1, 1},
    {"64 up is far enough", [](EnemyObject& o) { o.sprite.y = 112; }, 0, 112},
    {"a nose-up plane may not fire down", [](EnemyObject& o) { o.heading = 0; }, 1, 1},
    {"a heading between roll frames does not fire", [](EnemyObject& o) { o.heading = 49; }, 1, 1},
};

class PlaneFire : public EnemyTest, public ::testing::WithParamInterface<FireCase> {};

TEST_P(PlaneFire, FiresOnlyWhenEverythingAllows) {
    const FireCase& c = GetParam();
    EnemyObject& o = place(0, 0x01, 0, 108, 200, 6);
    o.heading = 8;
    o.fire_timer = 1;
    c.arrange(o);
    EXPECT_EQ(enemy_fire(o, 112, static_cast<uint8_t>(o.sprite.x + 8), o.sprite.y), c.result) << c.what;
    EXPECT_EQ(o.fire_timer, c.timer_after) << c.what;
    EXPECT_EQ(live_shot_count, c.result == 0 ? 1 : 0) << c.what;
    if (c.result == 0) {
        EXPECT_EQ(enemy_shots[0].status, kShotActive);
        EXPECT_EQ(code_of(enemy_shots[0]), 6);
        EXPECT_EQ(enemy_shots[0].sprite.x, o.sprite.x);  // muzzle 8 is (0, 0)
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaneFire, ::testing::ValuesIn(kFireCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(EnemyTest, AClimbingBomberFiresAnyWayFromItsOwnMuzzles) {
    // Nose up (heading 0) yet aiming down at the ship: the allowed lists do
    // not bind a two-sprite bomber with group bit 7.
    EnemyObject& o = place(0, 0x01, 0xC0, 108, 200, 6);
    o.group = 0x80;
    o.heading = 0;
    o.fire_timer = 1;
    EXPECT_EQ(enemy_fire(o, 224, 124, 208), 0);
    // The ship is below it: the behind muzzle 0 (8, 7).
    EXPECT_EQ(enemy_shots[0].sprite.x, 108 + 7);
    EXPECT_EQ(enemy_shots[0].sprite.y, 200 + 8);
}

TEST_F(EnemyTest, TheStagesFireSettings) {
    struct Case {
        int stage, level;
        uint8_t giant;
    };
    for (const Case c : {Case{0, 0, 64}, Case{9, 1, 64}, Case{20, 2, 96}, Case{31, 3, 48}, Case{27, 2, 80}}) {
        fire_settings_for_stage(c.stage, c.level);
        EXPECT_EQ(plane_fire_interval, 112);
        EXPECT_EQ(bomber_fire_interval, 224);
        EXPECT_EQ(giant_fire_interval, c.giant) << c.stage << "/" << c.level;
        EXPECT_EQ(large_burst_gap, 5);
        EXPECT_EQ(giant_burst_gap, 6);
        EXPECT_GE(large_fire_interval, 16);
        EXPECT_LE(large_fire_interval, 64);
    }
}

// ---- Bursts ------------------------------------------------------------------------

class BurstTest : public EnemyTest {
protected:
    // Runs `fire` once a frame for `frames` frames; the codes of the shots
    // made and the frames they were made on.
    template <typename Fire>
    void run(int frames, Fire&& fire) {
        for (int f = 0; f < frames; ++f) {
            const int before = live_shot_count;
            fire();
            for (int i = before; i < live_shot_count; ++i) {
                codes.push_back(code_of(enemy_shots[i]));
                at.push_back(f);
            }
        }
    }
    std::vector<int> codes, at;
};

TEST_F(BurstTest, TheLargeBomberSweepsFiveShotsByOneOrThreeByTwo) {
    struct Case {
        int level, stage;
        std::vector<int> codes;
    };
    // The bomber at (60, 150) and the ship at (100, 40): its muzzle 6, aimed
    // down-right; the sweep starts straight down and steps round.
    const std::vector<int> five = {6, 9, 0, 8, 4}, three = {6, 0, 4};
    const Case cases[] = {{0, 1, five},  {2, 5, three}, {2, 17, five}, {3, 2, three},
                          {3, 6, five},  {1, 3, three}, {0, 11, five}};
    for (const Case& c : cases) {
        vantrel_test::enemy_state_reset();
        codes.clear();
        at.clear();
        game_level = static_cast<uint8_t>(c.level);
        stage_index = static_cast<uint8_t>(c.stage);
        fire_settings_for_stage(c.stage, c.level);
        EnemyObject& o = place(0, 0x41, 0x00, 60, 150, 4);
        o.fire_timer = 1;
        run(40, [&] { large_bomber_fire(o); });
        EXPECT_EQ(codes, c.codes) << c.level << "/" << c.stage;
        EXPECT_EQ(o.muzzle, 6);
        // A shot every 5 frames from the first frame.
        for (size_t i = 0; i < at.size(); ++i) EXPECT_EQ(at[i], 5 * static_cast<int>(i));
        EXPECT_EQ(o.burst, 0);
        ASSERT_FALSE(at.empty());
        EXPECT_EQ(o.fire_timer, large_fire_interval - (39 - at.back()));
    }
}

TEST_F(BurstTest, TheLargeBomberHoldsItsFireWithTheShipNear) {
    EnemyObject& o = place(0, 0x41, 0x00, 110, 60, 4);  // 44 lines below its middle
    o.fire_timer = 1;
    run(10, [&] { large_bomber_fire(o); });
    EXPECT_TRUE(codes.empty());
    EXPECT_EQ(o.fire_timer, 1);
}

TEST_F(BurstTest, BurstsFireBeyondTheShotLimitWhileASlotIsFree) {
    max_live_shots = 0;
    EnemyObject& o = place(0, 0x41, 0x00, 60, 150, 4);
    o.fire_timer = 1;
    run(40, [&] { large_bomber_fire(o); });
    EXPECT_EQ(codes.size(), 5u);
    EnemyObject& plane = place(1, 0x01, 0, 108, 200, 6);
    plane.heading = 8;
    plane.fire_timer = 1;
    EXPECT_EQ(enemy_fire(plane, 112, 116, 200), 1);
}

TEST_F(BurstTest, TheGiantBomberFiresThroughRetreatAndTheFireStopButNotTheStageEnd) {
    retreat = 1;
    enemy_fire_flags = kFireStop;
    EnemyObject& o = place(0, 0x41, 0x40, 0, 0, 4);
    o.sprite2.x = 113;
    o.sprite2.y = 120;
    o.fire_timer = 1;
    player_x = 110;
    player_y = 150;  // close by, level with its body: no too-close test
    run(20, [&] { giant_bomber_fire(o); });
    EXPECT_EQ(codes.size(), 3u);
    EXPECT_EQ(o.muzzle, 2);  // the ship is level with it, not right of x + 16
    vantrel_test::enemy_state_reset();
    codes.clear();
    end_state = 1;
    EnemyObject& held = place(0, 0x41, 0x40, 0, 0, 4);
    held.sprite2.x = 113;
    held.sprite2.y = 120;
    held.fire_timer = 1;
    run(20, [&] { giant_bomber_fire(held); });
    EXPECT_TRUE(codes.empty());
}

TEST_F(BurstTest, EachTurretFiresBurstsOfThreeFromItsOwnPoint) {
    EnemyObject& o = place(0, 0x41, 0x40, 0, 0, 4);
    o.sprite2.x = 113;
    o.sprite2.y = 120;
    giant_fire_interval = 200;
    for (int i = 0; i < 3; ++i) giant_turrets[i] = TurretRecord{0, 0, 0, static_cast<uint8_t>(1 + i), static_cast<uint8_t>(i)};
    std::vector<int> xs;
    for (int f = 0; f < 30; ++f) {
        const int before = live_shot_count;
        giant_turrets_fire(o);
        for (int i = before; i < live_shot_count; ++i) xs.push_back(enemy_shots[i].sprite.x);
    }
    ASSERT_EQ(xs.size(), 9u);
    // Turret points 30 left, 8 and 40 right of the reference point.
    EXPECT_EQ(std::count(xs.begin(), xs.end(), 113 - 30), 3);
    EXPECT_EQ(std::count(xs.begin(), xs.end(), 113 + 8), 3);
    EXPECT_EQ(std::count(xs.begin(), xs.end(), 113 + 40), 3);
    for (const TurretRecord& t : giant_turrets) {
        EXPECT_EQ(t.burst, 0);
        EXPECT_GT(t.timer, 150);  // waiting out the interval
    }
}

}  // namespace
