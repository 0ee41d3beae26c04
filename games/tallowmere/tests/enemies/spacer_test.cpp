// The distance-keeping enemy (list-A type 40): set-up and its companion, the
// step table by X and depth bands, the hit, recoil, roar and 240-frame chase,
// the states without a hit test, the armoured strike frame, the item
// conversion and the burst into nine pieces.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/tallowmere/program/enemies/spacer.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/tests/enemies/enemies_fixture.h"
#include "games/tallowmere/tests/enemies/list_scan.h"

namespace tallowmere_test {
namespace {

using Spacer = EnemiesTest;
using namespace spacer;

// A spacer set up at (x, depth), its first decision made with pair `pair`.
uint32_t spacer_set_up(int16_t x, int16_t depth, int pair = 14) {
    a5_ww(kRandom16, static_cast<uint16_t>(2 * pair));
    return EnemiesTest::spawn_a_set_up(kType, 0, x, depth);
}
// In the walk's step, standing still for a long time.
void walking(uint32_t o) {
    obj_set_b(o, obj::routine, 2);
    obj_set_b(o, obj::sub_state, kSpacerWalkStep);
    obj_set_b(o, obj::sub_state2, 2);
    obj_set_b(o, timer, 100);
    obj_set_w(o, obj::vx, 0);
    obj_set_w(o, obj::vz, 0);
    obj_set_w(o, obj::hitbox, kBodyBox);
    obj_set_b(o, obj::hit_flags, 3);
}

// Vitality 34 to 48 by difficulty / 2, for any number of players; the
// companion (list-F type 88) at its X and depth, linked back.
TEST_F(Spacer, SetUpTakesItsVitalityAndMakesItsCompanion) {
    struct Case {
        uint16_t difficulty;
        int players;
        int16_t vitality;
    } cases[] = {{0, 1, 34}, {3, 1, 36}, {8, 2, 42}, {14, 3, 48}, {15, 1, 48}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " players " << c.players);
        obj_pools_init_all();
        a5_ww(kDifficultyWord, c.difficulty);
        for (int n = 0; n < c.players; ++n) player_in_play(n, static_cast<int16_t>(100 + 10 * n), 40);
        const uint32_t o = spacer_set_up(300, 44);
        EXPECT_EQ(obj_b(o, obj::routine), 2);
        EXPECT_EQ(obj_ws(o, obj::vitality), c.vitality);
        EXPECT_EQ(obj_b(o, obj::palette), 5);
        const std::vector<uint32_t> companions = list_f_of_type(kCompanionType);
        ASSERT_EQ(companions.size(), 1u);
        EXPECT_EQ(obj_l(companions[0], 96), o);
        EXPECT_EQ(obj_ws(companions[0], obj::x_pixel), 300);
        EXPECT_EQ(obj_ws(companions[0], obj::z_pixel), 44);
        for (int n = 0; n < 3; ++n) obj_set_b(a5_address(player_record(n)), obj::active, 0);
    }
    a5_ww(kDifficultyWord, 0);
}

TEST_F(Spacer, AFullListFGivesNoCompanionAndWritesNowhere) {
    player_in_play(0, 100, 40);
    for (;;) {
        obj_alloc_f();
        if (M68kRegs.C != 0) break;
    }
    std::vector<uint8_t> before;
    for (uint32_t i = 0; i < 50 * kObjectBytes; ++i) before.push_back(m68k_read_b(list_f_slot(0) + i));
    const uint32_t o = spacer_set_up(300, 40);
    EXPECT_EQ(obj_b(o, obj::routine), 2);
    for (uint32_t i = 0; i < 50 * kObjectBytes; ++i) ASSERT_EQ(m68k_read_b(list_f_slot(0) + i), before[i]) << i;
    EXPECT_EQ(obj_w(a5_address(player_record(0)), obj::type), 0);
}

// Row = 3 x X band (|dX| <= 56, <= 80, beyond) + depth band (dZ > 8, -8..8,
// below); timer 0 strikes, code 8 stands, other codes walk at set A entry 24,
// vx mirrored when the target lies at larger X.
TEST_F(Spacer, TheStepTableReadsTheXAndDepthBands) {
    struct Case {
        int16_t dx, dz;
        int pair;
        uint8_t sub, timer_value, code;
        int16_t vx, vz;
        int32_t mode;
    } cases[] = {
        {0, 20, 0, kSpacerWalkStep, 16, 4, 0, -256, 1},     // row 0
        {0, 20, 8, kSpacerWalkStep, 16, 3, 180, -180, 1},
        {-30, 0, 13, kSpacerStrike, 0, 0, 0, 0, 1},         // row 1: strike
        {-30, 0, 5, kSpacerWalkStep, 16, 2, -256, 0, 1},    // mirrored
        {56, 0, 0, kSpacerWalkStep, 16, 1, 180, 180, 1},    // 56 is still band 0
        {57, 0, 0, kSpacerStrike, 0, 0, 0, 0, 1},           // row 4
        {-80, 0, 6, kSpacerStrike, 0, 0, 0, 0, 1},          // -80 is band 1
        {60, 9, 14, kSpacerWalkStep, 64, 8, 0, 0, 0},       // row 3: stand
        {60, 8, 12, kSpacerWalkStep, 8, 1, 180, 180, 1},    // row 4
        {-81, -9, 0, kSpacerWalkStep, 8, 0, 0, 256, 1},     // row 8
        {100, 0, 10, kSpacerWalkStep, 16, 7, -180, 180, 1}, // row 7
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dx " << c.dx << " dz " << c.dz << " pair " << c.pair);
        obj_pools_init_all();
        player_in_play(0, 200, 40);
        const uint32_t o = spacer_set_up(static_cast<int16_t>(200 + c.dx), static_cast<int16_t>(40 + c.dz), c.pair);
        EXPECT_EQ(obj_b(o, obj::sub_state), c.sub);
        EXPECT_EQ(obj_b(o, obj::sub_state2), 0);
        EXPECT_EQ(obj_b(o, timer), c.timer_value);
        EXPECT_EQ(obj_b(o, obj::direction), c.code);
        EXPECT_EQ(obj_b(o, mirrored), c.dx < 0 ? 1 : 0);
        EXPECT_EQ(obj_b(o, obj::flip), c.dx < 0 ? 32 : 0);
        EXPECT_EQ(static_cast<int32_t>(obj_l(o, mode)), c.mode);
        if (c.sub == kSpacerWalkStep) {
            EXPECT_EQ(obj_ws(o, obj::vx), c.vx);
            EXPECT_EQ(obj_ws(o, obj::vz), c.vz);
        }
    }
}

// A hit it survives: recoil (drifting half a pixel a frame away from its
// facing), then the roar, then a chase of 240 frames at mode 2, then the run.
TEST_F(Spacer, AHitItSurvivesLeadsToTheRoarAndTheChase) {
    player_in_play(0, 200, 40);
    const uint32_t o = spacer_set_up(260, 40);
    walking(o);
    const int16_t vitality = obj_ws(o, obj::vitality);
    attack_at(260, 40, 1, 5, 0);
    frame();
    attack_clear();
    ASSERT_EQ(obj_b(o, obj::routine), 4);
    EXPECT_LT(obj_ws(o, obj::vitality), vitality);
    frame();
    EXPECT_EQ(obj_b(o, obj::sub_state), kSpacerRecoil);
    EXPECT_EQ(obj_b(o, was_hit), 1);
    const uint32_t x0 = obj_l(o, obj::x);
    frame();
    EXPECT_EQ(obj_l(o, obj::x), x0 + 0x8000);
    int n = 0;
    while (obj_b(o, obj::routine) == 4 && n < 100) frame(), ++n;
    EXPECT_EQ(obj_b(o, obj::routine), 2);
    EXPECT_EQ(obj_b(o, obj::sub_state), kSpacerRoar);
    EXPECT_EQ(obj_b(o, was_hit), 0);
    n = 0;
    while (obj_b(o, obj::sub_state) == kSpacerRoar && n < 100) frame(), ++n;
    ASSERT_EQ(obj_b(o, obj::sub_state), kSpacerChase);
    EXPECT_EQ(obj_w(o, chase_left), 240);
    EXPECT_EQ(static_cast<int32_t>(obj_l(o, mode)), 2);
    n = 0;
    while (obj_b(o, obj::sub_state) == kSpacerChase && n < 400) frame(), ++n;
    EXPECT_EQ(n, 242) << "the chase's first frame, then 241 counts to below 0";
    EXPECT_EQ(obj_b(o, obj::sub_state), kSpacerRunOut);
}

// Hits are tested only in the walk and the strike.
TEST_F(Spacer, TheRoarRunChaseAndCaughtStatesTakeNoHit) {
    struct Case {
        uint8_t sub;
        bool hit;
    } cases[] = {{kSpacerWalkStep, true}, {kSpacerRunOut, false}, {kSpacerRoar, false}, {kSpacerChase, false},
                 {kSpacerCaught, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.sub));
        obj_pools_init_all();
        player_in_play(0, 200, 40);
        const uint32_t o = spacer_set_up(260, 40);
        walking(o);
        obj_set_b(o, obj::sub_state, c.sub);
        obj_set_w(o, chase_left, 100);
        obj_set_b(o, timer, 50);
        const int16_t vitality = obj_ws(o, obj::vitality);
        attack_at(obj_ws(o, obj::x_pixel), 40, 1, 5, 0);
        frame();
        attack_clear();
        EXPECT_EQ(obj_b(o, obj::routine), c.hit ? 4 : 2);
        EXPECT_EQ(obj_ws(o, obj::vitality) < vitality, c.hit);
    }
}

