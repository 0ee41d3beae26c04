// The dropping boss (list-A type 0): its set-up (camera, gauge, vitality by
// difficulty and players, companion), the split at half vitality, the death
// of both bodies with one stage-clear panel and four bouncing debris, the
// last removal's scene actor and the camera freed, its wait for a list-F
// slot, the shake, the fast dive by difficulty, the snatch and the carry, and
// a full list B during the snatch.
#include <gtest/gtest.h>

#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/stage/go_prompt.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "games/tallowmere/tests/bosses/drop_boss_fixture.h"

namespace tallowmere_test {
namespace {

using DropBoss = DropBossTest;
using namespace drop_boss;

uint32_t boss_set_up(int16_t x, int16_t z) {
    const uint32_t o = EnemiesTest::spawn_a(kType, 0, x, z);
    EnemiesTest::frame();
    return o;
}

// Holds a body where a hit test meets it in a known state: pattern 2 waiting
// at its landing spot (step 6, a long timer), standing on the floor at (x, z).
void hold(uint32_t o, int16_t x, int16_t z) {
    obj_set_b(o, obj::routine, 2);
    obj_set_b(o, pattern, 2);
    obj_set_b(o, obj::sub_state, 6);
    obj_set_w(o, timer, 1000);
    EnemiesTest::place(o, x, 0, z);
    obj_set_w(o, obj::hitbox, kBodyBox);
    obj_set_b(o, obj::hit_flags, 3);
    obj_set_b(o, flash, 0);
    obj_set_b(o, immune, 0);
}

TEST_F(DropBoss, SetUpLocksTheCameraShowsTheGaugeAndTakesTheVitalityOfItsTable) {
    struct Case {
        uint16_t difficulty;
        int players;
        int16_t vitality;
    } cases[] = {{0, 1, 680}, {3, 1, 720}, {14, 1, 1000}, {2, 2, 920}, {7, 2, 1400}, {15, 3, 2800}, {8, 3, 2200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " players " << c.players);
        obj_pools_init_all();
        sound_ring_reset();
        a5_wb(kActivePlayerMask, 0);
        a5_wb(kCameraMode, 0);
        a5_wb(kBossFight, 0);
        a5_wb(kBossMembersPresent, 0);
        drop_debris_count_set(7);
        a5_ww(kDifficultyWord, c.difficulty);
        for (int n = 0; n < c.players; ++n) player_in_play(n, 100, 60);
        const uint32_t o = boss_set_up(200, 60);
        EXPECT_EQ(obj_b(o, obj::routine), 2);
        EXPECT_EQ(a5_b(kCameraMode), 1) << "the camera stands";
        EXPECT_EQ(a5_b(kBossFight), 1);
        EXPECT_EQ(a5_b(kBossMembersPresent), 1);
        EXPECT_EQ(drop_debris_count(), 0);
        EXPECT_EQ(obj_ws(o, obj::vitality), c.vitality);
        EXPECT_EQ(obj_w(o, split_at), c.vitality / 2);
        EXPECT_EQ(g_vitality_bar_step, c.vitality / 8) << "the boss gauge shows it, a cell per eighth";
        EXPECT_EQ(obj_b(o, obj::palette), 30);
        EXPECT_EQ(count_of(ring(kSoundRing), 6), 1);
        const auto companions = list_f_of_type(132);
        ASSERT_EQ(companions.size(), 1u);
        EXPECT_EQ(obj_l(companions[0], 96), o);
        for (int n = 0; n < c.players; ++n) obj_set_b(a5_address(player_record(n)), obj::active, 0);
        obj_set_b(o, obj::active, 0);
    }
}

// A hit that leaves half the starting vitality or less splits off a second
// body sharing it; one above half only shakes; one that kills outright from
// above half leaves a single body to die, with no partner.
TEST_F(DropBoss, AHitAtHalfVitalityOrLessSplitsOffASecondBody) {
    struct Case {
        int16_t power;
        int16_t vitality_after;
        bool split;
        uint8_t branch;  // routine 4: 0 shake, 2 death
    } cases[] = {{340, 340, true, 0}, {339, 341, false, 0}, {500, 180, true, 0}, {680, 0, false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "power " << c.power);
        obj_pools_init_all();
        sound_ring_reset();
        player_in_play(0, 100, 40);
        const uint32_t o = boss_set_up(200, 40);
        ASSERT_EQ(obj_ws(o, obj::vitality), 680);
        hold(o, 200, 40);
        attack_at(200, 40, 1, c.power, 0);
        frame();
        attack_clear();
        EXPECT_EQ(obj_ws(o, obj::vitality), c.vitality_after);
        EXPECT_EQ(obj_b(o, obj::routine), 4);
        EXPECT_EQ(obj_b(o, obj::sub_state2), c.branch);
        const auto bodies = list_a_of_type(kType);
        ASSERT_EQ(bodies.size(), c.split ? 2u : 1u);
        EXPECT_EQ(obj_b(o, linked), c.split ? 1 : 0);
        if (c.split) {
            const uint32_t n = bodies[0] == o ? bodies[1] : bodies[0];
            EXPECT_EQ(obj_b(n, body), 1);
            EXPECT_EQ(obj_b(n, linked), 1);
            EXPECT_EQ(obj_ws(n, obj::vitality), c.vitality_after);
            EXPECT_EQ(obj_l(n, partner), o);
            EXPECT_EQ(obj_l(o, partner), n);
        }
        EXPECT_EQ(list_f_of_type(200).size(), c.branch == 2 ? 4u : 0u) << "debris only at the death";
        EXPECT_EQ(count_of(ring(kSoundRing), 99), 1);
        for (uint32_t b : bodies) obj_set_b(b, obj::active, 0);
        obj_set_b(a5_address(player_record(0)), obj::active, 0);
    }
}

// The second body comes from list A's lower half, else its upper half; with
// both full there is no split and the body only shakes.
TEST_F(DropBoss, TheSplitTakesTheUpperHalfWhenTheLowerIsFullAndNoneWhenBothAre) {
    for (int full_halves = 1; full_halves <= 2; ++full_halves) {
        SCOPED_TRACE(testing::Message() << "full halves " << full_halves);
        obj_pools_init_all();
        player_in_play(0, 100, 40);
        const uint32_t o = boss_set_up(200, 40);
        hold(o, 200, 40);
        const auto lower = fill(obj_alloc_a_low, 4);
        const auto upper = full_halves == 2 ? fill(obj_alloc_a_high, 4) : std::vector<uint32_t>{};
        attack_at(200, 40, 1, 400, 0);
        frame();
        attack_clear();
        EXPECT_EQ(obj_b(o, obj::routine), 4) << "the shake";
        const auto bodies = list_a_of_type(kType);
        if (full_halves == 1) {
            ASSERT_EQ(bodies.size(), 2u);
            const uint32_t n = bodies[0] == o ? bodies[1] : bodies[0];
            EXPECT_EQ(obj_b(n, obj::pool_half), 1) << "from the upper half";
        } else {
            EXPECT_EQ(bodies.size(), 1u);
            EXPECT_EQ(obj_b(o, linked), 0);
        }
        for (uint32_t s : lower) EXPECT_EQ(obj_w(s, obj::type), 4);
        for (uint32_t s : upper) EXPECT_EQ(obj_w(s, obj::type), 4);
    }
}

// The shake: X - 1, then -2, +2, -2, +2; back to the pattern with three
// frames free of hit tests.
TEST_F(DropBoss, TheShakeEndsOnePixelLeftAndResumesThePattern) {
    player_in_play(0, 100, 40);
    const uint32_t o = boss_set_up(200, 40);
    hold(o, 200, 40);
    attack_at(200, 40, 1, 10, 0);
    frame();
    attack_clear();
    ASSERT_EQ(obj_b(o, obj::routine), 4);
    const int16_t xs[] = {199, 197, 199, 197, 199};
    for (int16_t x : xs) {
        frame();
        EXPECT_EQ(obj_ws(o, obj::x_pixel), x);
    }
    EXPECT_EQ(obj_b(o, obj::routine), 2);
    EXPECT_EQ(obj_b(o, immune), 3);
    EXPECT_EQ(obj_b(o, pattern), 2);
    EXPECT_EQ(obj_b(o, obj::sub_state), 6) << "the step in progress resumes";
}

// Bit (random nibble) of the mask 0, 1, 3 ... 127 of difficulty / 2.
TEST_F(DropBoss, TheFastDiveComesForAsManyNibblesAsTheDifficultyLevel) {
    struct Case {
        uint16_t difficulty;
        int fast;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {8, 4}, {14, 7}, {15, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty);
        a5_ww(kDifficultyWord, c.difficulty);
        player_in_play(0, 100, 40);
        const uint32_t o = boss_set_up(200, 40);
        int fast = 0;
        for (uint16_t nibble = 0; nibble < 16; ++nibble) {
            obj_pools_init_all();
            obj_set_b(o, obj::active, 1);
            obj_set_w(o, obj::type, kType);
            obj_set_b(o, obj::routine, 2);
            obj_set_b(o, pattern, 6);
            obj_set_b(o, obj::sub_state, 0);
            a5_ww(kRandom16, nibble);
            frame();
            const bool is_fast = obj_b(o, fast_dive) == 1;
            EXPECT_EQ(obj_ws(o, obj::vy), is_fast ? -2304 : -1536);
            fast += is_fast;
            if (is_fast) {
                EXPECT_LT(nibble, 2 * (c.difficulty / 2) + 1) << "the low bits of the mask";
            }
        }
        EXPECT_EQ(fast, c.fast);
        obj_set_b(o, obj::active, 0);
    }
}

// Both bodies die from the one killing blow: each falls, lands twice and
// flickers; the panel runs once, for the body that took the blow; four debris
// fall and bounce, every landing shaking the screen; the last removal places
// the scene actor and frees the camera.
TEST_F(DropBoss, BothBodiesDieTogetherTheStageIsClearedOnceAndTheSceneActorComes) {
    m68k_write_b(stage_timer_record() + stage_timer::count, 7);
    a5_wl(player_record(0) + pr::kNextLevelAt, kBcdNever);
    a5_wl(player_record(0) + pr::kNextExtendIn, 0x99999999);
    a5_wl(player_record(0) + pr::kScore, 0);
    player_in_play(0, 100, 60);
    const uint32_t o = boss_set_up(200, 60);
    hold(o, 200, 60);
    attack_at(200, 60, 1, 340, 0);
    frame();
    attack_clear();
    auto bodies = list_a_of_type(kType);
    ASSERT_EQ(bodies.size(), 2u);
    const uint32_t n = bodies[0] == o ? bodies[1] : bodies[0];
    frames(8);  // the partner's set-up, the shake and its immunity
    hold(o, 200, 60);
    hold(n, 320, 100);
    attack_at(200, 60, 1, 340, 0);
    frame();
    attack_clear();
    ASSERT_EQ(obj_ws(o, obj::vitality), 0);
    EXPECT_EQ(obj_ws(n, obj::vitality), 0) << "the partner shares it";
    for (uint32_t b : {o, n}) {
        EXPECT_EQ(obj_b(b, obj::routine), 4);
        EXPECT_EQ(obj_b(b, obj::sub_state2), 2) << "both die";
    }
    EXPECT_EQ(obj_b(n, by_partner), 1);
    const auto debris = list_f_of_type(200);
    ASSERT_EQ(debris.size(), 4u);
    EXPECT_EQ(drop_debris_count(), 4);

    int landings[4] = {}, rests[4] = {};
    uint8_t before[4];
    int frames_run = 0;
    while ((!list_a_of_type(kType).empty() || drop_debris_count() != 0) && frames_run < 2000) {
        for (int i = 0; i < 4; ++i) before[i] = obj_b(debris[i], obj::sub_state);
        int16_t vy_before[4];
        for (int i = 0; i < 4; ++i) vy_before[i] = obj_ws(debris[i], obj::vy);
        a5_ww(kCountdown, 0);
        run_frame();
        ++frames_run;
        for (int i = 0; i < 4; ++i) {
            const uint8_t now = obj_b(debris[i], obj::sub_state);
            if (obj_w(debris[i], obj::type) != 200 || obj_b(debris[i], obj::routine) != 2) continue;
            const bool fell = before[i] == 2 && now == 4;
            const bool rebound = before[i] == 4 && now == 4 && vy_before[i] < 0 && obj_ws(debris[i], obj::vy) > 0;
            const bool rested = before[i] == 4 && now == 6;
            if (fell || rebound || rested) {
                ++landings[i];
                EXPECT_EQ(a5_rw(kCountdown), 4) << "every landing shakes the screen; debris " << i << " from "
                                                << int{before[i]} << " to " << int{now} << " vy " << vy_before[i]
                                                << " to " << obj_ws(debris[i], obj::vy) << " frame " << frames_run;
            }
            if (rebound) { EXPECT_GT(obj_ws(debris[i], obj::vy), 128); }
            rests[i] += rested;
        }
    }
    EXPECT_LT(frames_run, 2000);
    EXPECT_TRUE(list_a_of_type(kType).empty());
    for (int i = 0; i < 4; ++i) {
        EXPECT_GE(landings[i], 2) << "debris " << i;
        EXPECT_EQ(rests[i], 1) << "debris " << i;
    }
    EXPECT_EQ(a5_b(kTimerFreeze), 1);
    EXPECT_EQ(a5_rl(player_record(0) + pr::kScore), 0x700u) << "the time bonus paid once";
    EXPECT_EQ(a5_b(kBossMembersPresent), 0);
    EXPECT_EQ(a5_b(kCameraMode), 0) << "the camera is free again";
    const auto actors = list_f_of_type(52);
    ASSERT_EQ(actors.size(), 1u);
    EXPECT_EQ(obj_ws(actors[0], obj::x_pixel), 1856);
    EXPECT_EQ(obj_ws(actors[0], obj::z_pixel), 144);
    EXPECT_EQ(obj_ws(actors[0], obj::y_pixel), 0);
}

// With list F full at the last removal the body waits, a frame at a time,
// counted once; the first free slot brings the actor and frees the camera.
TEST_F(DropBoss, TheLastRemovalWaitsForAListFSlotAndThenFreesTheCamera) {
    player_in_play(0, 100, 40);
    const uint32_t o = boss_set_up(200, 40);
    obj_pools_init_all();
    obj_set_b(o, obj::active, 1);
    obj_set_w(o, obj::type, kType);
    obj_set_b(o, obj::routine, 6);
    obj_set_b(o, removal_counted, 0);
    a5_wb(kBossMembersPresent, 1);
    a5_wb(kCameraMode, 1);
    const auto taken = fill(obj_alloc_f, 132);
    frames(5);
    EXPECT_EQ(obj_b(o, obj::active), 1) << "it waits";
    EXPECT_EQ(a5_b(kBossMembersPresent), 0) << "counted once";
    EXPECT_EQ(a5_b(kCameraMode), 1);
    for (uint32_t s : taken) EXPECT_EQ(obj_w(s, obj::type), 132) << "no slot written over";
    M68kRegs.A0 = taken[10];
    obj_free_f();
    frame();
    EXPECT_EQ(obj_b(o, obj::active), 0) << "freed";
    EXPECT_EQ(a5_b(kCameraMode), 0);
    ASSERT_EQ(obj_w(taken[10], obj::type), 52);
    EXPECT_EQ(obj_b(taken[10], obj::active), 1);
    EXPECT_EQ(a5_b(kBossMembersPresent), 0);
}

// A player on the floor under the dive is seized on a jaw frame, carried up
// and drained a point a frame (each a miss for the recorder) and dropped at
// height + depth 168; the snatch part of list B is told to end. With list B
// full no part is made and a list-B slot is never written.
TEST_F(DropBoss, TheSnatchCarriesAndDrainsThePlayerAndAFullListBIsLeftAlone) {
    for (bool b_full : {false, true}) {
        SCOPED_TRACE(b_full ? "list B full" : "list B free");
        obj_pools_init_all();
        recorder->noMiss = 1;
        const uint32_t p = player_in_play(0, 200, 40);
        const uint32_t o = boss_set_up(200, 40);
        const auto taken = b_full ? fill(obj_alloc_b, 20) : std::vector<uint32_t>{};
        obj_set_b(o, pattern, 6);
        obj_set_b(o, obj::sub_state, 0);
        a5_ww(kRandom16, 15);  // no fast dive at level 0
        frame();
        int frames_run = 0;
        while (obj_b(o, obj::sub_state) < 10 && frames_run < 300) frame(), ++frames_run;
        ASSERT_EQ(obj_b(o, obj::sub_state), 10) << "seized";
        EXPECT_EQ(obj_b(p, obj::routine), 4);
        EXPECT_EQ(obj_b(p, obj::sub_state), 4);
        EXPECT_EQ(obj_l(p, 88), o);
        const int16_t start = obj_ws(p, obj::vitality);
        while (obj_b(o, obj::sub_state) == 10 && frames_run < 600) frame(), ++frames_run;
        EXPECT_EQ(obj_b(o, obj::sub_state), 12);
        EXPECT_EQ(obj_b(p, obj::routine), 4);
        EXPECT_EQ(obj_b(p, obj::sub_state), 12) << "dropped";
        const int lost = start - obj_ws(p, obj::vitality);
        EXPECT_GE(lost, 1);
        EXPECT_EQ(recorder->noMiss, 0) << "the drain is a miss for the recorder";
        EXPECT_GE(obj_ws(o, obj::y_pixel) + obj_ws(o, obj::z_pixel), 168);
        if (b_full) {
            for (uint32_t s : taken) {
                EXPECT_EQ(obj_w(s, obj::type), 20);
                EXPECT_EQ(obj_b(s, obj::routine), 2);
            }
            EXPECT_EQ(obj_l(o, companion_b), 0u);
        } else {
            const uint32_t part = a5_address(kListBSlots);
            bool found = false;
            for (int i = 0; i < 16; ++i) {
                const uint32_t s = part + static_cast<uint32_t>(i) * kObjectBytes;
                if (obj_b(s, obj::active) == 0 || obj_w(s, obj::type) != 4) continue;
                found = true;
                EXPECT_EQ(obj_l(s, 96), o);
                EXPECT_EQ(obj_b(s, obj::routine), 4) << "told to end with the carry";
            }
            EXPECT_TRUE(found);
        }
        obj_set_b(p, obj::active, 0);
        obj_set_b(o, obj::active, 0);
    }
}

// Pattern 0 drops beside the player: the side offset turns round when the
// drop X would lie at or left of camera X + 16, or right of camera X + 368.
TEST_F(DropBoss, TheDropBesideThePlayerTurnsItsSideOffsetAtTheScreensEdges) {
    struct Case {
        uint16_t camera;
        int16_t player_x;
        uint16_t draw;  // the random word: offset index draw & 7
        int16_t x;
    } cases[] = {{0, 200, 0, 296},   {0, 300, 0, 204},   {0, 272, 0, 368},   {0, 100, 4, 196},
                 {0, 112, 4, 208},   {0, 113, 4, 17},    {1000, 1200, 3, 1344}, {1000, 1250, 3, 1106}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "camera " << c.camera << " player " << c.player_x);
        obj_pools_init_all();
        camera(c.camera, 0);
        player_in_play(0, c.player_x, 60);
        const uint32_t o = boss_set_up(c.player_x, 60);
        obj_set_b(o, pattern, 0);
        obj_set_b(o, obj::sub_state, 0);
        a5_ww(kRandom16, c.draw);
        frame();
        EXPECT_EQ(obj_ws(o, obj::x_pixel), c.x);
        EXPECT_EQ(obj_ws(o, obj::z_pixel), 60);
        EXPECT_EQ(obj_ws(o, obj::y_pixel), 288 - 60) << "from 288 - Z";
        EXPECT_EQ(list_f_of_type(72).size(), 5u) << "the spray";
        obj_set_b(o, obj::active, 0);
    }
}

// Patterns 2 and 4 land at heights 16 and 64.
TEST_F(DropBoss, TheRandomSpotDropsLandAtTheirHeights) {
    struct Case {
        uint8_t pattern;
        int16_t height;
    } cases[] = {{2, 16}, {4, 64}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pattern " << int{c.pattern});
        obj_pools_init_all();
        player_in_play(0, 100, 60);
        const uint32_t o = boss_set_up(100, 60);
        obj_set_b(o, pattern, c.pattern);
        obj_set_b(o, obj::sub_state, 0);
        frame();
        int frames_run = 0;
        while (obj_b(o, obj::sub_state) == 2 && frames_run < 300) frame(), ++frames_run;
        ASSERT_EQ(obj_b(o, obj::sub_state), 4);
        EXPECT_EQ(obj_ws(o, obj::y_pixel), c.height);
        EXPECT_EQ(obj_ws(o, obj::vy), 384);
        while (obj_b(o, obj::sub_state) == 4 && frames_run < 600) {
            frame(), ++frames_run;
            EXPECT_GE(obj_ws(o, obj::y_pixel), c.height - 2) << "it bounces on that height";
        }
        EXPECT_EQ(obj_b(o, obj::sub_state), 6);
        obj_set_b(o, obj::active, 0);
    }
}

// The release after the drop beside the player: four list-C type-0 objects
// from the lower half, while it has slots; none and no write when it is full.
TEST_F(DropBoss, TheReleaseMakesFourMissilesWhileListCHasSlots) {
    for (bool full : {false, true}) {
        SCOPED_TRACE(full ? "list C full" : "list C free");
        obj_pools_init_all();
        player_in_play(0, 100, 60);
        const uint32_t o = boss_set_up(200, 60);
        const auto taken = full ? fill(obj_alloc_c_low, 44) : std::vector<uint32_t>{};
        obj_set_b(o, pattern, 0);
        obj_set_b(o, obj::sub_state, 6);
        obj_set_w(o, timer, 1);
        frame();
        EXPECT_EQ(obj_b(o, obj::sub_state), 8);
        EXPECT_EQ(obj_w(o, timer), 40);
        std::vector<uint32_t> made;
        for (int i = 0; i < 40; ++i) {
            const uint32_t s = a5_address(static_cast<uint16_t>(kListCSlots + i * kObjectBytes));
            if (obj_b(s, obj::active) != 0 && obj_w(s, obj::type) == 0) made.push_back(s);
        }
        ASSERT_EQ(made.size(), full ? 0u : 4u);
        for (uint32_t s : taken) EXPECT_EQ(obj_w(s, obj::type), 44);
        for (uint32_t s : made) {
            const int k = obj_b(s, 54) / 2;
            EXPECT_EQ(obj_b(s, 54), 2 * k);
            EXPECT_EQ(obj_b(s, 114), 1 + 12 * k);
            EXPECT_EQ(obj_l(s, 96), o);
        }
        obj_set_b(o, obj::active, 0);
    }
}

// A partner still in its shake when the other body dies goes from routine 4
// to 6 and is removed on its next run, without a fall; the living count still ends
// at 0 when the dying body is removed.
TEST_F(DropBoss, APartnerInItsShakeIsRemovedAtOnceWhenTheOtherBodyDies) {
    player_in_play(0, 100, 60);
    const uint32_t o = boss_set_up(200, 60);
    hold(o, 200, 60);
    attack_at(200, 60, 1, 340, 0);
    frame();
    attack_clear();
    const auto bodies = list_a_of_type(kType);
    ASSERT_EQ(bodies.size(), 2u);
    const uint32_t n = bodies[0] == o ? bodies[1] : bodies[0];
    frames(8);
    ASSERT_EQ(a5_b(kBossMembersPresent), 2);
    hold(o, 200, 60);
    obj_set_b(n, obj::routine, 4);  // the partner shaking after a hit of its own
    obj_set_b(n, obj::sub_state2, 0);
    obj_set_b(n, obj::sub_state3, 2);
    obj_set_w(n, shake, 3);
    attack_at(200, 60, 1, 340, 0);
    frame();
    attack_clear();
    EXPECT_EQ(obj_b(n, obj::routine), 6);
    frame();  // the partner's next run
    EXPECT_FALSE(obj_b(n, obj::active) != 0 && obj_w(n, obj::type) == kType) << "removed at once";
    EXPECT_EQ(a5_b(kBossMembersPresent), 1);
    EXPECT_EQ(obj_b(o, obj::sub_state2), 2);
    int frames_run = 0;
    while (!list_a_of_type(kType).empty() && frames_run < 600) frame(), ++frames_run;
    EXPECT_EQ(a5_b(kBossMembersPresent), 0);
    EXPECT_EQ(list_f_of_type(52).size(), 1u);
}

}  // namespace
}  // namespace tallowmere_test
