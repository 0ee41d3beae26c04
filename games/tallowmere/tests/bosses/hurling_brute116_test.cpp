// The hurling brute (list-A type 116) and spawn_a_type120(_pair): the
// entrance with its rider and effect (and with lists B and F full: no stale
// object named), the choice by distance and depth and the rush back in from
// off the view, the rush's seize of its target, 16 frames of carry, 24 of
// hold and the throw, the crash-down's fall speeds (targets outside the view
// clamped), the flinch and the counter-attack after the third, the defeat
// with its drop, items, smoke and the rider's ending (list F full: no wait),
// the spawners.
#include <gtest/gtest.h>

#include <vector>

#include "games/tallowmere/program/bosses/hurling_brute116.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "games/tallowmere/tests/bosses/late_boss_fixture.h"

namespace tallowmere_test {
namespace {

using namespace brute116;

constexpr uint16_t kCamera = 1000;

class HurlingBrute : public LateBossTest {
protected:
    HurlingBrute() : LateBossTest(kCamera) {}

public:
    // A brute through its entrance, standing in routine 2 with a long pause.
    static uint32_t brute_standing(int16_t x) {
        const uint32_t b = spawn_a(kType, 0, x, 0);
        for (int i = 0; i < 400 && obj_b(b, obj::routine) != 2; ++i) frame_all();
        EXPECT_EQ(obj_b(b, obj::routine), 2);
        pause_long(b);
        return b;
    }
    // A pause of 250 frames (as its first step leaves it: hit flags 3).
    static void pause_long(uint32_t b) {
        obj_set_b(b, obj::hit_flags, 3);
        obj_set_b(b, obj::hit_reaction, 0);
        obj_set_b(b, action, brute116::kPause);
        obj_set_b(b, step, 2);
        obj_set_b(b, timer, 250);
    }
};

TEST_F(HurlingBrute, ItComesDownCarryingItsRiderAndLands) {
    player_in_play(0, kCamera + 100, 120);
    const uint32_t b = spawn_a(kType, 0, kCamera + 320, 0);
    frame_all();
    EXPECT_EQ(obj_b(b, step), 2);
    EXPECT_EQ(a5_b(kCameraMode), 1);
    EXPECT_EQ(obj_ws(b, obj::vitality), kVitalityTable[kVitality * 24]);
    EXPECT_EQ(g_vitality_bar_step, kVitalityTable[kVitality * 24] / 8);
    EXPECT_EQ(count_of(ring(kSoundRing), 8), 1);
    const uint32_t e = obj_l(b, effect), r = obj_l(b, rider);
    ASSERT_EQ(list_b_of_type(kEffectType), std::vector<uint32_t>{e});
    ASSERT_EQ(list_f_of_type(kRiderType), std::vector<uint32_t>{r});
    EXPECT_EQ(obj_l(e, 112), b);
    EXPECT_EQ(obj_l(r, 112), b);
    int f = 0;
    while (obj_ws(b, obj::y_pixel) > 56 && f < 200) frame_all(), ++f;
    frame_all();
    EXPECT_EQ(obj_b(r, obj::sub_state), 4) << "the rider jumped off (2) and falls";
    while (obj_b(b, step) != 6 && f < 400) frame_all(), ++f;
    EXPECT_EQ(obj_b(b, step), 6) << "landed";
    EXPECT_EQ(obj_ws(b, obj::y_pixel), 0);
    EXPECT_EQ(obj_b(b, obj::shadow), 0);
    EXPECT_EQ(obj_b(e, obj::active), 0) << "the effect ended";
    frames_all(16);
    EXPECT_EQ(obj_b(b, obj::routine), 2);
    EXPECT_EQ(obj_l(b, target), a5_address(kPlayerRecord1));
}

// With lists B and F full the effect and the rider are not made and their
// fields name nothing: an object left in the effect's field from before is
// never touched, and the entrance ends as ever.
TEST_F(HurlingBrute, WithListsBAndFFullTheEntranceNamesNoStaleObject) {
    player_in_play(0, kCamera + 100, 120);
    obj_alloc_b();
    const uint32_t decoy = M68kRegs.A1;
    obj_set_b(decoy, obj::active, 1);
    obj_set_w(decoy, obj::type, kEffectType);
    obj_set_b(decoy, obj::routine, 2);
    const uint32_t b = spawn_a(kType, 0, kCamera + 320, 0);
    obj_set_l(decoy, 112, b);
    obj_set_l(b, effect, decoy);
    obj_set_l(b, rider, decoy);
    pool_fill(obj_alloc_b);
    const std::vector<uint32_t> fs = pool_fill(obj_alloc_f);
    for (int i = 0; i < 400 && obj_b(b, obj::routine) != 2; ++i) {
        frame();  // list A only: the filled lists stay as they are
        a5_ww(kFrameCounter, static_cast<uint16_t>(a5_rw(kFrameCounter) + 1));
    }
    EXPECT_EQ(obj_b(b, obj::routine), 2);
    EXPECT_EQ(obj_l(b, effect), 0u);
    EXPECT_EQ(obj_l(b, rider), 0u);
    EXPECT_EQ(obj_b(decoy, obj::routine), 2);
    EXPECT_EQ(obj_b(decoy, 96), 0);
    EXPECT_EQ(obj_b(decoy, obj::sub_state), 0);
}

// The choice: the pair at the random word's low four bits of the sub-table
// of the x class (near 96, middle 144) and the depth class (level 16); a
// code below 8 walks for the timer in that direction, a higher one is action
// code - 7. A brute off the view comes back with the rush, on the target's
// depth line from the side it left.
TEST_F(HurlingBrute, TheChoiceTakesItsSubTableByDistanceAndDepth) {
    struct Case {
        int dx, dz;
        uint16_t random;
        uint8_t action, timer, direction;
    } cases[] = {
        {96, 0, 10, brute116::kSecondSwing, 0, 9},  {97, 0, 10, brute116::kFirstSwing, 0, 8}, {-97, 0, 9, brute116::kFirstSwing, 0, 8},
        {144, 0, 0, brute116::kWalk, 12, 1},        {145, 0, 3, brute116::kWalk, 32, 6},       {200, 17, 12, brute116::kWalk, 12, 6},
        {0, 16, 15, brute116::kLeap, 0, 12},        {0, -17, 0, brute116::kWalk, 12, 1},       {50, -17, 15, brute116::kHop, 0, 13},
    };
    const uint32_t p = player_in_play(0, kCamera + 100, 120);
    const uint32_t b = brute_standing(kCamera + 192);
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.dx << " " << k.dz);
        at(b, static_cast<int16_t>(kCamera + 192), 0, 120);
        at(p, static_cast<int16_t>(kCamera + 192 - k.dx), 0, static_cast<int16_t>(120 - k.dz));
        obj_set_b(b, action, brute116::kPause);
        obj_set_b(b, step, 2);
        obj_set_b(b, timer, 1);
        a5_ww(kRandom16, k.random);
        frame_all();
        EXPECT_EQ(obj_b(b, action), k.action);
        EXPECT_EQ(obj_b(b, obj::direction), k.direction);
        if (k.action == brute116::kWalk) {
            EXPECT_EQ(obj_b(b, timer), k.timer);
        }
        EXPECT_EQ(a5_rw(kRandom16), static_cast<uint16_t>(k.random + 9041));
        EXPECT_EQ(obj_b(b, obj::flip), k.dx >= 0 ? 0 : 0x20) << "facing its target";
    }
    // Off the view to the right: the rush from camera X + 448 on the
    // target's depth.
    at(b, static_cast<int16_t>(kCamera + 700), 0, 120);
    at(p, kCamera + 100, 0, 90);
    obj_set_b(b, action, brute116::kPause);
    obj_set_b(b, step, 2);
    obj_set_b(b, timer, 2);
    frame_all();
    frame_all();
    EXPECT_EQ(obj_b(b, action), brute116::kRush);
    EXPECT_EQ(obj_ws(b, obj::x_pixel), kCamera + 448);
    EXPECT_EQ(obj_ws(b, obj::z_pixel), 90);
}