// A hit on the armoured frame of the strike sends it back into the strike,
// not drawn that frame; two flash frames follow without a hit test; then a
// vitality of 0 starts the death during a strike (pieces 32 higher).
TEST_F(Spacer, AnArmouredStrikeFrameIsNotInterrupted) {
    for (int16_t left : {0, 10}) {
        SCOPED_TRACE(left);
        obj_pools_init_all();
        player_in_play(0, 200, 40);
        const uint32_t o = spacer_set_up(240, 40);
        walking(o);
        obj_set_b(o, obj::sub_state, kSpacerStrike);
        obj_set_b(o, obj::sub_state2, 0);
        obj_set_b(o, timer, 0);
        int n = 0;
        while (obj_w(o, obj::anim_signal) == 0 && n < 50) frame(), ++n;
        ASSERT_NE(obj_w(o, obj::anim_signal), 0);
        EXPECT_EQ(obj_b(o, obj::hit_flags), 7);
        // The hit test's answer to a plain hit.
        obj_set_b(o, obj::routine, 4);
        obj_set_b(o, obj::sub_state, kSpacerHit);
        obj_set_w(o, obj::vitality, static_cast<uint16_t>(left));
        frame();
        EXPECT_EQ(obj_b(o, obj::routine), 2);
        EXPECT_EQ(obj_b(o, obj::sub_state), kSpacerStrike);
        EXPECT_EQ(obj_b(o, timer), 2);
        EXPECT_EQ(obj_b(o, obj::draw_flags), 3);
        EXPECT_EQ(draw_list3_count(), 0);
        attack_at(240, 40, 1, 5, 0);
        frame();
        EXPECT_EQ(obj_b(o, obj::routine), 2) << "a flash frame takes no hit";
        EXPECT_EQ(obj_ws(o, obj::vitality), left);
        frame();
        attack_clear();
        if (left == 0) {
            EXPECT_EQ(obj_b(o, obj::routine), 4);
            EXPECT_EQ(obj_b(o, obj::sub_state), kSpacerStrikeDeath);
            EXPECT_EQ(static_cast<int32_t>(obj_l(o, mode)), -1);
            n = 0;
            while (obj_b(o, obj::active) != 0 && n < 100) frame(), ++n;
            const std::vector<uint32_t> pieces = list_f_of_type(4);
            ASSERT_EQ(pieces.size(), 9u);
            for (uint32_t p : pieces) {
                const int16_t h = static_cast<int16_t>(obj_ws(p, obj::y_pixel) - 32);
                EXPECT_NE(std::find(std::begin(kSpacerPieceHeight), std::end(kSpacerPieceHeight), h),
                          std::end(kSpacerPieceHeight));
            }
        } else {
            EXPECT_EQ(obj_b(o, obj::routine), 2);
            EXPECT_EQ(obj_b(o, obj::sub_state), kSpacerStrike);
            EXPECT_EQ(obj_b(o, obj::draw_flags), 2);
        }
    }
}

