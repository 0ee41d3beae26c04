// The striding boss (list-A type 132) and its attached striker (type 84):
// the set-up by role with the gauge and the boss bytes, the striker 48
// above it and its reach test's edges, the strike and the freeze after a
// contact, the extra strikes by difficulty, a reused parent slot, the
// drop-off and the hops that never read the parent again, the choice by
// distance and depth, a hit that only flashes, the defeat walk, leap, burst
// and removal, and a copy's count.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/tallowmere/program/bosses/attached_striker84.h"
#include "games/tallowmere/program/bosses/striding_boss132.h"
#include "games/tallowmere/program/objects/player_records.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/stage/go_prompt.h"
#include "games/tallowmere/program/stage/stage_clear_bonus.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "games/tallowmere/program/stage_objects/stage_object_common.h"
#include "games/tallowmere/tests/enemies/enemies_fixture.h"
#include "games/tallowmere/tests/enemies/list_scan.h"

namespace tallowmere_test {
namespace {

using namespace strider132;

constexpr uint16_t kCamera = 1000;

class StridingBoss : public EnemiesTest {
protected:
    void SetUp() override {
        EnemiesTest::SetUp();
        step_ = g_vitality_bar_step;
        cells_ = g_vitality_bar_cells;
        a5_ww(kCameraX, kCamera);
    }
    void TearDown() override {
        g_vitality_bar_step = step_;
        g_vitality_bar_cells = cells_;
        EnemiesTest::TearDown();
    }

public:
    // A boss of `role` after its set-up frame, held in a long wait.
    static uint32_t boss_waiting(uint8_t role, int16_t x, int16_t z) {
        const uint32_t b = EnemiesTest::spawn_a(kType, role, static_cast<int16_t>(kCamera + x), z);
        EnemiesTest::frame();
        hold(b);
        return b;
    }
    static void hold(uint32_t b) {
        obj_set_b(b, obj::sub_state, 2);
        obj_set_w(b, timer, 30000);
    }
    static uint32_t striker_of(uint32_t b) {
        const std::vector<uint32_t> s = list_a_of_type(striker84::kType);
        for (uint32_t o : s)
            if (obj_l(o, striker84::parent) == b) return o;
        return 0;
    }

private:
    uint16_t step_ = 0, cells_ = 0;
};

TEST_F(StridingBoss, TheBossOwnsTheGaugeAndTheBossBytesItsCopiesDoNot) {
    for (uint8_t r : {0, 1}) {
        SCOPED_TRACE(int(r));
        obj_pools_init_all();
        a5_wb(kCameraMode, 0);
        a5_wb(kBossFight, 0);
        g_vitality_bar_step = 0;
        sound_ring_reset();
        a5_ww(kDifficultyWord, 0);
        player_in_play(0, kCamera + 100, 80);
        const uint32_t b = spawn_a(kType, r, kCamera + 200, 80);
        frame();
        EXPECT_EQ(obj_b(b, obj::routine), 2);
        EXPECT_EQ(obj_ws(b, obj::vitality), r == 0 ? 480 : 120);
        EXPECT_EQ(a5_b(kCameraMode), r == 0 ? 1 : 0) << "the boss-present byte";
        EXPECT_EQ(a5_b(kBossFight), r == 0 ? 1 : 0);
        EXPECT_EQ(g_vitality_bar_step, r == 0 ? 60 : 0);
        EXPECT_EQ(count_of(ring(kSoundRing), 6), r == 0 ? 1 : 0);
        const uint32_t s = striker_of(b);
        ASSERT_NE(s, 0u);
        EXPECT_EQ(obj_b(s, obj::pool_half), 1);
        EXPECT_EQ(obj_w(s, striker84::parent_type), kType);
    }
    // With the upper half full there is no striker; the boss is made anyway.
    obj_pools_init_all();
    for (;;) {
        obj_alloc_a_high();
        if (M68kRegs.C != 0) break;
    }
    const uint32_t b = spawn_a(kType, 1, kCamera + 200, 80);
    frame();
    EXPECT_EQ(obj_b(b, obj::routine), 2);
    EXPECT_EQ(striker_of(b), 0u);
}

// The striker sits at the boss's X and depth, 48 above it, and links itself
// into the boss's drawing (+53 = 4, +56 = the striker).
TEST_F(StridingBoss, ItsStrikerSits48AboveIt) {
    const uint32_t b = boss_waiting(1, 200, 80);
    obj_set_w(b, obj::y_pixel, 10);
    frames(2);
    const uint32_t s = striker_of(b);
    ASSERT_NE(s, 0u);
    EXPECT_EQ(obj_w(s, obj::x_pixel), obj_w(b, obj::x_pixel));
    EXPECT_EQ(obj_ws(s, obj::y_pixel), 10 + 48);
    EXPECT_EQ(obj_w(s, obj::z_pixel), obj_w(b, obj::z_pixel));
    EXPECT_EQ(obj_b(b, obj::draw_link), 4);
    EXPECT_EQ(obj_l(b, obj::linked), s);
    EXPECT_EQ(obj_b(s, obj::hit_flags), 0) << "player attacks never test it";
}

// The reach test, on the striker's quarter frames: depth within 8, X within
// 32 of the point 64 to the boss's facing side, Y 16 to 48 below the
// striker's, bounds included; player 1 first.
TEST_F(StridingBoss, TheStrikersReachTestsEdges) {
    struct Case {
        int16_t dx, dy, dz;  // from the reach point and the striker
        uint8_t facing;
        bool strikes;
    } cases[] = {
        {0, -32, 0, 0, true},   {32, -32, 0, 0, true},   {-32, -32, 0, 0, true},   {33, -32, 0, 0, false},
        {-33, -32, 0, 0, false}, {0, -16, 0, 0, true},   {0, -15, 0, 0, false},    {0, -48, 0, 0, true},
        {0, -49, 0, 0, false},  {0, -32, 8, 0, true},    {0, -32, -8, 0, true},    {0, -32, 9, 0, false},
        {0, -32, 0, 32, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << " " << c.dy << " " << c.dz << " " << int(c.facing));
        obj_pools_init_all();
        players_out();
        sound_ring_reset();
        a5_ww(kDifficultyWord, 0);
        player_in_play(1, kCamera, 20);  // far away: the boss's target
        const uint32_t b = boss_waiting(1, 200, 80);
        obj_set_b(b, obj::flip, c.facing);
        frame();
        const uint32_t s = striker_of(b);
        ASSERT_NE(s, 0u);
        const int16_t point = static_cast<int16_t>(obj_ws(s, obj::x_pixel) + (c.facing != 0 ? 64 : -64));
        const uint32_t p = player_in_play(0, static_cast<int16_t>(point + c.dx), static_cast<int16_t>(80 + c.dz));
        obj_set_w(p, obj::y_pixel, static_cast<uint16_t>(obj_ws(s, obj::y_pixel) + c.dy));
        frames(4);
        EXPECT_EQ(obj_b(s, obj::sub_state), c.strikes ? 2 : 0);
        if (c.strikes) {
            EXPECT_EQ(obj_b(s, obj::hit_flags), 4);
            EXPECT_EQ(obj_ws(s, obj::attack), 38);
            EXPECT_EQ(count_of(ring(kSoundRing), 67), 1);
        }
    }
}

// A strike that touches a player hurts him once and holds the striker 48
// frames, its hit box off until the next strike.
TEST_F(StridingBoss, AContactFreezesTheStrikerFor48Frames) {
    a5_ww(kDifficultyWord, 0);
    player_in_play(1, kCamera, 20);
    const uint32_t b = boss_waiting(1, 200, 80);
    frame();
    const uint32_t s = striker_of(b);
    ASSERT_NE(s, 0u);
    const uint32_t p = player_in_play(0, static_cast<int16_t>(obj_ws(s, obj::x_pixel) - 48), 80);
    obj_set_w(p, obj::y_pixel, static_cast<uint16_t>(obj_ws(s, obj::y_pixel) - 32));
    int n = 0;
    while (obj_b(s, striker84::hold) == 0 && n < 60) {
        frame();
        obj_set_b(p, obj::routine, 2);  // his own reaction is not played here
        ++n;
    }
    ASSERT_EQ(obj_b(s, striker84::hold), 48);
    EXPECT_EQ(obj_b(s, obj::hit_flags), 0);
    EXPECT_EQ(obj_w(s, obj::attack), 0);
    const int16_t hurt = obj_ws(p, obj::vitality);
    EXPECT_LT(hurt, 100);
    const uint32_t frame_record = obj_l(s, obj::anim_pos);
    frames(47);
    EXPECT_EQ(obj_b(s, striker84::hold), 1);
    EXPECT_EQ(obj_l(s, obj::anim_pos), frame_record) << "held still";
    EXPECT_EQ(obj_ws(p, obj::vitality), hurt) << "hurt once";
}

// The extra strikes: none at difficulty 0 and 1; at 14 and 15 one for the
// random values 8-15. After the last strike it waits 8 to 39 frames.
TEST_F(StridingBoss, ExtraStrikesByDifficultyAndTheWaitAfterTheLast) {
    EXPECT_EQ(striker84::kExtraStrikes[0], (std::array<uint8_t, 16>{}));
    for (int column = 0; column < 16; ++column) {
        EXPECT_EQ(striker84::kExtraStrikes[7][static_cast<size_t>(column)], column >= 8 ? 1 : 0);
        EXPECT_EQ(striker84::kExtraStrikes[1][static_cast<size_t>(column)], column == 15 ? 1 : 0);
        EXPECT_EQ(striker84::kExtraStrikes[4][static_cast<size_t>(column)], column >= 12 ? 1 : 0);
    }
    for (uint16_t difficulty : {0, 15}) {
        SCOPED_TRACE(difficulty);
        obj_pools_init_all();
        players_out();
        a5_ww(kDifficultyWord, difficulty);
        player_in_play(1, kCamera, 20);
        const uint32_t b = boss_waiting(1, 200, 80);
        frame();
        const uint32_t s = striker_of(b);
        const uint32_t p = player_in_play(0, static_cast<int16_t>(obj_ws(s, obj::x_pixel) - 64), 84);
        obj_set_w(p, obj::y_pixel, static_cast<uint16_t>(obj_ws(s, obj::y_pixel) - 40));
        obj_set_w(p, obj::hitbox, 0);  // in reach, never touched
        a5_ww(0x8F16, 0x000F);
        for (int i = 0; i < 8 && obj_b(s, obj::sub_state) == 0; ++i) frame();
        ASSERT_EQ(obj_b(s, obj::sub_state), 2);
        EXPECT_EQ(obj_b(s, striker84::extra), difficulty == 15 ? 1 : 0);
        obj_set_b(p, obj::active, 0);
        int strikes_ended = 0;
        for (int i = 0; i < 200 && obj_b(s, obj::sub_state) == 2; ++i) {
            const uint8_t before = obj_b(s, striker84::extra);
            frame();
            strikes_ended += obj_b(s, striker84::extra) < before;
        }
        EXPECT_EQ(strikes_ended, difficulty == 15 ? 1 : 0);
        EXPECT_EQ(obj_b(s, obj::sub_state), 0);
        EXPECT_GE(obj_b(s, striker84::wait), 8);
        EXPECT_LE(obj_b(s, striker84::wait), 39);
    }
}

// A parent slot freed and taken by an object of another type frees the
// striker on its next frame, the new occupant active or not.
TEST_F(StridingBoss, AParentSlotReusedByAnotherTypeFreesTheStriker) {
    player_in_play(0, kCamera + 100, 20);
    const uint32_t b = boss_waiting(1, 200, 80);
    const uint32_t s = striker_of(b);
    ASSERT_NE(s, 0u);
    M68kRegs.A0 = b;
    obj_free_a();
    obj_alloc_a_low();
    ASSERT_EQ(M68kRegs.A1, b);
    obj_set_b(b, obj::active, 1);
    obj_set_w(b, obj::type, 200);  // a type the runner's stand-in frees: after the striker's turn
    frame();
    EXPECT_EQ(obj_b(s, obj::active), 0);
}

// The parent entering its defeat makes the striker drop off in that frame,
// moving toward +X with the facing byte 0; from then on +96 is its landing
// wait (20 frames after each landing) and the parent is never read again:
// its slot may hold anything.
TEST_F(StridingBoss, TheDropOffNeverReadsTheParentAgain) {
    players_out();
    player_in_play(0, kCamera + 100, 20);
    const uint32_t b = boss_waiting(1, 200, 80);
    const uint32_t s = striker_of(b);
    ASSERT_NE(s, 0u);
    obj_set_b(b, obj::flip, 0);
    obj_set_b(b, obj::routine, 4);
    obj_set_b(b, obj::sub_state3, 2);
    frame();
    EXPECT_EQ(obj_b(s, obj::routine), 4);
    EXPECT_EQ(obj_ws(s, obj::vx), 384);
    EXPECT_EQ(obj_w(s, striker84::landing_wait), 0);
    EXPECT_NE(obj_l(s, striker84::parent), b) << "its low half is the landing wait";
    // The parent's slot now holds some other object, then garbage.
    M68kRegs.A0 = b;
    obj_free_a();
    std::memset(a5_ptr(static_cast<uint16_t>(b - a5_address(0))), 0x5A, kObjectBytes);
    obj_set_b(b, obj::active, 0);
    bool landed = false;
    for (int i = 0; i < 400 && obj_b(s, obj::active) != 0; ++i) {
        frame();
        if (obj_w(s, striker84::landing_wait) == 20) landed = true;
    }
    EXPECT_TRUE(landed);
    EXPECT_EQ(obj_b(s, obj::active), 0) << "off the screen at last";
}

// The choice: the distance part (0, 48, 96 at 96 and 160), the depth part
// (16 when the player's depth + 8 is beyond its own, 16 more when his depth
// - 8 is), four random bits; the record gives the sub-state and the timer.
TEST_F(StridingBoss, TheChoiceReadsTheRowOfTheDistanceAndDepth) {
    struct Case {
        int16_t dx, dz;
        uint16_t random;
        uint8_t move;
    } cases[] = {
        {95, 0, 0, 2},   {96, 0, 2, 4},   {159, 0, 15, 10}, {160, 0, 15, 10}, {160, 0, 0, 6},
        {-50, -8, 0, 3}, {-50, -7, 9, 4}, {-50, 9, 14, 11}, {-200, 9, 5, 1},  {-200, -8, 10, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << " " << c.dz << " " << c.random);
        obj_pools_init_all();
        players_out();
        a5_ww(0x8116, 1);  // with word A5+0x8F16 = 0: the nearest player
        a5_ww(0x8F16, 0);
        player_in_play(0, static_cast<int16_t>(kCamera + 200 + c.dx), static_cast<int16_t>(80 + c.dz));
        const uint32_t b = spawn_a(kType, 1, kCamera + 200, 80);
        a5_ww(0x8F18, c.random);
        frame();
        EXPECT_EQ(obj_b(b, move) & 15, c.move);
        EXPECT_EQ(obj_b(b, move) & 0x80, c.dx > 0 ? 0x80 : 0);
        EXPECT_EQ(obj_b(b, obj::flip), c.dx > 0 ? 32 : 0);
    }
    // No player: it shows its standing frame and chooses nothing.
    obj_pools_init_all();
    players_out();
    const uint32_t b = spawn_a(kType, 1, kCamera + 200, 80);
    frames(20);
    EXPECT_EQ(obj_b(b, obj::sub_state), 0);
    EXPECT_EQ(obj_b(b, move), 0);
}

// A hit that leaves vitality flashes it for 3 frames; it stays in routine 2.
TEST_F(StridingBoss, AHitThatLeavesVitalityOnlyFlashes) {
    player_in_play(0, kCamera + 100, 80);
    const uint32_t b = boss_waiting(1, 200, 80);
    const int16_t before = obj_ws(b, obj::vitality);
    for (int i = 0; i < 8 && obj_ws(b, obj::vitality) == before; ++i) {
        attack_at(obj_ws(b, obj::x_pixel), 80, 1, 5, 0);
        frame();
    }
    attack_clear();
    EXPECT_EQ(obj_ws(b, obj::vitality), before - 5);
    EXPECT_EQ(obj_b(b, obj::routine), 2);
    EXPECT_EQ(obj_b(b, obj::draw_flags), 3);
    EXPECT_EQ(obj_b(b, flash), 2);
    frames(2);
    EXPECT_EQ(obj_b(b, obj::draw_flags), 3);
    frame();
    EXPECT_EQ(obj_b(b, obj::draw_flags), 2);
}

// The defeat: the boss-defeated byte; a walk back to camera X + 336 (facing
// clear), a leap, the landing with eight pieces, the crate dropped with
// content 4, the blinking, the removal that clears the boss-present byte.
TEST_F(StridingBoss, TheDefeatStaggersLeapsLandsBurstsAndClearsTheBossPresentByte) {
    a5_wb(kTimerFreeze, 0);
    player_in_play(0, kCamera + 100, 80);
    const uint32_t b = boss_waiting(0, 200, 80);
    ASSERT_EQ(a5_b(kCameraMode), 1);
    obj_set_w(b, obj::vitality, 1);
    for (uint32_t k = 0; k < 16; ++k) m68k_write_w(image_address(kBonusCyclePalette + 2 * k), 0);
    // The stage-clear panel keeps a word on the task's stack (the fixture
    // puts the registers back).
    alignas(16) static uint8_t stack[256];
    M68kRegs.A7 = m68k_address(stack + sizeof stack);
    for (int i = 0; i < 8 && obj_b(b, obj::routine) == 2; ++i) {
        attack_at(obj_ws(b, obj::x_pixel), 80, 1, 5, 0);
        frame();
    }
    attack_clear();
    ASSERT_EQ(obj_b(b, obj::routine), 4);
    EXPECT_EQ(a5_b(kTimerFreeze), 1);
    EXPECT_EQ(obj_b(b, obj::direction), 2);
    int walked = 0;
    while (obj_b(b, obj::sub_state3) == 2 && walked < 1000) frame(), ++walked;
    ASSERT_EQ(obj_b(b, obj::sub_state3), 4);
    EXPECT_GE(obj_ws(b, obj::x_pixel), kCamera + 336);
    int flight = 0;
    while (obj_l(b, obj::vy) != 0 && flight < 200) frame(), ++flight;
    EXPECT_GT(flight, 40) << "a leap";
    EXPECT_EQ(m68k_read_w(image_address(kBonusCyclePalette)) & 0x0FFF, 0x100) << "the panel runs once";
    EXPECT_EQ(list_f_of_type(24).size(), 8u);
    std::vector<uint32_t> crates;
    for (int i = 0; i < 20; ++i) {
        const uint32_t d = a5_address(static_cast<uint16_t>(kListDSlots + i * kObjectBytes));
        if (obj_b(d, obj::active) != 0 && obj_w(d, obj::type) == 32) crates.push_back(d);
    }
    ASSERT_EQ(crates.size(), 1u);
    EXPECT_EQ(obj_w(crates[0], 72), 4);
    for (int i = 0; i < 200 && obj_b(b, obj::active) != 0; ++i) frame();
    EXPECT_EQ(obj_b(b, obj::active), 0);
    EXPECT_EQ(a5_b(kCameraMode), 0);
}

// A copy's removal lowers the count of the object that placed it, not below
// 0, and leaves an inactive one alone; it never touches the boss bytes.
TEST_F(StridingBoss, ACopysRemovalLowersItsPlacersCount) {
    struct Case {
        uint16_t count;
        uint8_t active;
        uint16_t left;
    } cases[] = {{3, 1, 2}, {0, 1, 0}, {3, 0, 3}};
    for (const Case& c : cases) {
        obj_pools_init_all();
        a5_wb(kCameraMode, 1);
        obj_alloc_d_low();
        const uint32_t placer = M68kRegs.A1;
        obj_set_b(placer, obj::active, c.active);
        obj_set_w(placer, 92, c.count);
        const uint32_t b = spawn_a(kType, 1, kCamera + 200, 80);
        obj_set_l(b, strider132::placer, placer);
        obj_set_b(b, obj::routine, 6);
        frame();
        EXPECT_EQ(obj_b(b, obj::active), 0);
        EXPECT_EQ(obj_w(placer, 92), c.left);
        EXPECT_EQ(a5_b(kCameraMode), 1);
    }
}

}  // namespace
}  // namespace tallowmere_test