// The rush seizes its target alone (another player in the way is passed
// over), carries him 80 ahead for 16 frames, holds him 64 ahead for 24 and
// throws him: routine 4, sub-state 12, struck away, thrown up and back.
TEST_F(HurlingBrute, TheRushSeizesItsTargetCarries16FramesHolds24AndThrows) {
    for (uint8_t cls : {1, 7}) {
        SCOPED_TRACE(int(cls));
        obj_pools_init_all();
        players_out();
        const uint32_t t = player_in_play(0, kCamera + 100, 120);
        const uint32_t other = player_in_play(1, kCamera + 120, 120);
        obj_set_b(t, 54, cls);
        obj_set_w(t, 68, 4);
        const uint32_t b = brute_standing(kCamera + 300);
        at(b, kCamera + 300, 0, 120);
        at(t, kCamera + 100, 0, 120);
        at(other, kCamera + 120, 0, 120);
        obj_set_l(b, target, t);
        obj_set_b(b, obj::flip, 0);
        obj_set_b(b, action, brute116::kRush);
        obj_set_b(b, step, 0);
        int f = 0;
        while (obj_b(b, seized) == 0 && f < 100) {
            obj_set_b(other, obj::routine, 2);
            frame_all(), ++f;
        }
        ASSERT_EQ(obj_b(b, seized), 1);
        EXPECT_EQ(obj_b(other, obj::routine), 2) << "not its target";
        EXPECT_EQ(obj_l(t, 88), b);
        EXPECT_EQ(obj_b(t, obj::routine), 4);
        EXPECT_EQ(obj_b(t, obj::sub_state), 4);
        EXPECT_EQ(obj_b(t, obj::sub_state2), 2);
        EXPECT_EQ(obj_ws(t, obj::vitality), 100 - (obj_ws(b, obj::attack) - 4));
        const int carry = cls == 1 ? 24 : 36, hold = cls == 1 ? 40 : 52;
        // The player is put ahead of the boss, which then moves on.
        for (int k = 1; k <= 16; ++k) {
            const int16_t bx = obj_ws(b, obj::x_pixel);
            frame_all();
            EXPECT_EQ(obj_ws(t, obj::x_pixel), bx - 80) << k;
            EXPECT_EQ(obj_ws(t, obj::y_pixel), obj_ws(b, obj::y_pixel) + carry) << k;
            EXPECT_EQ(obj_ws(t, obj::z_pixel), obj_ws(b, obj::z_pixel) - 1) << k;
        }
        for (int k = 1; k <= 24; ++k) {
            frame_all();
            EXPECT_EQ(obj_ws(t, obj::x_pixel), obj_ws(b, obj::x_pixel) - 64) << k;
            EXPECT_EQ(obj_ws(t, obj::y_pixel), obj_ws(b, obj::y_pixel) + hold) << k;
            EXPECT_EQ(obj_b(t, obj::sub_state), 4) << "still held";
        }
        frame_all();
        EXPECT_EQ(obj_b(t, obj::routine), 4);
        EXPECT_EQ(obj_b(t, obj::sub_state), 12);
        EXPECT_EQ(obj_b(t, obj::sub_state2), 0);
        EXPECT_EQ(obj_b(t, obj::sub_state3), 0);
        EXPECT_EQ(obj_b(t, 79), 1);
        EXPECT_EQ(obj_ws(t, obj::vx), 768);
        EXPECT_EQ(obj_b(t, obj::flip), 0x20);
        EXPECT_EQ(obj_ws(t, obj::vy), 0x800);
        EXPECT_EQ(obj_ws(t, obj::ay), -64);
        EXPECT_EQ(obj_b(b, step), 8);
        frames_all(48);
        EXPECT_NE(obj_b(b, action), brute116::kRush) << "the next choice after 48 frames";
        EXPECT_TRUE(list_b_of_type(kOverlayType).empty()) << "the overlay ended";
    }
}

