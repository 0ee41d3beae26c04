// The giant (list-A types 76 and 136): the boss pair's two walk-ins from both
// sides with the gauge showing the sum, the drop-in with its landing and own
// gauge, the defeats on stage 5 (each one) and elsewhere (the last one), the
// blink and the hiding before the removal, the choice from its tables, the
// hits by the walk's boxes, armour and its own blow, the knock-back, and full
// lists.
#include <gtest/gtest.h>

#include <vector>

#include "games/tallowmere/program/bosses/boss_entry.h"
#include "games/tallowmere/program/bosses/groups/giant_run.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/stage/go_prompt.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "games/tallowmere/tests/bosses/giant_fixture.h"

namespace tallowmere_test {
namespace {

using namespace giant;
using Giants = GiantTest;


// The boss pair makes two type-136 giants at camera X + 416 and camera X - 32
// walking at -384 and +384; each counts itself in both member bytes, walks 40
// frames and then fights. The pair's gauge counts both, and while both are
// present a hit redraws it with the sum of their vitalities.
TEST_F(Giants, TheBossPairWalksTwoGiantsInFromBothSidesTheGaugeShowingTheSum) {
    player_in_play(0, kGiantCamera + 192, 96);
    obj_alloc_f();
    const uint32_t pair = M68kRegs.A1;
    obj_set_b(pair, obj::active, 1);
    obj_set_w(pair, obj::type, boss_entry::kBossPair);
    frame_fa();
    const uint32_t right = obj_l(pair, boss_entry::first_boss), left = obj_l(pair, boss_entry::second_boss);
    ASSERT_NE(right, 0u);
    ASSERT_NE(left, 0u);
    EXPECT_EQ(obj_w(right, obj::type), kWalkInType);
    EXPECT_EQ(a5_b(kBossMembersPresent), 2);
    EXPECT_EQ(a5_b(kBossMembersStanding), 2);
    frames(39);
    EXPECT_EQ(obj_b(right, obj::routine), 0) << "39 frames of the walk";
    frame();
    EXPECT_EQ(obj_b(right, obj::routine), 2);
    EXPECT_EQ(obj_b(left, obj::routine), 2);
    EXPECT_EQ(obj_ws(right, obj::x_pixel), kGiantCamera + 416 - 60) << "40 frames at 1.5 pixels";
    EXPECT_EQ(obj_ws(left, obj::x_pixel), kGiantCamera - 32 + 60);
    EXPECT_EQ(obj_b(right, walking), 1);

    struct Case {
        uint8_t present;
        uint16_t cells;
    } cases[] = {{2, 7}, {1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.present));
        a5_wb(kBossMembersPresent, c.present);
        g_vitality_bar_step = 10;
        obj_set_w(right, obj::vitality, 30);
        obj_set_w(left, obj::vitality, 40);
        place(right, kGiantCamera + 300, 0, 96);
        pause_for(right, 200);
        pause_for(left, 200);
        ASSERT_TRUE(strike(right, 5));
        EXPECT_EQ(obj_ws(right, obj::vitality), 25);
        EXPECT_EQ(g_vitality_bar_cells, c.cells) << "25 + 40 in steps of 10, or 25 alone";
        frames(40);
    }
}

// The drop-in: the boss bytes, its own vitality (entry 15) on the gauge and
// music 7; it falls with Y acceleration -32 from its starting height, lands
// with the shake of 4, sound 69 and five dust objects, and fights when the
// landing frames end.
TEST_F(Giants, TheDropInFallsLandsWithItsShakeAndSetsItsOwnGauge) {
    player_in_play(0, kGiantCamera + 100, 96);
    const uint32_t g = spawn_a(kDropInType, 0, kGiantCamera + 200, 96);
    obj_set_w(g, obj::y_pixel, 200);
    frame();
    EXPECT_EQ(a5_b(kBossFight), 1);
    EXPECT_EQ(a5_b(kCameraMode), 1);
    EXPECT_EQ(a5_b(kBossMembersPresent), 1);
    EXPECT_EQ(obj_b(g, obj::palette), 28);
    const int16_t vitality = kVitalityTable[15 * 24];
    EXPECT_EQ(obj_ws(g, obj::vitality), vitality);
    EXPECT_EQ(g_vitality_bar_step, vitality / 8);
    EXPECT_EQ(count_of(ring(kSoundRing), 7), 1);
    sound_ring_reset();
    const int fall = frames_until([&] { return obj_b(g, obj::sub_state) == 4; }, 200);
    EXPECT_EQ(fall, 57) << "200 pixels: n (n + 1) / 16 passes 200 at n = 57";
    EXPECT_EQ(obj_ws(g, obj::y_pixel), 0);
    EXPECT_EQ(count_of(ring(kSoundRing), 69), 1);
    EXPECT_EQ(a5_rw(kCountdown), 4);
    EXPECT_EQ(list_f_of_type(24).size(), 5u);
    const int landing = frames_until([&] { return obj_b(g, obj::routine) == 2; }, 100);
    EXPECT_EQ(landing, 1 + 18 + 8) << "the landing and standing frames";
}

// The defeats. On stage 5 each giant's defeat sets the boss-defeated byte,
// runs the stage-clear panel and drops a crate (list-D type 32), and
// A5+0x8F33 is never set; elsewhere only the second defeat does the first
// two and the last removal sets A5+0x8F33. A defeated giant blinks 60 frames
// (drawn while bit 1 of its count is set), hides 240 and is then freed.
TEST_F(Giants, EachDefeatOnStage5OnlyTheLastElsewhereThenTheBlinkTheHidingAndTheRemoval) {
    struct Case {
        uint8_t stage;
        bool per_defeat;
    } cases[] = {{5, true}, {12, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.stage));
        lists_clear();
        panel_reset();
        a5_wb(kStageNumber, c.stage);
        a5_wb(kFreezeByte, 1);  // the giant left standing holds its pause; a defeat runs on
        a5_wb(kTimerFreeze, 0);
        a5_wb(kStageEndSignal, 0);
        player_in_play(0, kGiantCamera + 100, 96);
        const uint32_t first = giant_pausing(200, 96), second = giant_pausing(300, 96);
        obj_set_l(first, partner, second);
        obj_set_l(second, partner, first);
        a5_wb(kBossMembersPresent, 2);
        a5_wb(kBossMembersStanding, 2);
        for (int n = 0; n < 2; ++n) {
            SCOPED_TRACE(n);
            const uint32_t g = n == 0 ? first : second;
            const bool shows = c.per_defeat || n == 1;
            obj_set_w(g, obj::vitality, 1);
            ASSERT_TRUE(strike(g, 5, static_cast<uint8_t>(n)));
            ASSERT_EQ(obj_b(g, obj::routine), 4);
            EXPECT_EQ(obj_b(g, obj::sub_state), 4);
            EXPECT_EQ(obj_b(g, last), n == 1);
            EXPECT_EQ(a5_b(kBossMembersStanding), 1 - n);
            frames_until([&] { return obj_b(g, obj::sub_state2) == 6; }, 300);
            ASSERT_EQ(obj_b(g, obj::sub_state2), 6) << "landed";
            EXPECT_EQ(a5_b(kTimerFreeze), shows ? 1 : 0);
            EXPECT_EQ(panel_runs(), c.per_defeat ? n + 1 : n);
            EXPECT_EQ(list_d_of_type(32).size(), c.per_defeat ? static_cast<size_t>(n + 1) : 0u);
            EXPECT_EQ(list_f_of_type(212).empty(), false) << "the reward group";
            int shown = 0, pattern_ok = 0;
            for (int k = 1; k <= 60; ++k) {
                frame();
                shown += drawn(g);
                pattern_ok += drawn(g) == (k < 60 && ((60 - k) & 2) != 0);
            }
            EXPECT_EQ(shown, 30);
            EXPECT_EQ(pattern_ok, 60);
            int hidden = 0;
            for (int k = 0; k < 240; ++k) frame(), hidden += !drawn(g) && obj_b(g, obj::active) != 0;
            EXPECT_EQ(hidden, 240);
            EXPECT_EQ(a5_b(kBossMembersPresent), 2 - n) << "counted until the removal";
            frame();
            EXPECT_EQ(obj_b(g, obj::active), 0);
            EXPECT_EQ(a5_b(kBossMembersPresent), 1 - n);
            EXPECT_EQ(a5_b(kStageEndSignal), !c.per_defeat && n == 1 ? 1 : 0);
            a5_wb(kTimerFreeze, 0);
        }
    }
}

