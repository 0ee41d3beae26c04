// The diving boss (list-A type 48): the set-up by variant, players and
// difficulty; the thresholds that switch flight and ground; the death that
// only the flight allows; seizing, carrying and dropping a player; the corner
// dive's speed for targets off the screen; and full lists (B, D, F) met with
// a wait or a skip that writes nowhere.
#include <gtest/gtest.h>

#include <vector>

#include "games/tallowmere/program/bosses/diving_boss.h"
#include "games/tallowmere/data/stage_tables.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/stage/go_prompt.h"
#include "games/tallowmere/program/stage/spawn_script.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "games/tallowmere/tests/enemies/enemies_fixture.h"
#include "games/tallowmere/tests/enemies/list_scan.h"

// The spawn script's step (program/stage/spawn_script.h, whose work-RAM names
// meet those of the object services here).
namespace tallowmere {
void spawn_script_step();
}

namespace tallowmere_test {
namespace {

// The enemies' fixture, the boss gauge's step and cells kept and put back.
class DivingBoss : public EnemiesTest {
protected:
    void SetUp() override {
        EnemiesTest::SetUp();
        step_ = g_vitality_bar_step;
        cells_ = g_vitality_bar_cells;
    }
    void TearDown() override {
        g_vitality_bar_step = step_;
        g_vitality_bar_cells = cells_;
        EnemiesTest::TearDown();
    }

private:
    uint16_t step_ = 0, cells_ = 0;
};
using namespace diver;

constexpr uint32_t kScratchStackTop = 0x1F000;

int list_d_objects_of_type(uint16_t type) {
    int n = 0;
    for (int i = 0; i < 20; ++i) {
        const uint32_t slot = a5_address(kListDSlots) + static_cast<uint32_t>(i) * kObjectBytes;
        n += obj_b(slot, obj::active) != 0 && obj_w(slot, obj::type) == type;
    }
    return n;
}
uint32_t list_b_slot(int i) { return a5_address(kListBSlots) + static_cast<uint32_t>(i) * kObjectBytes; }

// A boss of the variant made by the runner's first frame (its set-up).
uint32_t boss_set_up(uint8_t v = 0) {
    const uint32_t o = EnemiesTest::spawn_a(kType, v, 0, 0);
    EnemiesTest::frame();
    return o;
}
// Runs frames until `done` holds; false when `limit` frames passed first.
template <typename F>
bool run_until(F done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        EnemiesTest::frame();
    }
    return done();
}
// The companion's hit for the boss: the damage and the hit word it hands on.
void companion_hit(uint32_t o, int16_t damage) {
    const uint32_t c = obj_l(o, companion);
    obj_set_w(c, 106, 0x0001);
    obj_set_w(c, 112, static_cast<uint16_t>(damage));
    obj_set_b(c, 114, 1);
}
// Until the boss is active again with its flash over.
bool ready_for_a_hit(uint32_t o) {
    return run_until([o] { return obj_b(o, obj::routine) == 2 && obj_b(o, flash) == 0; }, 3000);
}
// In the dive's flight (step 8) along direction 16 of the dive's motion table.
void diving(uint32_t o) {
    obj_set_b(o, action, kDiverDive);
    obj_set_b(o, obj::sub_state, 8);
    obj_set_b(o, obj::direction, 16);
    M68kRegs.A0 = o;
    M68kRegs.D0 = 13;
    obj_set_motion_table_a();
}
// Ends the entry: the boss is active in flight, hovering.
void fly_in(uint32_t o) {
    ASSERT_TRUE(run_until([o] { return obj_b(o, obj::routine) == 2; }, 600));
}

// Vitality by variant, players 1-3 and difficulty / 2; the first threshold at
// 3/4; the camera locked and the boss-fight byte set; the companion of list B
// (type 16, or 24 for variant 1) linked both ways.
TEST_F(DivingBoss, SetUpTakesItsVitalityAndLinksItsCompanion) {
    struct Case {
        uint8_t variant;
        int players;
        uint16_t difficulty;
        int16_t vitality;
        uint16_t companion_type;
    } cases[] = {{0, 1, 0, 1000, 16}, {0, 1, 15, 1400, 16}, {0, 2, 6, 1800, 16}, {0, 3, 9, 2200, 16},
                 {1, 1, 14, 3200, 24}, {1, 2, 2, 3200, 24}, {1, 3, 15, 5000, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << int{c.variant} << " players " << c.players
                                        << " difficulty " << c.difficulty);
        obj_pools_init_all();
        a5_ww(kDifficultyWord, c.difficulty);
        for (int n = 0; n < c.players; ++n) player_in_play(n, static_cast<int16_t>(150 + 20 * n), 80);
        a5_wb(kCameraMode, 0);
        a5_wb(kBossFight, 0);
        const uint32_t o = boss_set_up(c.variant);
        EXPECT_EQ(obj_ws(o, obj::vitality), c.vitality);
        EXPECT_EQ(obj_ws(o, threshold), 3 * c.vitality / 4);
        EXPECT_EQ(a5_b(kCameraMode), 1);
        EXPECT_EQ(a5_b(kBossFight), 1);
        EXPECT_EQ(obj_ws(o, obj::y_pixel), 176);
        const uint32_t b = obj_l(o, companion);
        ASSERT_NE(b, 0u);
        EXPECT_EQ(obj_w(b, obj::type), c.companion_type);
        EXPECT_EQ(obj_l(b, 96), o);
        for (int n = 0; n < 3; ++n) obj_set_b(a5_address(player_record(n)), obj::active, 0);
    }
    a5_ww(kDifficultyWord, 0);
    a5_wb(kCameraMode, 0);
    a5_wb(kBossFight, 0);
}

// From vitality V the crossings of 3V/4, V/2, 3V/8 and V/8 bring the modes
// ground, flight, ground, flight; the hit to 0 in flight starts the death.
TEST_F(DivingBoss, ThresholdsAlternateFlightAndGroundAndTheLastHitKills) {
    player_in_play(0, 190, 80);
    const uint32_t o = boss_set_up();
    fly_in(o);
    const int v = 1000;
    ASSERT_EQ(obj_ws(o, obj::vitality), v);
    struct Step {
        int16_t left;  // vitality after the hit: just below the threshold
        uint8_t change, mode_after;
    } steps[] = {{3 * v / 4 - 1, 4, 2}, {v / 2 - 1, 6, 0}, {3 * v / 8 - 1, 4, 2}, {v / 8 - 1, 6, 0}};
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "to " << s.left);
        ASSERT_TRUE(ready_for_a_hit(o));
        companion_hit(o, static_cast<int16_t>(obj_ws(o, obj::vitality) - s.left));
        frame();
        EXPECT_EQ(obj_ws(o, obj::vitality), s.left);
        EXPECT_EQ(obj_b(o, obj::routine), 4);
        EXPECT_EQ(obj_b(o, obj::sub_state), s.change);
        ASSERT_TRUE(run_until([o] { return obj_b(o, obj::routine) == 2; }, 3000));
        EXPECT_EQ(obj_b(o, mode), s.mode_after);
    }
    ASSERT_TRUE(ready_for_a_hit(o));
    companion_hit(o, 500);
    frame();
    EXPECT_EQ(obj_ws(o, obj::vitality), 0);
    EXPECT_EQ(obj_b(o, obj::routine), 4);
    EXPECT_EQ(obj_b(o, obj::sub_state), 2);
    a5_wb(kCameraMode, 0);
    a5_wb(kBossFight, 0);
}

