// The floating arena boss (list-A type 92): its start, the entrance that
// waits for its banner (with list F full: asked for again, the wait
// bounded), the pattern draw from its nine tables and the walls, the walk,
// the hits (a recoil leap in a walk, a flash elsewhere, the close attack at
// less than half), the freeze, the X held on the screen, the defeat with its
// flight, panel, sparks, crate and item (the crate waiting for list D).
#include <gtest/gtest.h>

#include <vector>

#include "games/tallowmere/data/animations/heavy_boss_animations.h"
#include "games/tallowmere/program/bosses/arena_boss92.h"
#include "games/tallowmere/program/bosses/arena_boss92_run.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/animation.h"
#include "games/tallowmere/program/stage/go_prompt.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "games/tallowmere/program/stage_objects/stage_object_common.h"
#include "games/tallowmere/tests/bosses/arena_boss_fixture.h"

namespace tallowmere_test {
namespace {

using namespace arena;
using ArenaBoss = ArenaBossTest;

// The start: the boss-fight byte, sound 16, the vitality of index 19 by the
// players and difficulty / 2 with its half kept, the gauge, the entrance.
TEST_F(ArenaBoss, TheStartTakesItsVitalityByPlayersAndDifficultyAndKeepsItsHalf) {
    struct Case {
        int players;
        uint16_t difficulty;
        int16_t vitality;
    } cases[] = {{1, 0, 1600}, {1, 15, 2600}, {2, 6, 3000}, {3, 9, 4000}, {3, 14, 4400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.players << " " << c.difficulty);
        lists_clear();
        players_out();
        sound_ring_reset();
        a5_wb(kBossFight, 0);
        a5_ww(kDifficultyWord, c.difficulty);
        for (int n = 0; n < c.players; ++n) player_in_play(n, kArenaCamera + 100, 96);
        const uint32_t b = spawn_a(kType, 0, 1700, 96);
        frame();
        EXPECT_EQ(obj_b(b, obj::routine), 2);
        EXPECT_EQ(obj_b(b, pattern), 8);
        EXPECT_EQ(obj_ws(b, obj::vitality), c.vitality);
        EXPECT_EQ(obj_ws(b, half), c.vitality / 2);
        EXPECT_EQ(g_vitality_bar_step, c.vitality / 8);
        EXPECT_EQ(a5_b(kBossFight), 1);
        EXPECT_EQ(count_of(ring(kSoundRing), 16), 1);
        EXPECT_EQ(obj_ws(b, obj::vy), 224);
        EXPECT_EQ(obj_ws(b, obj::ay), -8);
        EXPECT_EQ(obj_b(b, obj::hit_flags), 0);
    }
}

// The entrance: at X 1725, height 176, depth 0 it makes the banner's starter
// (list-F type 100) and waits on draw list 4 until the banner has ended;
// then sound 8, 49 frames blinking every other frame and 49 every fourth
// on list 4; then at X 1725, height 32, depth 96 (shadow 4), 49 frames
// every fourth, 49 every other and 49 every frame on list 3, and the fight
// begins with hit flags 3. Blows during the entrance do nothing.
TEST_F(ArenaBoss, TheEntranceWaitsForItsBannerAndMaterialisesOnDrawListsFourThenThree) {
    player_in_play(0, kArenaCamera + 100, 96);
    const uint32_t b = spawn_a(kType, 0, 1700, 96);
    m68k_write_w(message_ended_word(), 1);
    frames(2);
    EXPECT_EQ(m68k_read_w(message_ended_word()), 0) << "cleared at the entrance's start";
    EXPECT_EQ(list_f_of_type(kBannerStarterType).size(), 1u);
    EXPECT_EQ(obj_ws(b, obj::x_pixel), 1725);
    EXPECT_EQ(obj_ws(b, obj::y_pixel), 176);
    EXPECT_EQ(obj_ws(b, obj::z_pixel), 0);
    frames(30);
    EXPECT_EQ(obj_b(b, step), 2) << "waiting for the banner";
    EXPECT_TRUE(drawn(b, 4));
    sound_ring_reset();
    m68k_write_w(message_ended_word(), 1);
    frame();
    EXPECT_EQ(obj_b(b, step), 4);
    EXPECT_EQ(count_of(ring(kSoundRing), 8), 1);
    int counts[13][2] = {};  // by step: frames drawn on list 3, on list 4
    int frames_run = 0;
    const int16_t before = obj_ws(b, obj::vitality);
    while (obj_b(b, pattern) == 8 && frames_run < 400) {
        const uint8_t s = obj_b(b, step);
        if (s == 10) attack_at(obj_ws(b, obj::x_pixel), obj_ws(b, obj::z_pixel), 1, 5, 0);
        else attack_clear();
        frame();
        ++frames_run;
        counts[s][0] += drawn(b, 3);
        counts[s][1] += drawn(b, 4);
    }
    attack_clear();
    EXPECT_EQ(frames_run, 5 * 49);
    EXPECT_EQ(counts[4][1], 25);
    EXPECT_EQ(counts[6][1], 12);
    EXPECT_EQ(counts[4][0] + counts[6][0], 0);
    EXPECT_EQ(counts[8][0], 13);
    EXPECT_EQ(counts[10][0], 25);
    EXPECT_EQ(counts[12][0], 49);
    EXPECT_EQ(counts[8][1] + counts[10][1] + counts[12][1], 0);
    EXPECT_EQ(obj_ws(b, obj::vitality), before) << "blows pass through";
    EXPECT_EQ(obj_ws(b, obj::x_pixel), 1725);
    EXPECT_EQ(obj_ws(b, obj::z_pixel), 96);
    EXPECT_EQ(obj_b(b, obj::shadow), 4);
    EXPECT_EQ(obj_b(b, obj::hit_flags), 3);
    EXPECT_EQ(obj_b(b, pattern), 0);
}

// With list F full the entrance writes nothing and asks for the starter again
// each frame; once it is made, a banner that never ends holds it 1800 frames
// at most.
TEST_F(ArenaBoss, WithListFFullTheStarterIsAskedForAgainAndTheBannersWaitIsBounded) {
    player_in_play(0, kArenaCamera + 100, 96);
    std::vector<uint32_t> f = take_all(obj_alloc_f);
    const uint32_t b = spawn_a(kType, 0, 1700, 96);
    frames(20);
    EXPECT_EQ(obj_b(b, step), 2);
    EXPECT_EQ(obj_b(b, starter_made), 0);
    for (uint32_t s : f) EXPECT_EQ(obj_b(s, obj::active), 0) << "no full slot written";
    M68kRegs.A0 = f.back();
    obj_free_f();
    frame();
    EXPECT_EQ(list_f_of_type(kBannerStarterType).size(), 1u);
    const int waited = frames_until([&] { return obj_b(b, step) != 2; }, 3000);
    EXPECT_EQ(waited, kBannerBound);
    EXPECT_EQ(obj_b(b, step), 4);
}

// The pattern draw: the table by the nearest player's depth (above 10,
// within 10, below -10) and distance (96, 128), the entry (A5+0x8F16 & 0x1E)
// / 2 with the word stepped by 3855; negative timers the close attack, 0 the
// single shot or (direction -1) the ring; walks on motion table B 50 with X
// mirrored when the player stands to the right, stands, and the walls.
TEST_F(ArenaBoss, ThePatternDrawReadsItsNineTablesAndTheWalls) {
    struct Case {
        int16_t x, px, pz;
        uint16_t random;
        uint8_t pattern;
        int16_t timer;
        int16_t vx;
        uint8_t flip;
    } cases[] = {
        {1700, 1700, 85, 0, 0, 26, 640, 0},       // A: 26/2
        {1700, 1604, 86, 12, 0, 40, 640, 0},      // B: 40/2
        {1700, 1797, 107, 30, 0, 48, 0, 32},      // F: 48/8, a stand
        {1700, 1572, 96, 16, 2, -1, 0, 0},        // E: -1/0, the close attack
        {1700, 1571, 96, 4, 6, 0, 0, 0},          // H: 0/0, the single shot
        {1700, 1700, 76, 12, 14, 0, 0, 0},        // A: 0/-1, the ring
        {1897, 1897, 96, 0, 12, 26, 0, 0},        // B: 26/1 past the right wall: the wall leap
        {1896, 1896, 96, 0, 0, 26, 452, 0},       // B: 26/1 at the wall: a walk
        {1559, 1759, 85, 0, 12, 6, 0, 32},        // G: 6/6 past the left wall: the leap, facing right
        {1900, 1800, 107, 30, 12, 48, 0, 0},      // F: 48/8 outside: the leap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.px << " " << c.pz << " " << c.random);
        lists_clear();
        players_out();
        player_in_play(0, c.px, c.pz);
        const uint32_t b = boss_fighting(c.x, 96);
        a5_ww(kRandom16, c.random);
        arena_pattern_draw(ObjectRun(b, 0));
        EXPECT_EQ(a5_rw(kRandom16), static_cast<uint16_t>(c.random + 3855));
        EXPECT_EQ(obj_b(b, pattern), c.pattern);
        EXPECT_EQ(obj_b(b, step), 0);
        EXPECT_EQ(obj_ws(b, timer), c.timer);
        if (c.pattern == 0) { EXPECT_EQ(obj_ws(b, obj::vx), c.vx); }
        EXPECT_EQ(obj_b(b, obj::flip), c.flip);
    }
}

// A walk with timer 26 moves on 26 frames after its start frame and draws
// the next pattern in the frame after; standing at X 1896 starts the wall
// leap at once. The X is held between camera X + 24 and + 368.
TEST_F(ArenaBoss, TheWalkMovesItsTimerThenDrawsAndTheScreenHoldsItsX) {
    player_in_play(0, 1500, 96);
    uint32_t b = boss_fighting(1700, 96);
    obj_set_b(b, step, 0);
    obj_set_w(b, timer, 26);
    obj_set_w(b, obj::vx, 256);
    frame();
    EXPECT_EQ(obj_ws(b, obj::x_pixel), 1700);
    a5_ww(kRandom16, 0);
    frames(26);
    EXPECT_EQ(obj_ws(b, obj::x_pixel), 1726);
    EXPECT_EQ(a5_rw(kRandom16), 0) << "no draw yet";
    frame();
    EXPECT_EQ(a5_rw(kRandom16), 3855) << "the draw";

    lists_clear();
    b = boss_fighting(1896, 96);
    frame();
    EXPECT_EQ(obj_b(b, pattern), 12) << "a zero X speed counts as a move toward +X";

    struct Hold {
        int16_t x, held;
    } holds[] = {{kArenaCamera + 400, kArenaCamera + 368}, {kArenaCamera + 10, kArenaCamera + 24}};
    for (const Hold& h : holds) {
        lists_clear();
        b = boss_fighting(h.x, 96);
        obj_set_l(b, obj::x, static_cast<uint32_t>(h.x) << 16);
        frame();
        EXPECT_EQ(obj_ws(b, obj::x_pixel), h.held);
    }
}

// A hit while it walks or stands sends it into the recoil leap (sound 96)
// away from the hitter; in any other pattern it only flashes for 4 frames.
// A hit that leaves exactly half the vitality keeps the close attack off,
// one below half turns it on. Its end at no vitality is the defeat, facing
// as the hitter faced.
TEST_F(ArenaBoss, AHitInAWalkRecoilsElsewhereItFlashesAndBelowHalfOpensTheCloseAttack) {
    struct Case {
        uint8_t in_pattern;
        int16_t vitality;
        uint8_t pattern_after, close, routine;
        uint16_t flash_after;
        bool recoil_sound;
    } cases[] = {
        {0, 505, 10, 0, 2, 0, true},   {4, 505, 4, 0, 2, 4, false}, {4, 504, 4, 1, 2, 4, false},
        {0, 5, 0, 0, 4, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.in_pattern) << " " << c.vitality);
        lists_clear();
        players_out();
        sound_ring_reset();
        const uint32_t p = player_in_play(0, 1800, 96);
        obj_set_b(p, obj::flip, 0x20);
        const uint32_t b = boss_fighting(1700, 96);
        obj_set_w(b, obj::vitality, static_cast<uint16_t>(c.vitality));
        obj_set_w(b, half, 500);
        if (c.in_pattern == 4) {
            obj_set_b(b, pattern, 4);
            obj_set_b(b, step, 4);
            obj_set_w(b, timer, 3000);
        }
        ASSERT_TRUE(strike(b, 5));
        EXPECT_EQ(obj_b(b, obj::routine), c.routine);
        EXPECT_EQ(obj_b(b, pattern), c.pattern_after);
        EXPECT_EQ(obj_b(b, close_ready), c.close);
        EXPECT_EQ(obj_w(b, flash), c.flash_after);
        EXPECT_EQ(count_of(ring(kSoundRing), 96), c.recoil_sound ? 1 : 0);
        if (c.routine == 4) { EXPECT_EQ(obj_b(b, obj::flip), 0x20) << "the hitter's facing"; }
        if (c.pattern_after != 10) continue;
        a5_ww(kRandom16, 2);  // the recoil's depth speed 256
        frame();
        EXPECT_EQ(obj_b(b, obj::flip), 32);
        EXPECT_EQ(obj_ws(b, obj::vx), -1280) << "away from the hitter";
        EXPECT_EQ(obj_ws(b, obj::vz), 256);
        frames_until([&] { return obj_b(b, pattern) != 10; }, 60);
        EXPECT_EQ(obj_b(b, pattern), 6) << "the single shot inside the arena";
    }
}

// While the freeze byte is set the boss stands, its hit flags kept in +105
// and set to 1 so that player attacks pass through; the frame the freeze
// ends puts them back and does nothing else.
TEST_F(ArenaBoss, TheFreezeKeepsItsHitFlagsAndAttacksPassThrough) {
    player_in_play(0, 1500, 96);
    const uint32_t b = boss_fighting(1700, 96);
    obj_set_w(b, obj::vx, 256);
    a5_wb(kFreezeByte, 1);
    frame();
    EXPECT_EQ(obj_b(b, saved_flags), 3);
    EXPECT_EQ(obj_b(b, obj::hit_flags), 1);
    EXPECT_FALSE(strike(b, 5));
    EXPECT_EQ(obj_ws(b, obj::x_pixel), 1700);
    a5_wb(kFreezeByte, 0);
    const uint16_t t = obj_w(b, timer);
    frame();
    EXPECT_EQ(obj_b(b, obj::hit_flags), 3);
    EXPECT_EQ(obj_b(b, saved_flags), 0);
    EXPECT_EQ(obj_w(b, timer), t) << "nothing else that frame";
    frame();
    EXPECT_EQ(obj_ws(b, obj::x_pixel), 1701);
}

// The defeat: it flies 9 a frame the way its hitter faced (rising 2) until
// it reaches X 1536 (or 1920), sets the boss-defeated byte, runs the
// stage-clear panel, drops to height 32, sparks every 9 frames (two list-E
// type 20 and a list-F type 212) while its landing runs, then drops the
// crate (content 7) and an item of kind 0 and is removed with a list-F group.
// With list D full the crate waits for a slot.
TEST_F(ArenaBoss, TheDefeatFliesToTheSideShowsThePanelSparksAndLeavesCrateAndItem) {
    for (bool d_full : {false, true}) {
        SCOPED_TRACE(d_full);
        lists_clear();
        panel_reset();
        players_out();
        a5_wb(kTimerFreeze, 0);
        const uint32_t p = player_in_play(0, 1800, 96);
        obj_set_b(p, obj::flip, 0x20);
        std::vector<uint32_t> d;
        if (d_full) {
            d = take_all(obj_alloc_d_low);
            for (uint32_t s : take_all(obj_alloc_d_high)) d.push_back(s);
        }
        const uint32_t b = boss_fighting(1700, 96);
        obj_set_w(b, obj::vitality, 5);
        ASSERT_TRUE(strike(b, 5));
        ASSERT_EQ(obj_b(b, obj::routine), 4);
        const int flight = frames_until([&] { return obj_b(b, pattern) != 2 && obj_b(b, pattern) != 0; }, 100);
        EXPECT_EQ(flight, 19) << "(1700 - 1536) / 9 frames, the last reaching 1529";
        EXPECT_EQ(obj_ws(b, obj::x_pixel), 1700 - 19 * 9);
        EXPECT_EQ(obj_b(b, obj::flip), 0);
        EXPECT_EQ(a5_b(kTimerFreeze), 1);
        EXPECT_EQ(panel_runs(), 1);
        frames_until([&] { return obj_b(b, pattern) == 6; }, 200);
        EXPECT_LE(obj_ws(b, obj::y_pixel), 32);
        const int landing = frames_until([&] { return obj_b(b, pattern) != 6; }, 200);
        EXPECT_EQ(landing, 64);
        EXPECT_EQ(list_e_of_type(20).size(), 16u);
        EXPECT_EQ(list_f_of_type(212).size(), 8u);
        if (d_full) {
            frames(30);
            EXPECT_EQ(obj_b(b, obj::routine), 4) << "the crate waits";
            EXPECT_TRUE(list_d_of_type(32).empty());
            M68kRegs.A0 = d.back();
            obj_free_d();
            frame();
        }
        ASSERT_EQ(list_d_of_type(32).size(), 1u);
        EXPECT_EQ(obj_w(list_d_of_type(32)[0], 72), 7);
        const std::vector<uint32_t> items = list_of_type(kListGSlots, 10, 4);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(obj_b(items[0], 54), 0);
        EXPECT_EQ(obj_b(b, obj::routine), 6);
        frame();
        EXPECT_EQ(obj_b(b, obj::active), 0);
    }
}

}  // namespace
}  // namespace tallowmere_test