// A blow that ends the brute while it carries its target lets the player go
// at once (back in play, nobody holding him) instead of leaving him held.
TEST_F(HurlingBrute, ADefeatDuringTheCarryLetsThePlayerGo) {
    const uint32_t t = player_in_play(0, kCamera + 100, 120);
    const uint32_t b = brute_standing(kCamera + 300);
    at(b, kCamera + 300, 0, 120);
    at(t, kCamera + 100, 0, 120);
    obj_set_l(b, target, t);
    obj_set_b(b, obj::flip, 0);
    obj_set_b(b, action, brute116::kRush);
    obj_set_b(b, step, 0);
    for (int f = 0; f < 100 && obj_b(b, seized) == 0; ++f) frame_all();
    ASSERT_EQ(obj_b(t, obj::sub_state), 4);
    frames_all(3);
    obj_set_w(b, obj::vitality, 1);
    attack_at(obj_ws(b, obj::x_pixel), 120, 9, 5, 0);
    frame_all();
    attack_clear();
    EXPECT_EQ(obj_b(b, obj::routine), 4);
    EXPECT_EQ(obj_b(t, obj::routine), 2) << "back in play";
    EXPECT_EQ(obj_l(t, 88), 0u);
}

// The crash-down's x speed: 24 entries by (target X - camera X) / 16, from
// the right -3072 + 128 k, from the left 128 (k + 1); a target outside the
// view takes the edge's entry on its side.
TEST_F(HurlingBrute, TheCrashDownTakesTheFallSpeedOfItsTargetsPlaceClampedToTheView) {
    struct Case {
        int tx;
        uint8_t facing;
        int16_t vx, x;
    } cases[] = {
        {0, 0, -3072, 400},   {368, 0, -128, 400},   {383, 0, -128, 400},  {-50, 0, -3072, 400},
        {600, 0, -128, 400},  {0, 0x20, 128, -16},   {368, 0x20, 3072, -16}, {-200, 0x20, 128, -16},
        {900, 0x20, 3072, -16}, {160, 0, -3072 + 128 * 10, 400},
    };
    const uint32_t p = player_in_play(0, kCamera, 100);
    const uint32_t b = brute_standing(kCamera + 192);
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.tx << " " << int(k.facing));
        at(p, static_cast<int16_t>(kCamera + k.tx), 0, 100);
        at(b, kCamera + 192, 200, 120);
        obj_set_b(b, obj::flip, k.facing);
        obj_set_w(b, obj::vy, 256);
        obj_set_b(b, action, brute116::kLeap);
        obj_set_b(b, step, 4);
        frame_all();
        EXPECT_EQ(obj_b(b, step), 6);
        EXPECT_EQ(obj_ws(b, obj::vx), k.vx);
        EXPECT_EQ(obj_ws(b, obj::x_pixel), kCamera + k.x);
        EXPECT_EQ(obj_ws(b, obj::z_pixel), 100) << "the target's depth";
        EXPECT_EQ(obj_ws(b, obj::y_pixel), 272 - 100);
    }
}