// A hit that leaves `left`, then frames until the change it starts is over.
void hit_and_change(uint32_t o, int16_t left) {
    ASSERT_TRUE(ready_for_a_hit(o));
    companion_hit(o, static_cast<int16_t>(obj_ws(o, obj::vitality) - left));
    EnemiesTest::frame();
    ASSERT_EQ(obj_b(o, obj::routine), 4);
    ASSERT_TRUE(run_until([o] { return obj_b(o, obj::routine) == 2; }, 3000));
}

// In stage 13 the first landing makes a list-D type-72 object naming the
// boss; the second landing makes none, and the last change back to flight
// ends it.
TEST_F(DivingBoss, StageThirteensWaveControllerLastsFromTheFirstLandingToTheLastTakeOff) {
    a5_wb(kStageNumber, 13);
    player_in_play(0, 190, 80);
    const uint32_t o = boss_set_up();
    fly_in(o);
    hit_and_change(o, 749);
    const uint32_t d = obj_l(o, wave_object);
    ASSERT_NE(d, 0u);
    EXPECT_EQ(obj_w(d, obj::type), kWaveType);
    EXPECT_EQ(obj_l(d, 124), o);
    hit_and_change(o, 499);
    EXPECT_EQ(obj_l(o, wave_object), d);
    EXPECT_EQ(obj_b(d, obj::routine), 0);
    hit_and_change(o, 374);
    EXPECT_EQ(obj_l(o, wave_object), d);
    EXPECT_EQ(list_d_objects_of_type(kWaveType), 1);
    hit_and_change(o, 124);
    EXPECT_EQ(obj_l(o, wave_object), 0u);
    EXPECT_EQ(obj_b(d, obj::routine), 6);
    a5_wb(kStageNumber, 0);
    a5_wb(kCameraMode, 0);
    a5_wb(kBossFight, 0);
}