// Caught (routine 2, sub-state 8, as a catcher writes it): held 64 frames
// without a hit test, then the chase with the mode of the frame's event.
TEST_F(Spacer, TheCaughtStepHoldsItThenChases) {
    player_in_play(0, 200, 40);
    const uint32_t o = spacer_set_up(260, 40);
    walking(o);
    obj_set_b(o, obj::sub_state, kSpacerCaught);
    obj_set_b(o, obj::sub_state2, 0);
    obj_set_w(o, chase_left, 240);
    frame();
    EXPECT_EQ(obj_b(o, timer), 64);
    frames(64);
    EXPECT_EQ(obj_b(o, obj::sub_state), kSpacerCaught);
    frame();
    EXPECT_EQ(obj_b(o, obj::sub_state), kSpacerChase);
    EXPECT_EQ(obj_b(o, obj::sub_state2), 0);
    EXPECT_EQ(obj_l(o, mode), 0u);
}

// The item hits turn it into an item of kind 0 or 3 after 17 frames,
// whatever its vitality.
TEST_F(Spacer, TheItemHitsTurnItIntoAnItem) {
    for (uint8_t code : {4, 5}) {
        SCOPED_TRACE(int(code));
        obj_pools_init_all();
        player_in_play(0, 200, 40);
        const uint32_t o = spacer_set_up(260, 40);
        walking(o);
        attack_at(260, 40, 7, 1, 0, code);
        frame();
        attack_clear();
        ASSERT_EQ(obj_b(o, obj::sub_state), kSpacerItem);
        EXPECT_GT(obj_ws(o, obj::vitality), 0);
        frames(16);
        EXPECT_EQ(obj_b(o, obj::active), 1);
        frame();
        EXPECT_EQ(obj_b(o, obj::active), 0);
        const uint32_t item = a5_address(0x0C00 + 9 * 128);
        EXPECT_EQ(obj_w(item, obj::type), 4);
        EXPECT_EQ(obj_b(item, 54), code == 4 ? 0 : 3);
        EXPECT_EQ(obj_ws(item, obj::x_pixel), 260);
    }
}