// The choice: the row 3 x (distance class) + (depth class) with the bounds
// 88 and 120 (table B: 104 and 136) and 8, the column four random bits of
// A5+0x8F16 (table B: A5+0x8F18) stepped by 9041; walks take the walking
// table's speeds with X negated when the giant faced right before it turned
// to the target.
TEST_F(Giants, TheChoiceReadsItsTableByDistanceAndDepth) {
    struct Case {
        uint8_t variant;
        int16_t dx, dz;  // target - giant
        uint16_t random;
        uint8_t pattern, count, direction;
    } cases[] = {
        {0, 88, -9, 15, 4, 0, 11},   {0, 89, 0, 0, 0, 12, 1},    {0, -120, 9, 14, 2, 0, 9},
        {0, 121, 0, 3, 0, 18, 6},    {0, -121, 8, 15, 8, 0, 15}, {1, 104, -20, 12, 1, 0, 8},
        {1, 105, 0, 13, 9, 0, 16},   {1, 136, 0, 5, 0, 12, 3},   {1, 137, 20, 15, 5, 0, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.variant) << " " << c.dx << " " << c.dz << " " << c.random);
        obj_pools_init_all();
        players_out();
        const uint32_t p = player_in_play(0, kGiantCamera + 200 + c.dx, static_cast<int16_t>(96 + c.dz));
        const uint32_t g = giant_pausing(200, 96, c.variant);
        obj_set_l(g, target, p);
        const uint16_t cell = c.variant != 0 ? kRandom18 : kRandom16;
        a5_ww(cell, c.random);
        giant_choose_attack(ObjectRun(g, 0));
        EXPECT_EQ(a5_rw(cell), static_cast<uint16_t>(c.random + 9041));
        EXPECT_EQ(obj_b(g, pattern), c.pattern);
        EXPECT_EQ(obj_b(g, count), c.count);
        EXPECT_EQ(obj_b(g, obj::direction), c.direction);
        EXPECT_EQ(obj_b(g, obj::flip), c.dx > 0 ? 0x20 : 0) << "turned to the target";
    }
    // The walk W1/24 of table A's row 1 (near, level) taken facing either way:
    // (271, 113) with X negated for a giant that faced right.
    for (uint8_t facing : {0, 0x20}) {
        SCOPED_TRACE(int(facing));
        obj_pools_init_all();
        players_out();
        const uint32_t p = player_in_play(0, kGiantCamera + 100, 96);
        const uint32_t g = giant_pausing(150, 96);
        obj_set_l(g, target, p);
        obj_set_b(g, obj::flip, facing);
        a5_ww(kRandom16, 0);
        giant_choose_attack(ObjectRun(g, 0));
        EXPECT_EQ(obj_b(g, pattern), 0);
        EXPECT_EQ(obj_ws(g, obj::vx), facing != 0 ? -271 : 271);
        EXPECT_EQ(obj_ws(g, obj::vz), 113);
        EXPECT_EQ(obj_b(g, obj::flip), 0) << "the player stands to its left";
    }
}