// One hit past two thresholds starts one change; in the new mode the next
// hit starts the following one. A ground hit to 0 is a phase change, never
// the death.
TEST_F(DivingBoss, AHitPastTwoThresholdsStartsOneChangeAndTheGroundCannotKill) {
    player_in_play(0, 190, 80);
    const uint32_t o = boss_set_up();
    fly_in(o);
    ASSERT_TRUE(ready_for_a_hit(o));
    companion_hit(o, 600);  // 1000 -> 400: past 750 and 500
    frame();
    EXPECT_EQ(obj_b(o, obj::sub_state), 4);
    EXPECT_EQ(obj_ws(o, threshold), 500);
    ASSERT_TRUE(run_until([o] { return obj_b(o, obj::routine) == 2; }, 3000));
    ASSERT_EQ(obj_b(o, mode), 2);
    ASSERT_TRUE(ready_for_a_hit(o));
    companion_hit(o, 1000);  // to 0 on the ground
    frame();
    EXPECT_EQ(obj_ws(o, obj::vitality), 0);
    EXPECT_EQ(obj_b(o, obj::routine), 4);
    EXPECT_EQ(obj_b(o, obj::sub_state), 6);
    EXPECT_EQ(obj_ws(o, threshold), 375);
    a5_wb(kCameraMode, 0);
    a5_wb(kBossFight, 0);
}

// Stage 5's spawn script places the boss (variant 0) at once; its first
// frame locks the camera and fills the gauge's step from its vitality.
TEST_F(DivingBoss, StageFivesScriptBringsTheBoss) {
    player_in_play(0, 190, 80);
    a5_wb(kSpawnState, 2);
    a5_wl(kSpawnState + 8, m68k_address(spawn_script_data(5)));
    a5_ww(kCameraX, 0);
    spawn_script_step();
    const std::vector<uint32_t> bosses = list_a_of_type(kType);
    ASSERT_EQ(bosses.size(), 1u);
    EXPECT_EQ(obj_b(bosses[0], variant), 0);
    frame();
    EXPECT_EQ(a5_b(kCameraMode), 1);
    EXPECT_EQ(obj_ws(bosses[0], obj::vitality), 1000);
    EXPECT_EQ(g_vitality_bar_step, 1000 / 8);
    a5_wb(kSpawnState, 0);
    a5_wl(kSpawnState + 8, 0);
    a5_wb(kCameraMode, 0);
    a5_wb(kBossFight, 0);
}