// A fatal hit: the recoil, then the award (38 with the striker's number) and
// the burst into nine pieces about it.
TEST_F(Spacer, AFatalHitBurstsItIntoNinePieces) {
    score_award_queue_reset();
    player_in_play(1, 200, 40);
    const uint32_t o = spacer_set_up(260, 40);
    walking(o);
    obj_set_w(o, obj::vitality, 1);
    attack_at(260, 40, 1, 10, 1);
    frame();
    attack_clear();
    int n = 0;
    int16_t x = 0;
    while (obj_b(o, obj::active) != 0 && n < 100) x = obj_ws(o, obj::x_pixel), frame(), ++n;
    EXPECT_EQ(obj_b(o, obj::active), 0);
    EXPECT_EQ(ring(kAwardRing), std::vector<uint16_t>{0x100 | 38});
    const std::vector<uint32_t> pieces = list_f_of_type(4);
    ASSERT_EQ(pieces.size(), 9u);
    for (uint32_t p : pieces) {
        const int16_t dx = static_cast<int16_t>(obj_ws(p, obj::x_pixel) - x);
        EXPECT_NE(std::find(std::begin(kSpacerPieceX), std::end(kSpacerPieceX), dx), std::end(kSpacerPieceX));
        EXPECT_NE(std::find(std::begin(kSpacerPieceHeight), std::end(kSpacerPieceHeight), obj_ws(p, obj::y_pixel)),
                  std::end(kSpacerPieceHeight));
    }
}

}  // namespace
}  // namespace tallowmere_test