// Ordinary blows make it flinch; the third flinch without an attack between
// brings the counter-attack of the table's entry; blows on its attack frames
// (class 4) neither flash it nor make it flinch.
TEST_F(HurlingBrute, TheThirdFlinchAnswersWithACounterAttack) {
    const uint32_t p = player_in_play(0, kCamera + 100, 120);
    const uint32_t b = brute_standing(kCamera + 192);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        pause_long(b);
        at(b, kCamera + 192, 0, 120);
        a5_ww(kRandom20, 12);
        attack_at(kCamera + 192, 120, 1, 2, 0);
        frame_all();
        attack_clear();
        ASSERT_EQ(obj_b(b, obj::routine), 4);
        EXPECT_EQ(obj_b(b, step), 0) << "the flinch";
        EXPECT_EQ(obj_b(b, flash), 3);
        EXPECT_EQ(obj_l(b, last_hitter), p);
        // 1 + 16 + 10 frames of flinch, then the next choice.
        for (int f = 0; f < 27; ++f) frame_all();
        ASSERT_EQ(obj_b(b, obj::routine), 2);
        EXPECT_EQ(obj_b(b, flinches), n);
    }
    EXPECT_EQ(obj_b(b, action), 4) << "the counter-attack table's entry 12";
    EXPECT_EQ(obj_b(b, step), 0);
    // Its first step clears the count.
    frame_all();
    EXPECT_EQ(obj_b(b, flinches), 0);
    // A blow on an attack frame (class 4): the gauge is redrawn, nothing else.
    pause_long(b);
    obj_set_b(b, obj::hit_reaction, 4);
    frames_all(2);
    obj_set_b(b, obj::hit_reaction, 4);
    const uint16_t sounds = static_cast<uint16_t>(count_of(ring(kSoundRing), 99));
    attack_at(obj_ws(b, obj::x_pixel), 120, 1, 2, 0);
    objects_run();
    attack_clear();
    EXPECT_EQ(obj_b(b, obj::routine), 2);
    EXPECT_EQ(obj_b(b, flash), 0);
    EXPECT_EQ(count_of(ring(kSoundRing), 99), sounds);
}