// A dive that meets a player at height 33-48 seizes him, carries him up and
// drops him once the boss reaches height 96: thrown (routine 4, sub-state
// 12), the miss noted, attack less armour taken (at least 1, not below 0).
TEST_F(DivingBoss, ASeizedPlayerIsDroppedFromHeight96AndLosesAtLeastOnePoint) {
    struct Case {
        int16_t attack, armour, vitality, left;
    } cases[] = {{30, 0, 100, 70}, {30, 50, 100, 99}, {30, 29, 100, 99}, {40, 0, 25, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "attack " << c.attack << " armour " << c.armour);
        obj_pools_init_all();
        recorder->noMiss = 1;
        const uint32_t p = player_in_play(0, 190, 80);
        obj_set_w(p, obj::vitality, static_cast<uint16_t>(c.vitality));
        obj_set_w(p, 68, static_cast<uint16_t>(c.armour));
        obj_set_b(p, 54, 1);
        const uint32_t o = boss_set_up();
        fly_in(o);
        diving(o);
        obj_set_w(o, obj::attack, static_cast<uint16_t>(c.attack));
        place(o, 195, 40, 82);
        frame();
        ASSERT_EQ(obj_b(o, holding), 1);
        EXPECT_EQ(obj_b(p, obj::routine), 4);
        EXPECT_EQ(obj_b(p, obj::sub_state), 4);
        EXPECT_EQ(obj_l(p, 88), o);
        obj_set_w(o, obj::attack, static_cast<uint16_t>(c.attack));
        ASSERT_TRUE(run_until([o] { return obj_b(o, obj::sub_state) == 16; }, 600));
        EXPECT_GE(obj_ws(o, obj::y_pixel), 96);
        EXPECT_EQ(obj_b(p, obj::routine), 4);
        EXPECT_EQ(obj_b(p, obj::sub_state), 12);
        EXPECT_EQ(obj_ws(p, obj::vitality), c.left);
        EXPECT_EQ(recorder->noMiss, 0);
        EXPECT_EQ(obj_b(o, holding), 0);
        obj_set_b(p, obj::active, 0);
    }
    a5_wb(kCameraMode, 0);
    a5_wb(kBossFight, 0);
}

// A hit in an action that goes on only flashes the boss (flight: strike,
// dives, corner dive; ground: poses and the blow); in any other action it
// starts the 4-frame hit pause. The third counted hit is answered from the
// mode's answer table (flight 1, 2, 3 or 6; ground 1 or 2). The blow's
// contact class 8 takes the damage with neither flash nor pause.
TEST_F(DivingBoss, HitsPauseOrFlashByActionAndTheThirdHitIsAnswered) {
    struct Case {
        uint8_t mode, action;
        bool pauses;
    } cases[] = {{0, kDiverDrift, true},  {0, kDiverStrike, false}, {0, kDiverDive, false},
                 {0, kDiverDive2, false}, {0, kDiverHover, true},   {0, kDiverCornerDive, false},
                 {2, kDiverWalk, true},   {2, kDiverPose2, false},  {2, kDiverPose4, false},
                 {2, kDiverPause, true},  {2, kDiverBlow, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << int{c.mode} << " action " << int{c.action});
        obj_pools_init_all();
        player_in_play(0, 190, 80);
        const uint32_t o = boss_set_up();
        fly_in(o);
        M68kRegs.A0 = o;  // a direction table for the steps that move by one
        M68kRegs.D0 = 13;
        obj_set_motion_table_a();
        obj_set_b(o, mode, c.mode);
        obj_set_b(o, action, c.action);
        const bool blow = c.action == kDiverBlow && c.mode == 2;
        obj_set_b(o, obj::sub_state, blow ? 0 : 2);  // the blow's start sets its class in this frame
        obj_set_b(o, timer, 100);
        obj_set_b(o, flash, 0);
        companion_hit(o, 10);
        frame();
        EXPECT_EQ(obj_ws(o, obj::vitality), 990);
        EXPECT_EQ(obj_b(o, flash), blow ? 0 : 3);
        EXPECT_EQ(obj_b(o, obj::routine), c.pauses ? 4 : 2);
        if (c.pauses) { EXPECT_EQ(obj_b(o, obj::sub_state), 0); }
    }
    for (uint8_t m : {uint8_t{0}, uint8_t{2}}) {
        for (uint16_t r = 0; r < 16; ++r) {
            SCOPED_TRACE(testing::Message() << "mode " << int{m} << " draw " << r);
            obj_pools_init_all();
            player_in_play(0, 190, 80);
            const uint32_t o = boss_set_up();
            fly_in(o);
            obj_set_b(o, mode, m);
            obj_set_b(o, action, m == 0 ? uint8_t{kDiverHover} : uint8_t{kDiverPause});
            obj_set_b(o, obj::sub_state, 2);
            obj_set_b(o, timer, 100);
            obj_set_b(o, flash, 0);
            obj_set_b(o, hit_count, 2);
            obj_set_b(o, hit_window, 40);
            companion_hit(o, 10);
            frame();
            ASSERT_EQ(obj_b(o, obj::routine), 4);
            a5_ww(kRandom1C, r);
            ASSERT_TRUE(run_until([o] { return obj_b(o, obj::routine) == 2; }, 10));
            const uint8_t flight_answer[16] = {1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 6, 6, 6, 6};
            EXPECT_EQ(obj_b(o, action), m == 0 ? flight_answer[r] : (r < 12 ? 1 : 2));
            EXPECT_EQ(obj_b(o, hit_count), 0);
        }
    }
    a5_wb(kCameraMode, 0);
    a5_wb(kBossFight, 0);
}

