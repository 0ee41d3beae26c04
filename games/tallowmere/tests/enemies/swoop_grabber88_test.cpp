// The swooping grabber (list-A type 88): the approach by side, the hover's
// behaviour draws (their first frame, their table, no draw without a
// player), the swoop's seize, carry and throw with its damage, the escape,
// the knock-back and the defeat that release a held player, the capture
// blows and their report, the debris' cool-down, the spawner's counts, the
// chase's choice and claim, and the passing form with `spawn_a_type88`.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/tallowmere/program/enemies/raiders/swoop_grabber88.h"
#include "games/tallowmere/program/objects/player_records.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/stage_objects/wave_controllers.h"
#include "games/tallowmere/tests/enemies/enemies_fixture.h"
#include "games/tallowmere/tests/enemies/list_scan.h"

namespace tallowmere_test {
namespace {

using SwoopGrabber = EnemiesTest;
using namespace grabber88;

constexpr uint16_t kCamera = 1000;

// A grabber at the start of its hover at (x, y, z) relative to the camera.
uint32_t hovering(int16_t x, int16_t y, int16_t z) {
    const uint32_t g = EnemiesTest::spawn_a(kType, 0, static_cast<int16_t>(kCamera + x), z);
    obj_set_w(g, obj::y_pixel, static_cast<uint16_t>(y));
    obj_set_b(g, obj::routine, 2);
    obj_set_w(g, obj::vitality, 10);
    obj_set_w(g, obj::draw_flags, 0x0502);
    obj_set_b(g, obj::shadow, 6);
    obj_set_b(g, obj::hit_flags, 3);
    obj_set_b(g, cry, 255);
    return g;
}
bool held_by(uint32_t p, uint32_t g) {
    return obj_b(p, obj::routine) == 4 && obj_b(p, obj::sub_state) == 4 && obj_l(p, 88) == g;
}
// A list-D slot standing for the wave controller that counts its grabbers.
uint32_t wave_controller(uint16_t alive) {
    obj_alloc_d_low();
    const uint32_t d = M68kRegs.A1;
    obj_set_b(d, obj::active, 1);
    obj_set_w(d, obj::type, kSpawnerType);
    obj_set_w(d, wave::alive, alive);
    return d;
}
void camera_at(uint16_t x) { a5_ww(kCameraX, x); }
// A swoop that runs until it seizes (true) or ends.
bool swoop_until_seized(uint32_t g, uint32_t p, int frames = 200) {
    for (int i = 0; i < frames && !held_by(p, g); ++i) EnemiesTest::frame();
    return held_by(p, g);
}

TEST_F(SwoopGrabber, TheApproachComesFromTheSideOfItsPlacementAndTakesItsVitality) {
    struct Case {
        int16_t placed;  // relative to the camera
        uint16_t difficulty;
        bool from_left;
        int16_t vitality;
    } cases[] = {{100, 0, true, 10}, {191, 9, true, 10}, {192, 10, false, 20}, {300, 15, false, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placed);
        obj_pools_init_all();
        camera_at(kCamera);
        a5_ww(kCameraY, 16);
        a5_ww(kDifficultyWord, c.difficulty);
        const uint32_t g = spawn_a(kType, 1, static_cast<int16_t>(kCamera + c.placed), 80);
        frame();
        EXPECT_EQ(obj_b(g, obj::sub_state), 2);
        EXPECT_EQ(obj_ws(g, obj::x_pixel), kCamera + (c.from_left ? -48 : 432));
        EXPECT_EQ(obj_ws(g, obj::vx), c.from_left ? 256 : -256);
        EXPECT_EQ(obj_b(g, obj::direction), c.from_left ? 8 : 24);
        EXPECT_EQ(obj_b(g, obj::flip), c.from_left ? 32 : 0);
        EXPECT_EQ(obj_ws(g, obj::y_pixel), 16 + 256);
        EXPECT_EQ(obj_ws(g, obj::vitality), c.vitality);
        EXPECT_EQ(obj_w(g, obj::draw_flags), 0x0502);
        EXPECT_EQ(obj_b(g, obj::shadow), 6);
        // It comes down and starts to hover once braked.
        for (int i = 0; i < 400 && obj_b(g, obj::routine) == 0; ++i) frame();
        EXPECT_EQ(obj_b(g, obj::routine), 2);
        EXPECT_EQ(obj_b(g, obj::sub_state), 0);
        EXPECT_LE(obj_ws(g, obj::y_pixel), 176);
    }
}

// Held beyond the steering band and with its cry far off, the hover draws
// nothing at random until its first behaviour draw: on its 121st frame,
// counting the start frame. Without a player the countdown stands still.
TEST_F(SwoopGrabber, TheFirstBehaviourDrawComesOnTheHoversHundredAndTwentyFirstFrame) {
    camera_at(kCamera);
    a5_ww(kDifficultyWord, 0);
    const uint32_t g = hovering(700, 100, 80);
    obj_set_b(g, obj::direction, 24);
    frames(200);
    EXPECT_EQ(obj_w(g, timer), 120) << "no player";
    EXPECT_EQ(obj_b(g, obj::sub_state), 0);
    obj_pools_init_all();
    const uint32_t h = hovering(700, 100, 80);
    obj_set_b(h, obj::direction, 24);
    player_in_play(0, static_cast<int16_t>(kCamera + 100), 80);
    a5_ww(0x8F16, 0x1234);
    a5_ww(0x8F18, 12);  // band 3 of row 0: column 12 chases
    for (int i = 1; i <= 120; ++i) {
        frame();
        ASSERT_EQ(obj_b(h, obj::sub_state), 0) << i;
    }
    EXPECT_EQ(obj_w(h, timer), 0);
    EXPECT_EQ(a5_rw(0x8F16), 0x1234);
    frame();
    EXPECT_EQ(obj_b(h, obj::sub_state), 4);
    EXPECT_EQ(obj_w(h, timer), 0x34) << "the new wait: the random word's low byte";
    EXPECT_EQ(a5_rw(0x8F16), static_cast<uint16_t>(0x1234 - 24712));
    EXPECT_EQ(a5_rw(0x8F18), static_cast<uint16_t>(12 + 24543));
}

// The draw's row is (difficulty AND 0xC) + the band of the grabber's X, its
// column four random bits; each row holds its hovers, then its swoops,
// then its chases.
TEST_F(SwoopGrabber, TheBehaviourDrawReadsTheRowOfTheDifficultyAndTheBand) {
    struct Case {
        uint16_t difficulty;
        int16_t x;  // band 0 below 96, 1 below 192, 2 below 288, 3 beyond
        uint16_t column;
        uint8_t behaviour;
    } cases[] = {
        {0, 40, 5, 0},    {0, 40, 6, 2},     {0, 40, 10, 4},    {1, 150, 9, 0},   {1, 150, 10, 2},
        {2, 150, 14, 4},  {5, 250, 8, 0},    {5, 250, 12, 2},   {6, 250, 13, 4},  {8, 40, 11, 2},
        {9, 40, 12, 4},   {13, 350, 12, 2},  {13, 350, 13, 4},  {15, 350, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.difficulty << " " << c.x << " " << c.column);
        obj_pools_init_all();
        camera_at(kCamera);
        a5_ww(kDifficultyWord, c.difficulty);
        player_in_play(0, static_cast<int16_t>(kCamera + 200), 80);
        const uint32_t g = hovering(c.x, 100, 80);
        frame();  // the hover's start
        obj_set_w(g, timer, 0);
        obj_set_b(g, steer, 50);
        a5_ww(0x8F18, c.column);
        frame();
        EXPECT_EQ(obj_b(g, obj::sub_state), c.behaviour);
    }
}

// A swoop from the left passes through the player's height and seizes him:
// routine 4, sub-state 4 (word +4 = 0x0404), his escape count cleared, his
// long +88 the grabber; he goes along and is thrown at the end of the climb
// with the damage of the difficulty, never below 0.
TEST_F(SwoopGrabber, ASwoopSeizesCarriesAndThrowsThePlayerWithItsDamage) {
    struct Case {
        uint16_t difficulty;
        int16_t vitality, left;
    } cases[] = {{0, 100, 82}, {9, 100, 74}, {15, 100, 68}, {14, 10, 0}, {0, 18, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.difficulty << " " << c.vitality);
        obj_pools_init_all();
        players_out();
        camera_at(kCamera);
        a5_ww(kDifficultyWord, c.difficulty);
        for (uint16_t w = 0x8F16; w <= 0x8F24; w += 2) a5_ww(w, 0);
        const uint32_t p = player_in_play(0, static_cast<int16_t>(kCamera + 100), 80);
        obj_set_w(p, obj::vitality, static_cast<uint16_t>(c.vitality));
        obj_set_b(p, 87, 3);
        const uint32_t g = hovering(200, 100, 80);
        obj_set_b(g, obj::sub_state, 2);
        ASSERT_TRUE(swoop_until_seized(g, p));
        EXPECT_EQ(obj_w(p, obj::routine), 0x0404);
        EXPECT_EQ(obj_b(p, 87), 0);
        EXPECT_EQ(obj_l(g, target), p);
        int carried = 0;
        while (obj_b(g, obj::sub_state) == 2 && carried < 300) {
            frame();
            ++carried;
            if (obj_b(g, obj::sub_state) == 2) {
                ASSERT_EQ(obj_w(p, obj::x_pixel), obj_w(g, obj::x_pixel));
                ASSERT_EQ(obj_ws(g, obj::z_pixel), obj_ws(p, obj::z_pixel) - 1);
            }
        }
        EXPECT_EQ(obj_b(g, obj::sub_state), 0) << "the hover again";
        EXPECT_EQ(obj_b(p, obj::routine), 4);
        EXPECT_EQ(obj_b(p, obj::sub_state), 12);
        EXPECT_EQ(obj_b(p, obj::contact_effect), 1);
        EXPECT_EQ(obj_ws(p, obj::vy), 256);
        EXPECT_EQ(obj_ws(p, obj::ay), -32);
        EXPECT_EQ(obj_ws(p, obj::vx), obj_b(g, obj::flip) != 0 ? 512 : -512);
        EXPECT_EQ(obj_ws(p, obj::vitality), c.left);
        EXPECT_EQ(obj_l(g, target), 0u);
    }
}

// Escape count 6 lets the player go: released at once (in play again, no
// holder, the hold's protection), no longer carried, not thrown; a player
// whose state changed is not thrown either; in every case the grabber ends
// its climb empty-handed.
TEST_F(SwoopGrabber, AnEscapeOrAChangedStateLetsThePlayerGoWithoutAThrow) {
    for (bool escape : {true, false}) {
        SCOPED_TRACE(escape);
        obj_pools_init_all();
        players_out();
        camera_at(kCamera);
        for (uint16_t w = 0x8F16; w <= 0x8F24; w += 2) a5_ww(w, 0);
        const uint32_t p = player_in_play(0, static_cast<int16_t>(kCamera + 100), 80);
        const uint32_t g = hovering(200, 100, 80);
        obj_set_b(g, obj::sub_state, 2);
        ASSERT_TRUE(swoop_until_seized(g, p));
        frames(3);
        if (escape) {
            obj_set_b(p, 87, 6);
        } else {
            obj_set_b(p, obj::routine, 4);
            obj_set_b(p, obj::sub_state, 8);
        }
        frame();
        EXPECT_EQ(obj_l(g, target), 0u);
        if (escape) {
            EXPECT_EQ(obj_b(p, obj::routine), 2);
            EXPECT_EQ(obj_b(p, obj::sub_state), 0);
            EXPECT_EQ(obj_l(p, 88), 0u);
            EXPECT_EQ(obj_b(p, 52), 100);
        }
        const int16_t px = obj_ws(p, obj::x_pixel);
        for (int i = 0; i < 300 && obj_b(g, obj::sub_state) == 2; ++i) frame();
        EXPECT_EQ(obj_b(g, obj::sub_state), 0);
        EXPECT_EQ(obj_ws(p, obj::x_pixel), px) << "no longer carried";
        EXPECT_NE(obj_b(p, obj::sub_state), 12) << "not thrown";
        EXPECT_EQ(obj_ws(p, obj::vitality), 100);
    }
}

// A knock-back while carrying releases the player at once; the grabber
// flies back away from the striker, facing him, and hovers again when its
// speed is spent. A defeat while carrying releases him too.
TEST_F(SwoopGrabber, AKnockBackOrADefeatWhileCarryingReleasesThePlayer) {
    for (bool defeat : {false, true}) {
        SCOPED_TRACE(defeat);
        obj_pools_init_all();
        players_out();
        camera_at(kCamera);
        for (uint16_t w = 0x8F16; w <= 0x8F24; w += 2) a5_ww(w, 0);
        const uint32_t p = player_in_play(0, static_cast<int16_t>(kCamera + 100), 80);
        const uint32_t striker = player_in_play(1, static_cast<int16_t>(kCamera + 380), 80);
        const uint32_t g = hovering(200, 100, 80);
        obj_set_b(g, obj::sub_state, 2);
        ASSERT_TRUE(swoop_until_seized(g, p));
        int n = 0;
        while (obj_b(g, obj::routine) == 2 && n < 8) {
            attack_at(obj_ws(g, obj::x_pixel), obj_ws(g, obj::z_pixel), 1, defeat ? 50 : 3, 1);
            obj_set_w(a5_address(kPlayerAttackSlots), obj::y_pixel, obj_w(g, obj::y_pixel));
            frame();
            ++n;
        }
        attack_clear();
        ASSERT_EQ(obj_b(g, obj::routine), 4);
        EXPECT_FALSE(held_by(p, g));
        EXPECT_EQ(obj_b(p, obj::routine), 2) << "in play again";
        EXPECT_EQ(obj_l(p, 88), 0u);
        EXPECT_EQ(obj_l(g, target), 0u);
        EXPECT_EQ(obj_b(g, obj::flip), 32) << "facing the striker on its right";
        EXPECT_EQ(obj_ws(g, obj::vx), -768 + 32) << "away from him, its first frame moved";
        EXPECT_EQ(obj_ws(g, obj::ax), 32);
        if (!defeat) {
            for (int i = 0; i < 60 && obj_b(g, obj::routine) == 4; ++i) frame();
            EXPECT_EQ(obj_b(g, obj::routine), 2);
            EXPECT_EQ(obj_b(g, obj::sub_state), 0);
            EXPECT_EQ(obj_w(g, obj::vx), 0);
        }
        (void)striker;
    }
}

// The defeat: a random drop, the report of the striker (0x17), the
// spawner's defeat count; the fall bounces once, the body sinks out of the
// play field and its removal lowers the spawner's live count once (never
// below 0).
TEST_F(SwoopGrabber, TheDefeatReportsFallsBouncesOnceAndLowersTheSpawnersCount) {
    for (uint16_t alive : {2, 0}) {
        SCOPED_TRACE(alive);
        obj_pools_init_all();
        score_award_queue_reset();
        camera_at(kCamera);
        player_in_play(2, static_cast<int16_t>(kCamera + 100), 80);
        const uint32_t d = wave_controller(alive);
        const uint32_t g = hovering(200, 20, 80);
        obj_set_b(g, 54, 1);
        obj_set_l(g, owner, d);
        frame();
        for (int i = 0; i < 8 && obj_b(g, obj::routine) == 2; ++i) {
            attack_at(obj_ws(g, obj::x_pixel), 80, 1, 50, 2);
            obj_set_w(a5_address(kPlayerAttackSlots), obj::y_pixel, obj_w(g, obj::y_pixel));
            frame();
        }
        attack_clear();
        ASSERT_EQ(obj_b(g, obj::routine), 4);
        EXPECT_EQ(obj_b(g, obj::sub_state3), 4);
        EXPECT_EQ(ring(kAwardRing), std::vector<uint16_t>{0x0217});
        EXPECT_EQ(obj_w(d, wave::defeated), 1);
        int bounces = 0;
        for (int i = 0; i < 600 && obj_b(g, obj::active) != 0; ++i) {
            const uint8_t shadow = obj_b(g, obj::shadow);
            frame();
            if (obj_b(g, obj::active) != 0 && shadow != 0 && obj_b(g, obj::shadow) == 0) {
                ++bounces;
                EXPECT_EQ(obj_ws(g, obj::vy), 256);
            }
        }
        EXPECT_EQ(obj_b(g, obj::active), 0);
        EXPECT_EQ(bounces, 1);
        EXPECT_EQ(obj_w(d, wave::alive), alive == 0 ? 0 : alive - 1);
        EXPECT_EQ(obj_w(d, wave::defeated), 1);
    }
}

// A capture blow (kinds 4 and 5) holds the grabber 16 frames whatever its
// vitality, then leaves an item of kind 0 or 3 (no random drop) and frees
// it; the report names the striker by the hit word's bits 8-9 only, as
// every report does (the hit word's other bits stay out of it).
TEST_F(SwoopGrabber, ACaptureBlowTurnsItIntoAnItemWithTheStrikersReport) {
    for (uint8_t kind : {4, 5}) {
        SCOPED_TRACE(int(kind));
        obj_pools_init_all();
        score_award_queue_reset();
        camera_at(kCamera);
        player_in_play(1, static_cast<int16_t>(kCamera + 100), 80);
        const uint32_t d = wave_controller(1);
        const uint32_t g = hovering(200, 20, 80);
        obj_set_b(g, 54, 1);
        obj_set_l(g, owner, d);
        obj_set_w(g, obj::vitality, 500);
        int frame_of_hit = -1;
        for (int i = 0; i < 8 && frame_of_hit < 0; ++i) {
            attack_at(obj_ws(g, obj::x_pixel), 80, 6, 1, 1, kind);
            obj_set_w(a5_address(kPlayerAttackSlots), obj::y_pixel, obj_w(g, obj::y_pixel));
            frame();
            if (obj_b(g, obj::routine) == 4) frame_of_hit = i;
        }
        attack_clear();
        ASSERT_GE(frame_of_hit, 0);
        const uint16_t hit = obj_w(g, obj::hit_result);
        EXPECT_NE(hit & 0x20, 0) << "struck by an attack";
        EXPECT_EQ(obj_w(g, timer), 15);
        const int16_t x = obj_ws(g, obj::x_pixel);
        frames(15);
        EXPECT_EQ(obj_b(g, obj::active), 1) << "held";
        EXPECT_EQ(obj_ws(g, obj::x_pixel), x);
        frame();
        EXPECT_EQ(obj_b(g, obj::active), 0);
        const uint32_t item = a5_address(kListGSlots + 9 * kObjectBytes);
        EXPECT_EQ(obj_b(item, obj::active), 1);
        EXPECT_EQ(obj_b(item, 54), kind == 4 ? 0 : 3);
        EXPECT_EQ(ring(kAwardRing), std::vector<uint16_t>{0x0104});
        EXPECT_EQ(obj_w(d, wave::defeated), 1);
        EXPECT_EQ(obj_w(d, wave::alive), 0);
    }
}

// Two hits less than 120 flight frames apart make one shower of three
// debris pieces; one 120 or more apart makes a second.
TEST_F(SwoopGrabber, TwoHitsWithin120FlightFramesMakeOneDebrisShower) {
    camera_at(kCamera);
    player_in_play(0, static_cast<int16_t>(kCamera + 100), 80);
    const uint32_t g = hovering(200, 20, 80);
    obj_set_w(g, obj::vitality, 100);
    auto hit_once = [g] {
        for (int i = 0; i < 8 && obj_b(g, obj::routine) == 2; ++i) {
            attack_at(obj_ws(g, obj::x_pixel), obj_ws(g, obj::z_pixel), 1, 1, 0);
            obj_set_w(a5_address(kPlayerAttackSlots), obj::y_pixel, obj_w(g, obj::y_pixel));
            frame();
        }
        attack_clear();
        for (int i = 0; i < 100 && obj_b(g, obj::routine) == 4; ++i) frame();
    };
    hit_once();
    EXPECT_EQ(list_f_of_type(72).size(), 3u);
    EXPECT_GT(obj_b(g, debris_wait), 0);
    obj_set_w(g, obj::y_pixel, 20);
    hit_once();
    EXPECT_LE(list_f_of_type(72).size(), 3u) << "no second shower";
    obj_set_b(g, debris_wait, 0);
    obj_set_w(g, obj::y_pixel, 20);
    const size_t before = list_f_of_type(72).size();
    hit_once();
    EXPECT_EQ(list_f_of_type(72).size(), before + 3);
}

// The chase takes the eligible player with the most vitality (the first of
// equals), passing over players claimed in this frame; a chase whose target
// another chaser claimed first in the frame is abandoned.
TEST_F(SwoopGrabber, TheChaseTakesTheStrongestUnclaimedPlayerAndYieldsAClaimedOne) {
    struct Case {
        int16_t v1, v2, v3;
        bool claim1;
        int chosen;
    } cases[] = {{50, 80, 60, false, 1}, {80, 80, 80, false, 0}, {90, 80, 80, true, 1}, {10, 10, 30, false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        obj_pools_init_all();
        players_out();
        camera_at(kCamera);
        const uint32_t p[3] = {player_in_play(0, kCamera + 100, 80), player_in_play(1, kCamera + 150, 80),
                               player_in_play(2, kCamera + 250, 80)};
        obj_set_w(p[0], obj::vitality, static_cast<uint16_t>(c.v1));
        obj_set_w(p[1], obj::vitality, static_cast<uint16_t>(c.v2));
        obj_set_w(p[2], obj::vitality, static_cast<uint16_t>(c.v3));
        const uint32_t g = hovering(200, 100, 80);
        obj_set_b(g, obj::sub_state, 4);
        if (c.claim1) obj_set_b(p[0], kPlayerClaim, 1);
        frame();
        EXPECT_EQ(obj_l(g, target), p[c.chosen]);
        EXPECT_EQ(obj_b(p[c.chosen], kPlayerClaim), 1) << "claimed";
        EXPECT_EQ(obj_w(g, timer), 479);
    }
    // Two chasers after one player: the second in the frame gives up.
    obj_pools_init_all();
    players_out();
    camera_at(kCamera);
    player_in_play(0, kCamera + 100, 80);
    const uint32_t a = hovering(200, 100, 80), b = hovering(220, 100, 80);
    for (uint32_t g : {a, b}) obj_set_b(g, obj::sub_state, 4);
    play_frames(1);
    play_frames(1);
    const int chasing = (obj_b(a, obj::sub_state) == 4) + (obj_b(b, obj::sub_state) == 4);
    EXPECT_EQ(chasing, 1);
}

// From camera X 1392 on, a grabber of the wave controller chases no more
// and leaves the screen the way it faces, to its removal.
TEST_F(SwoopGrabber, PastCamera1392ItLeavesTheScreen) {
    camera_at(1392);
    player_in_play(0, 1500, 80);
    const uint32_t d = wave_controller(1);
    const uint32_t g = spawn_a(kType, 1, 1392 + 200, 80);
    obj_set_l(g, owner, d);
    obj_set_w(g, obj::y_pixel, 100);
    obj_set_b(g, obj::routine, 2);
    obj_set_b(g, obj::sub_state, 4);
    frame();
    EXPECT_EQ(obj_b(g, obj::sub_state), 0) << "the chase abandoned";
    for (int i = 0; i < 400 && obj_b(g, obj::active) != 0; ++i) frame();
    EXPECT_EQ(obj_b(g, obj::active), 0);
    EXPECT_EQ(obj_w(d, wave::alive), 0);
}

// `spawn_a_type88`: the passing form from the lower half, else the upper,
// with the caller's facing and the caller as its rider; with both halves
// full the carry is set and nothing is made. The form rises, then glides
// level while its rider (a type-100 object in its start-up) rides, then
// climbs away and is freed off the screen. The rider here is a list-D slot
// with the rider's type word, so that only the form runs.
TEST_F(SwoopGrabber, ThePassingFormCarriesItsRiderAndClimbsAwayWhenItJumpsOff) {
    camera_at(kCamera);
    obj_alloc_d_low();
    const uint32_t rider = M68kRegs.A1;
    obj_set_b(rider, obj::active, 1);
    obj_set_w(rider, obj::type, kRiderType);
    obj_set_b(rider, obj::flip, 0x20);
    place(rider, kCamera + 10, 150, 100);
    M68kRegs.A0 = rider;
    m68k_set_low_w(M68kRegs.D0, kCamera + 10);
    m68k_set_low_w(M68kRegs.D1, 150);
    m68k_set_low_w(M68kRegs.D2, 100);
    spawn_a_type88();
    ASSERT_EQ(M68kRegs.C, 0);
    EXPECT_EQ(M68kRegs.A0, rider);
    const uint32_t form = M68kRegs.A1;
    EXPECT_EQ(obj_w(form, obj::type), kType);
    EXPECT_EQ(obj_b(form, obj::routine), 0);
    EXPECT_EQ(obj_b(form, obj::sub_state), 4);
    EXPECT_EQ(obj_l(form, owner), rider);
    EXPECT_EQ(obj_b(form, obj::flip), 0x20);
    EXPECT_EQ(obj_b(form, obj::pool_half), 0);
    EXPECT_EQ(obj_ws(form, obj::y_pixel), 150);
    frame();
    EXPECT_EQ(obj_ws(form, obj::vx), 640);
    EXPECT_EQ(obj_ws(form, obj::vy), -768 + 32);
    EXPECT_EQ(obj_b(form, obj::hit_flags), 0);
    frames(30);
    EXPECT_EQ(obj_ws(form, obj::vy), 0) << "level once its climb speed turned";
    EXPECT_EQ(obj_ws(form, obj::ay), 0);
    const int16_t level = obj_ws(form, obj::y_pixel);
    frames(20);
    EXPECT_EQ(obj_ws(form, obj::y_pixel), level);
    EXPECT_EQ(obj_ws(form, obj::z_pixel), 101);
    obj_set_b(rider, obj::routine, 2);  // the rider has jumped off
    frame();
    EXPECT_EQ(obj_ws(form, obj::ay), 32);
    int16_t highest = level;
    for (int i = 0; i < 300 && obj_b(form, obj::active) != 0; ++i) {
        frame();
        if (obj_b(form, obj::active) != 0 && obj_ws(form, obj::y_pixel) > highest) highest = obj_ws(form, obj::y_pixel);
    }
    EXPECT_EQ(obj_b(form, obj::active), 0);
    EXPECT_GT(highest, level + 100) << "it climbed away";

    // Both halves full: nothing made, the carry set.
    obj_pools_init_all();
    const std::vector<uint32_t> taken = list_a_fill();
    M68kRegs.A0 = rider;
    M68kRegs.A1 = 0x1234;
    spawn_a_type88();
    EXPECT_NE(M68kRegs.C, 0);
    EXPECT_EQ(M68kRegs.A1, 0x1234u);
    for (uint32_t o : taken) EXPECT_EQ(obj_b(o, obj::active), 0);
}

}  // namespace
}  // namespace tallowmere_test