// The defeat in the view's middle: the boss-defeated byte, the fall, the
// panel, the object that comes down to it, the item group when it is down
// to 72, 120 frames, 250 of smoke (eight puffs), 60 of blinking; the removal
// sends the rider to its ending. With list F full when it falls, no object
// comes and it goes on at once; a rider never made is made at the removal
// once list F has room.
TEST_F(HurlingBrute, TheDefeatEndsWithItsRiderSentOffAndNoWaitForAFullListF) {
    for (bool f_full : {false, true}) {
        SCOPED_TRACE(f_full);
        obj_pools_init_all();
        players_out();
        a5_wb(kTimerFreeze, 0);
        for (uint32_t k = 0; k < 16; ++k) m68k_write_w(image_address(kBonusCyclePalette + 2 * k), 0);
        player_in_play(0, kCamera + 100, 120);
        std::vector<uint32_t> fill;
        if (f_full) fill = pool_fill(obj_alloc_f);
        const uint32_t b = brute_standing(kCamera + 192);
        at(b, kCamera + 192, 0, 120);
        obj_set_w(b, obj::vitality, 1);
        attack_at(kCamera + 192, 120, 1, 5, 0);
        frame_all();
        attack_clear();
        ASSERT_EQ(obj_b(b, obj::routine), 4);
        EXPECT_EQ(obj_b(b, step), 2) << "the defeat";
        frame_all();
        EXPECT_EQ(a5_b(kTimerFreeze), 1);
        int f = 0;
        while (obj_b(b, step6) <= 6 && f < 300) frame_all(), ++f;
        EXPECT_TRUE(panel_shown());
        EXPECT_EQ(list_f_of_type(kDropType).size(), f_full ? 0u : 1u);
        while (obj_b(b, step6) == 8 && f < 600) frame_all(), ++f;
        EXPECT_LT(f, 600) << "no endless wait";
        EXPECT_EQ(list_f_of_type(212).empty(), f_full) << "the item group";
        while (obj_b(b, obj::routine) == 4 && f < 2000) frame_all(), ++f;
        EXPECT_EQ(obj_b(b, smoke), f_full ? 0 : 32) << "eight puffs";
        EXPECT_EQ(obj_b(b, obj::routine), 6);
        frame_all();
        if (f_full) {
            frames_all(5);
            EXPECT_EQ(obj_b(b, obj::active), 1) << "waits for a list-F slot for its rider";
            M68kRegs.A0 = fill.back();
            obj_free_f();
            frame_all();
        }
        EXPECT_EQ(obj_b(b, obj::active), 0);
        const std::vector<uint32_t> riders = list_f_of_type(kRiderType);
        ASSERT_EQ(riders.size(), 1u);
        EXPECT_GE(obj_b(riders[0], obj::sub_state), 8) << "its ending";
    }
}

// spawn_a_type120 takes list A's lower half, else the upper; the pair makes
// +54 = 0 then 1 with the caller's words, only the first when one slot is
// left, nothing when list A is full.
TEST_F(HurlingBrute, TheGrabbersSpawnerTakesEitherHalfAndTheFirstWhenOnlyOneSlotIsLeft) {
    struct Case {
        int free_slots;
        size_t made;
    } cases[] = {{32, 2}, {1, 1}, {0, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.free_slots);
        obj_pools_init_all();
        obj_alloc_d_low();
        const uint32_t body = M68kRegs.A1;
        obj_set_w(body, obj::vitality, 777);
        obj_set_w(body, obj::hit_result, 0x0123);
        std::vector<uint32_t> taken = list_a_fill();
        for (int i = 0; i < k.free_slots; ++i) {
            M68kRegs.A0 = taken[static_cast<size_t>(i)];
            obj_free_a();
        }
        M68kRegs.A0 = body;
        spawn_a_type120_pair();
        EXPECT_EQ(M68kRegs.A0, body);
        const std::vector<uint32_t> g = list_a_of_type(120);
        ASSERT_EQ(g.size(), k.made);
        for (uint32_t o : g) {
            EXPECT_EQ(obj_l(o, 96), body);
            EXPECT_EQ(obj_w(o, obj::vitality), 777);
            EXPECT_EQ(obj_w(o, obj::hit_result), 0x0123);
        }
        if (k.made == 1) {
            EXPECT_EQ(obj_b(g[0], 54), 0);
        }
    }
}

}  // namespace
}  // namespace tallowmere_test