// The corner dive's X speed by the target's column (X - camera X) / 16:
// 128 x (column + 1) from the left, -128 x (24 - column) from the right; a
// target off the screen takes the nearest column.
TEST_F(DivingBoss, TheCornerDiveSpeedKeepsToItsColumnsForTargetsOffTheScreen) {
    struct Case {
        int16_t target_x;
        uint8_t facing;
        int16_t vx;
    } cases[] = {{100 + 40, 32, 128 * 3},  {100 + 40, 0, -128 * 22}, {100 + 383, 32, 128 * 24},
                 {100 + 383, 0, -128},     {100 + 900, 32, 128 * 24}, {100 + 900, 0, -128},
                 {100 - 300, 32, 128},     {100 - 300, 0, -128 * 24}};
    a5_ww(kCameraX, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "target " << c.target_x << " facing " << int{c.facing});
        obj_pools_init_all();
        player_in_play(0, c.target_x, 80);
        const uint32_t o = boss_set_up();
        fly_in(o);
        obj_set_b(o, action, kDiverCornerDive);
        obj_set_b(o, obj::sub_state, 4);
        obj_set_b(o, timer, 1);
        obj_set_b(o, obj::flip, c.facing);
        frame();
        EXPECT_EQ(obj_b(o, obj::sub_state), 6);
        EXPECT_EQ(obj_ws(o, obj::vx), c.vx);
        EXPECT_EQ(obj_ws(o, obj::x_pixel), c.facing != 0 ? 100 : 100 + 384);
    }
    a5_ww(kCameraX, 0);
    a5_wb(kCameraMode, 0);
    a5_wb(kBossFight, 0);
}

// The death: the stage-clear panel 24 frames in, the slot freed at the end
// with the camera free; variant 1 waits with list F full and then places its
// hand-over actor (type 64) once a slot is free.
TEST_F(DivingBoss, TheDeathShowsThePanelAt24FramesAndTheHandOverWaitsForListF) {
    // The panel keeps its figures on the emulated stack: a scratch stack in the image.
    const uint32_t kept_a7 = M68kRegs.A7;
    M68kRegs.A7 = image_address(kScratchStackTop);
    for (uint8_t v : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(testing::Message() << "variant " << int{v});
        obj_pools_init_all();
        player_in_play(0, 190, 80);
        const uint32_t o = boss_set_up(v);
        fly_in(o);
        ASSERT_TRUE(ready_for_a_hit(o));
        obj_set_w(o, threshold, 0);
        obj_set_w(o, threshold_at, 4 * 4);
        companion_hit(o, 9999);
        frame();
        ASSERT_EQ(obj_b(o, obj::sub_state), 2);
        sound_ring_reset();
        int frames_to_panel = 0;
        for (; frames_to_panel < 100 && count_of(ring(kSoundRing), 21) == 0; ++frames_to_panel) frame();
        EXPECT_EQ(frames_to_panel, 24);
        ASSERT_TRUE(run_until([o] { return obj_b(o, obj::routine) == 6; }, 2000));
        std::vector<uint32_t> taken;
        if (v != 0) {
            for (;;) {
                obj_alloc_f();
                if (M68kRegs.C != 0) break;
                taken.push_back(M68kRegs.A1);
            }
            frames(5);
            EXPECT_EQ(obj_b(o, obj::active), 1);
            EXPECT_EQ(a5_b(kCameraMode), 1);
            obj_set_b(taken.back(), obj::active, 0);
            M68kRegs.A0 = taken.back();
            obj_free_f();
        }
        frame();
        EXPECT_EQ(obj_b(o, obj::active), 0);
        EXPECT_EQ(a5_b(kCameraMode), 0);
        EXPECT_EQ(list_f_of_type(kHandOverType).size(), v != 0 ? 1u : 0u);
    }
    a5_wb(kBossFight, 0);
    a5_wb(kTimerFreeze, 0);
    a5_wb(kStageCleared, 0);
    M68kRegs.A7 = kept_a7;
}