// Beyond the view by more than 32 pixels and facing toward it the giant
// jumps back (pattern 7); facing away, or within the bounds, it follows the
// table (whose entry here is the hop back, pattern 4).
TEST_F(Giants, BeyondTheViewFacingItTheGiantJumpsBack) {
    struct Case {
        int16_t x;  // from camera X
        uint8_t facing;
        uint8_t pattern;
    } cases[] = {{-33, 0x20, 7}, {-33, 0, 4}, {-32, 0x20, 4}, {417, 0, 7}, {417, 0x20, 4}, {416, 0, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << int(c.facing));
        obj_pools_init_all();
        players_out();
        const uint32_t p = player_in_play(0, static_cast<int16_t>(kGiantCamera + c.x), 87);
        const uint32_t g = giant_pausing(c.x, 96);
        obj_set_l(g, target, p);
        obj_set_b(g, obj::flip, c.facing);
        a5_ww(kRandom16, 15);  // row 0, column 15: P4
        giant_choose_attack(ObjectRun(g, 0));
        EXPECT_EQ(obj_b(g, pattern), c.pattern);
    }
}

// A hit while walking flinches the giant on frames with an even frame
// counter (box 864) and knocks it back on odd ones (box 1548); during an
// armoured frame it only flashes and sounds; while its own blow is live it
// neither flashes nor sounds. Each redraws the gauge and names the striker.
TEST_F(Giants, HitsFlinchOrKnockBackByTheWalksBoxAndNeverWhileArmouredOrBlowing) {
    enum Kind { kWalkEven, kWalkOdd, kArmoured, kOwnBlow };
    struct Case {
        Kind kind;
        uint8_t routine, reaction, flash_after;
        bool sound;
    } cases[] = {{kWalkEven, 4, 0, 4, true}, {kWalkOdd, 4, 2, 4, true}, {kArmoured, 2, 0, 4, true},
                 {kOwnBlow, 2, 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        obj_pools_init_all();
        sound_ring_reset();
        players_out();
        player_in_play(1, kGiantCamera + 100, 96);
        const uint32_t g = giant_pausing(200, 96);
        g_vitality_bar_step = 10;
        g_vitality_bar_cells = 0;
        if (c.kind == kWalkEven || c.kind == kWalkOdd) {
            obj_set_b(g, pattern, 0);
            obj_set_b(g, obj::sub_state, 2);
            obj_set_b(g, count, 200);
            a5_ww(kModeFrames, c.kind == kWalkEven ? 10 : 11);
        } else if (c.kind == kArmoured) {
            pattern_next(g, 2);  // the guarded blow's wind-up: armoured frames
            frame();
            obj_set_b(g, count, 200);
        } else {
            pattern_next(g, 8);  // the rush, its blow live
            frame();
            obj_set_b(g, obj::sub_state, 6);
            obj_set_b(g, count, 200);
            obj_set_w(g, obj::vx, 0), obj_set_w(g, obj::ax, 0);
        }
        const uint16_t frames_now = a5_rw(kModeFrames);
        attack_at(obj_ws(g, obj::x_pixel), 96, 1, 5, 1);
        a5_ww(kModeFrames, frames_now);
        frame();
        attack_clear();
        EXPECT_NE(obj_w(g, obj::hit_result), 0);
        EXPECT_EQ(obj_b(g, obj::routine), c.routine);
        if (c.routine == 4) { EXPECT_EQ(obj_b(g, obj::sub_state), c.reaction); }
        EXPECT_EQ(obj_b(g, flash), c.flash_after);
        EXPECT_EQ(count_of(ring(kSoundRing), 99), c.sound ? 1 : 0);
        EXPECT_NE(g_vitality_bar_cells, 0) << "the gauge drawn";
        EXPECT_EQ(obj_l(g, striker), a5_address(kPlayerRecord1 + 0x100));
    }
}

// A flinch holds still until the flash has run out (four frames) and then
// chooses again; a knock-back flies away from the striker (table direction +
// 8 and facing right when he stands to its right), lies 12 frames raising
// dust on the even counts and then chooses again.
TEST_F(Giants, AFlinchWaitsOutTheFlashAKnockBackFliesAwayAndLiesTwelveFrames) {
    player_in_play(0, kGiantCamera + 300, 96);
    uint32_t g = giant_pausing(200, 96);
    obj_set_b(g, pattern, 0);
    obj_set_b(g, count, 200);
    a5_ww(kModeFrames, 10);
    ASSERT_TRUE(strike(g, 5));
    ASSERT_EQ(obj_b(g, obj::sub_state), 0);
    const int16_t x = obj_ws(g, obj::x_pixel);
    EXPECT_EQ(frames_until([&] { return obj_b(g, obj::routine) == 2; }, 20), 5);
    EXPECT_EQ(obj_ws(g, obj::x_pixel), x) << "nothing moves";

    lists_clear();
    g = giant_pausing(200, 96);
    a5_ww(kRandom16, 6);  // the table's entry 6: direction 4, +8 = 12 (toward -X)
    ASSERT_TRUE(strike(g, 5));
    ASSERT_EQ(obj_b(g, obj::sub_state), 2);
    frame();
    EXPECT_EQ(obj_b(g, obj::flip), 0x20);
    EXPECT_EQ(obj_b(g, obj::direction), 12);
    EXPECT_EQ(obj_ws(g, obj::vx), -384);
    EXPECT_EQ(obj_ws(g, obj::vz), 0);
    EXPECT_EQ(a5_rw(kRandom16), static_cast<uint16_t>(6 + 14161));
    frames_until([&] { return obj_b(g, obj::sub_state2) == 4; }, 100);
    ASSERT_EQ(obj_b(g, obj::sub_state2), 4);
    EXPECT_LT(obj_ws(g, obj::x_pixel), 200 + kGiantCamera);
    EXPECT_EQ(obj_ws(g, obj::y_pixel), 0);
    const size_t dust = list_f_of_type(20).size();
    EXPECT_EQ(frames_until([&] { return obj_b(g, obj::routine) == 2; }, 40), 12);
    EXPECT_EQ(list_f_of_type(20).size() - dust, 5u) << "counts 10, 8, 6, 4 and 2";
}

// With no player active the giant waits in pattern 6, its walk animating in
// place, and ends the wait in the frame a player joins.
TEST_F(Giants, WithNoPlayerItWaitsAnimatingInPlaceUntilOneJoins) {
    players_out();
    const uint32_t g = giant_pausing(200, 96);
    obj_set_b(g, count, 1);
    frame();
    ASSERT_EQ(obj_b(g, pattern), 6);
    std::vector<uint32_t> frames_seen;
    for (int i = 0; i < 45; ++i) {
        frame();
        if (frames_seen.empty() || frames_seen.back() != obj_l(g, obj::frame)) frames_seen.push_back(obj_l(g, obj::frame));
    }
    EXPECT_GE(frames_seen.size(), 3u) << "it animates";
    EXPECT_EQ(obj_b(g, pattern), 6);
    EXPECT_EQ(obj_ws(g, obj::x_pixel), kGiantCamera + 200);
    player_in_play(0, kGiantCamera + 100, 96);
    frame();
    EXPECT_NE(obj_b(g, pattern), 6);
    EXPECT_EQ(obj_b(g, walking), 1);
}

// Full lists: a giant with list F full still lands and fights (no dust, no
// spark); with list D full on stage 5 its crate is owed, the removal waits
// for a slot, and the crate comes the frame one is free.
TEST_F(Giants, WithListFFullItFightsOnAndWithListDFullTheCrateWaitsForASlot) {
    player_in_play(0, kGiantCamera + 100, 96);
    std::vector<uint32_t> taken;
    for (;;) {
        obj_alloc_f();
        if (M68kRegs.C != 0) break;
        taken.push_back(M68kRegs.A1);
    }
    const uint32_t g = spawn_a(kDropInType, 0, kGiantCamera + 200, 96);
    obj_set_w(g, obj::y_pixel, 40);
    frames(60);
    EXPECT_EQ(obj_b(g, obj::routine), 2);
    for (uint32_t s : taken) EXPECT_EQ(obj_b(s, obj::active), 0) << "no full slot written";
    for (uint32_t s : taken) {
        M68kRegs.A0 = s;
        obj_free_f();
    }

    a5_wb(kStageNumber, 5);
    std::vector<uint32_t> d;
    for (auto alloc : {obj_alloc_d_low, obj_alloc_d_high})
        for (;;) {
            alloc();
            if (M68kRegs.C != 0) break;
            d.push_back(M68kRegs.A1);
        }
    obj_set_w(g, obj::vitality, 1);
    pause_for(g, 200);
    ASSERT_TRUE(strike(g, 5));
    frames(400);
    EXPECT_EQ(obj_b(g, obj::active), 1) << "the removal waits";
    EXPECT_EQ(obj_b(g, obj::routine), 6);
    EXPECT_EQ(obj_b(g, crate_owed), 1);
    EXPECT_EQ(a5_b(kBossMembersPresent), 1);
    M68kRegs.A0 = d.back();
    obj_free_d();
    frame();
    EXPECT_EQ(obj_b(g, obj::active), 0);
    EXPECT_EQ(list_d_of_type(32).size(), 1u);
    EXPECT_EQ(a5_b(kStageEndSignal), 0) << "stage 5: the crate ends the stage";
}

}  // namespace
}  // namespace tallowmere_test