// List B full: no companion, nothing written in list B; list D full in
// stage 13: no wave controller and the change back writes nowhere; list F
// full under a dive: the trail writes nowhere; a companion slot reused by
// another object gives the boss no hits and keeps that object's fields.
TEST_F(DivingBoss, FullListsAndAReusedCompanionSlotAreMetWithoutStrayWrites) {
    player_in_play(0, 190, 80);
    for (;;) {
        obj_alloc_b();
        if (M68kRegs.C != 0) break;
    }
    std::vector<uint8_t> before;
    for (uint32_t i = 0; i < 16 * kObjectBytes; ++i) before.push_back(m68k_read_b(list_b_slot(0) + i));
    const uint32_t o = boss_set_up();
    EXPECT_EQ(obj_l(o, companion), 0u);
    for (uint32_t i = 0; i < 16 * kObjectBytes; ++i) ASSERT_EQ(m68k_read_b(list_b_slot(0) + i), before[i]) << i;
    fly_in(o);

    // The trail with list F full.
    for (;;) {
        obj_alloc_f();
        if (M68kRegs.C != 0) break;
    }
    before.clear();
    for (uint32_t i = 0; i < 50 * kObjectBytes; ++i) before.push_back(m68k_read_b(list_f_slot(0) + i));
    diving(o);
    place(o, 40, 100, 200);
    a5_ww(kModeFrames, 0);
    frame();
    frame();
    frame();
    for (uint32_t i = 0; i < 50 * kObjectBytes; ++i) ASSERT_EQ(m68k_read_b(list_f_slot(0) + i), before[i]) << i;

    // Stage 13 with list D full: the landing makes no wave controller.
    obj_pools_init_all();
    a5_wb(kStageNumber, 13);
    for (;;) {
        obj_alloc_d_low();
        if (M68kRegs.C != 0) break;
    }
    const uint32_t o2 = boss_set_up();
    fly_in(o2);
    ASSERT_TRUE(ready_for_a_hit(o2));
    companion_hit(o2, 300);
    frame();
    ASSERT_TRUE(run_until([o2] { return obj_b(o2, obj::routine) == 2; }, 3000));
    EXPECT_EQ(obj_b(o2, mode), 2);
    EXPECT_EQ(obj_l(o2, wave_object), 0u);

    // The companion's slot freed and taken by another list-B object.
    const uint32_t c = obj_l(o2, companion);
    ASSERT_NE(c, 0u);
    obj_set_w(c, obj::type, 4);
    obj_set_l(c, 96, 0);
    obj_set_b(c, 114, 1);
    obj_set_w(c, 112, 100);
    const int16_t vitality = obj_ws(o2, obj::vitality);
    ASSERT_TRUE(ready_for_a_hit(o2));
    frame();
    EXPECT_EQ(obj_ws(o2, obj::vitality), vitality);
    EXPECT_EQ(obj_b(c, 114), 1);
    a5_wb(kStageNumber, 0);
    a5_wb(kCameraMode, 0);
    a5_wb(kBossFight, 0);
}

}  // namespace
}  // namespace tallowmere_test
